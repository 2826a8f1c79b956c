// The camera picture on composed frames: placing and fit, mirror, zoom and pan,
// picture controls, background blur and removal, chroma key and the shapes.

#include "compositor/CameraFraming.h"
#include "compositor/CameraLayer.h"
#include "compositor/Compositor.h"
#include "compositor/PictureControls.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qv {
namespace {

using test::opaque;
using test::rgbAt;

// The gradient's blue is 0x40 and the backdrop's 0xFF, so the blue channel alone tells picture
// from backdrop.
constexpr uint32_t backdropBlue = 0x0000FF;

// Addresses a pixel as one 32-bit word, so it suits only four-byte formats; masks are written byte
// by byte in maskOf. The row start comes from the buffer, and x and y are not checked.
uint32_t& px(PixelBuffer& b, int x, int y) { return reinterpret_cast<uint32_t*>(b.row(y))[x]; }
int red(uint32_t p) { return int((p >> 16) & 0xFF); }
int green(uint32_t p) { return int((p >> 8) & 0xFF); }
int blue(uint32_t p) { return int(p & 0xFF); }

// Red grows from left to right, green from top to bottom; blue is 0x40 everywhere.
PixelBuffer gradientCamera(int w, int h) {
  // Dividing by w - 1 and h - 1 makes the outermost columns and rows reach exactly 0 and 255, so
  // both sides must be at least 2. In a picture 160 wide, column 35 gets 35 x 255 / 159, rounded
  // to 56.
  PixelBuffer b = PixelBuffer::make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px(b, x, y) = opaque(uint32_t(std::lround(x * 255.0 / (w - 1))) << 16 |
                           uint32_t(std::lround(y * 255.0 / (h - 1))) << 8 | 0x40);
  return b;
}

// Builds a mask of one byte per pixel by asking value for each position, with x counted from the
// left and y from the first buffer row.
PixelBuffer maskOf(int w, int h, const std::function<uint8_t(int, int)>& value) {
  PixelBuffer m = PixelBuffer::make(w, h, PixelFormat::oneComponent8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) m.row(y)[x] = value(x, y);
  return m;
}

// The common starting point: an opaque, unmirrored camera on the blue backdrop. Mirroring is
// switched off explicitly so that stage columns and camera columns run the same way unless a test
// asks otherwise.
CompositeInputs cameraInputs(const PixelBuffer& camera, const Rect& stageRect) {
  CompositeInputs in;
  in.settings.backdropColorHex = backdropBlue;
  in.settings.mirrorCamera = false;
  in.camera = camera;
  in.frame.camera = stageRect;
  in.frame.cameraOpacity = 1;
  return in;
}

// Uses a new Compositor for each call, so nothing cached by one composition can reach the next.
// ASSERT cannot be used in a function that returns a value, so a failure is recorded by EXPECT and
// an empty buffer goes back.
PixelBuffer compose(const CompositeInputs& in, int w, int h) {
  Compositor compositor;
  auto frame = compositor.compose(in, w, h);
  EXPECT_TRUE(frame);
  return frame ? *frame : PixelBuffer();
}

TEST(CameraLayerPlacing, TheRectangleMovesFromFillingTowardsFitting) {
  struct Case {
    double fit;
    Rect expected;
  };
  // A 160 x 90 picture fitted into this square leaves 70 rows, 35 on each side. Half the fit lies
  // midway between the two rectangles: y 17.5 and height (160 + 90) / 2 = 125. At 0.0009 the
  // layout must come back exactly, not slightly moved.
  const Rect layout{0, 0, 160, 160};
  const std::vector<Case> cases{
      {0, layout}, {0.0009, layout}, {1, {0, 35, 160, 90}}, {0.5, {0, 17.5, 160, 125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fit);
    EXPECT_EQ(cameraStageRect(layout, c.fit, Size{160, 90}), c.expected);
  }
  EXPECT_EQ(cameraStageRect(layout, 1, Size{0, 90}), layout);  // an empty picture skips the fit
}

TEST(CameraLayerPlacing, FitOneLetterboxesAndFitZeroFillsAndCrops) {
  // A stage-covering camera rectangle: no shadow or rim to get in the way.
  CompositeInputs in = cameraInputs(gradientCamera(160, 90), {0, 0, 160, 160});
  in.frame.cameraFit = 1;
  const PixelBuffer fitted = compose(in, 160, 160);
  EXPECT_EQ(rgbAt(fitted, 80, 10), backdropBlue);   // above the picture
  EXPECT_EQ(rgbAt(fitted, 80, 150), backdropBlue);  // below it
  EXPECT_EQ(blue(rgbAt(fitted, 80, 80)), 0x40);
  EXPECT_LE(red(rgbAt(fitted, 0, 80)), 3);    // the picture's left edge at the stage's
  EXPECT_GE(red(rgbAt(fitted, 159, 80)), 252);
  // The fitted picture covers rows 35 to 124, so row 36 is its second row, with green near 255 /
  // 89, about 3. Row 123 is the last but one, near 252.
  EXPECT_LE(green(rgbAt(fitted, 80, 36)), 6);  // its top row just under the band
  EXPECT_GE(green(rgbAt(fitted, 80, 123)), 249);

  in.frame.cameraFit = 0;
  const PixelBuffer filled = compose(in, 160, 160);
  for (int y : {0, 80, 159})
    for (int x : {0, 80, 159}) EXPECT_EQ(blue(rgbAt(filled, x, y)), 0x40) << x << "," << y;
  // The middle 90 of 160 columns fill the width: the sides are cropped.
  EXPECT_NEAR(red(rgbAt(filled, 0, 80)), 35 * 255 / 159, 4);
  // Filling enlarges 90 columns to 160, so the visible ones are 35 to 35 + 89 = 124. The tolerance
  // of 4 leaves room for interpolation between columns.
  EXPECT_NEAR(red(rgbAt(filled, 159, 80)), 124 * 255 / 159, 4);
  EXPECT_LE(green(rgbAt(filled, 80, 0)), 3);
  EXPECT_GE(green(rgbAt(filled, 80, 159)), 252);
}

TEST(CameraLayerPlacing, EveryScaleAndTheMirrorMapThePictureFaithfully) {
  // Expected red at a stage column: the camera column its centre falls on.
  struct Case {
    const char* name;
    int cameraW, cameraH;
    Rect rect;  // stage coordinates, same aspect as the camera
    bool mirror;
  };
  const std::vector<Case> cases{
      {"one to one", 160, 90, {20, 30, 160, 90}, false},
      {"reduced ten times", 1280, 720, {40, 40, 128, 72}, false},
      {"reduced 2.5 times, mirrored", 400, 225, {10, 10, 160, 90}, true},
      {"enlarged ten times", 32, 18, {0, 10, 320, 180}, false},
      {"enlarged, mirrored", 32, 18, {0, 10, 320, 180}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompositeInputs in = cameraInputs(gradientCamera(c.cameraW, c.cameraH), c.rect);
    in.settings.mirrorCamera = c.mirror;
    const PixelBuffer frame = compose(in, 400, 240);
    // One row is enough, because red depends only on the column.
    const int y = int(c.rect.midY());
    for (double share : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      const int X = int(c.rect.x + share * c.rect.width);
      // Maps the centre of a stage pixel back to a camera column; the two halves convert between
      // pixel indices and centres. Reduced ten times at share 0.5, X is 104, and 64.5 x 10 - 0.5
      // gives column 644.5, so red is about 128.
      double camX = (X + 0.5 - c.rect.x) * c.cameraW / c.rect.width - 0.5;
      camX = std::clamp(camX, 0.0, c.cameraW - 1.0);
      // Mirroring reflects the column about the middle of the picture. In the 32-wide camera, 2.75
      // becomes 28.25. It comes after the clamp, and the result stays within 0...cameraW - 1.
      if (c.mirror) camX = c.cameraW - 1 - camX;
      SCOPED_TRACE(share);
      EXPECT_NEAR(red(rgbAt(frame, X, y)), camX * 255 / (c.cameraW - 1), 5);
      EXPECT_EQ(blue(rgbAt(frame, X, y)), 0x40);
    }
    // Only red and green are compared: the black shadow may darken the backdrop's blue, but it
    // leaves these two at 0. The stage must stay wide enough for a sample 12 pixels past the
    // rectangle.
    EXPECT_EQ(rgbAt(frame, int(c.rect.maxX()) + 12, y) & 0xFFFF00, 0u);  // backdrop beside it (and shadow)
  }
}

TEST(CameraLayerFraming, ZoomPanAndFocusPickThePartShown) {
  struct Case {
    const char* name;
    double zoom;
    Point offset;
    std::optional<Point> focus;
    double focusAmount;
    int leftRed, rightRed, topGreen, bottomGreen;
  };
  // Zoom 2 shows half of each side. Centred, that is 0.25 to 0.75 of the width, or red 64 to 191;
  // an offset of 1 moves it to 0.5 to 1. Half the focus weight puts the centre midway between 0.5
  // and 0.75, at 0.625, so the part shown is 0.375 to 0.875, or 96 to 223. Offset and focus count
  // y upwards.
  const std::vector<Case> cases{
      {"whole picture", 1, {0, 0}, std::nullopt, 0, 1, 254, 1, 254},
      {"zoom below 1 has no effect", 0.5, {0, 0}, std::nullopt, 0, 1, 254, 1, 254},
      {"zoom 2 centred", 2, {0, 0}, std::nullopt, 0, 64, 191, 64, 191},
      {"zoom 2, offset (1, 0): the right edge", 2, {1, 0}, std::nullopt, 0, 128, 254, 64, 191},
      {"an offset beyond 1 is held at the edge", 2, {5, 0}, std::nullopt, 0, 128, 254, 64, 191},
      {"offset y 1 shows the top", 2, {0, 1}, std::nullopt, 0, 64, 191, 1, 128},
      {"focus at three quarters", 2, {0, 0}, Point{0.75, 0.5}, 1, 128, 254, 64, 191},
      {"focus beyond the pan range stops at it", 2, {0, 0}, Point{1, 0}, 1, 128, 254, 128, 254},
      {"half the focus weight", 2, {0, 0}, Point{0.75, 0.5}, 0.5, 96, 223, 64, 191},
      {"a focus weight of 0.001 is ignored", 2, {0, 0}, Point{1, 1}, 0.001, 64, 191, 64, 191},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Camera and rectangle have the same size, so at zoom 1 each stage pixel shows one camera
    // pixel and the edge colours can be read directly.
    CompositeInputs in = cameraInputs(gradientCamera(256, 144), {0, 0, 256, 144});
    in.anim.cameraZoom = c.zoom;
    in.anim.cameraOffset = c.offset;
    in.anim.cameraFocus = c.focus;
    in.anim.cameraFocusAmount = c.focusAmount;
    const PixelBuffer frame = compose(in, 256, 144);
    EXPECT_NEAR(red(rgbAt(frame, 0, 72)), c.leftRed, 4);
    EXPECT_NEAR(red(rgbAt(frame, 255, 72)), c.rightRed, 4);
    EXPECT_NEAR(green(rgbAt(frame, 128, 0)), c.topGreen, 4);
    EXPECT_NEAR(green(rgbAt(frame, 128, 143)), c.bottomGreen, 4);
  }
}

TEST(CameraLayerFraming, AFlipOfZeroSqueezesThePictureToASliver) {
  CompositeInputs in = cameraInputs(test::filled(200, 100, opaque(0xFF0000)), {0, 0, 200, 100});
  // Negative zero equals zero but carries a sign, so it is tried separately. A flip of 0.01 would
  // leave 2 px, and it too is held at the smallest width.
  for (double flip : {0.0, -0.0, 0.01}) {
    SCOPED_TRACE(flip);
    in.anim.cameraFlip = flip;
    const PixelBuffer frame = compose(in, 200, 100);
    int covered = 0;
    // A pixel counts when it is more than half red, so softened edge pixels are not counted in
    // full.
    for (int x = 0; x < 200; ++x) covered += red(rgbAt(frame, x, 50)) > 128;
    EXPECT_GE(covered, 3);  // 2 % of 200 px, about the centre line
    EXPECT_LE(covered, 5);
    EXPECT_EQ(rgbAt(frame, 100, 50), 0xFF0000u);
    EXPECT_EQ(rgbAt(frame, 50, 50), backdropBlue);
  }
}

TEST(CameraLayerShape, TheRadiusRoundsTheCorners) {
  CompositeInputs in = cameraInputs(test::filled(100, 100, opaque(0xFF0000)), {0, 0, 100, 100});
  in.frame.cameraRadius = 50;  // a circle
  const PixelBuffer circle = compose(in, 100, 100);
  // The centre of this pixel lies about 67 px from the middle, outside the radius of 50. Pixel (1,
  // 50) is only 48.5 px away and stays covered.
  EXPECT_EQ(rgbAt(circle, 2, 2), backdropBlue);
  EXPECT_EQ(rgbAt(circle, 50, 50), 0xFF0000u);
  EXPECT_EQ(rgbAt(circle, 1, 50), 0xFF0000u);
  in.frame.cameraRadius = 0;
  EXPECT_EQ(rgbAt(compose(in, 100, 100), 0, 0), 0xFF0000u);
}

TEST(CameraLayerColour, WarmthWarmsAndCoolsAndControlsApply) {
  // The two targets lie 1100 K either side of 6500, the neutral value passed to whiteBalanceGains
  // below. Positive warmth lowers the target.
  EXPECT_EQ(warmthTargetKelvin(0.5), 5400);
  EXPECT_EQ(warmthTargetKelvin(-0.5), 7600);
  struct Case {
    const char* name;
    double warmth, brightness, contrast, saturation;
    std::function<void(uint32_t)> check;
  };
  const std::vector<Case> cases{
      {"neutral", 0, 0, 1, 1, [](uint32_t p) { EXPECT_EQ(p, 0x808040u); }},
      {"warmer", 0.5, 0, 1, 1,
       [](uint32_t p) {
         // The source colour has a red to blue ratio of 0x80 / 0x40 = 2, so warming must take it
         // above 2.1 and cooling below 1.9. The ratio shows the shift in colour whatever happens
         // to the overall brightness.
         EXPECT_GT(double(red(p)) / blue(p), 1.05 * 0x80 / 0x40);
         EXPECT_LT(blue(p), 0x40);
       }},
      {"cooler", -0.5, 0, 1, 1, [](uint32_t p) { EXPECT_LT(double(red(p)) / blue(p), 0.95 * 0x80 / 0x40); }},
      {"brighter", 0, 0.2, 1, 1, [](uint32_t p) { EXPECT_NEAR(red(p), 0x80 + 51, 2); }},
      {"no saturation: grey", 0, 0, 1, 0, [](uint32_t p) {
         EXPECT_NEAR(red(p), blue(p), 1);
         EXPECT_NEAR(green(p), blue(p), 1);
       }},
      {"contrast 2 pivots on mid grey", 0, 0, 2, 1, [](uint32_t p) {
         // Distances from mid grey, 127.5, are doubled: 128 moves to 128.5, while 64 lands at 0.5,
         // next to black.
         EXPECT_NEAR(red(p), 0x80 + 1, 2);
         EXPECT_NEAR(blue(p), 0, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompositeInputs in = cameraInputs(test::filled(64, 36, opaque(0x808040)), {0, 0, 64, 36});
    in.anim.cameraWarmth = c.warmth;
    in.anim.cameraBrightness = c.brightness;
    in.anim.cameraContrast = c.contrast;
    in.anim.cameraSaturation = c.saturation;
    c.check(rgbAt(compose(in, 64, 36), 32, 18));
  }
  // Green is the reference and keeps a gain of 1; warming raises red and lowers blue around it.
  const auto gains = whiteBalanceGains(6500, 5400);
  EXPECT_GT(gains[0], 1);
  EXPECT_DOUBLE_EQ(gains[1], 1);
  EXPECT_LT(gains[2], 1);
}

// The person in the left half of the picture, the background in the right.
PixelBuffer leftHalfPerson() { return maskOf(16, 9, [](int x, int) { return uint8_t(x < 8 ? 255 : 0); }); }

// The 16 x 9 mask is stretched four times over the camera, which puts the person's edge at column
// 32. The samples at columns 8 and 56 keep well away from it, so smoothing of the mask does not
// affect them.
TEST(CameraLayerCutout, RemovalFadesTheBackgroundAndKeepsThePerson) {
  const PixelBuffer camera = test::filled(64, 36, opaque(0x3366CC));
  struct Case {
    const char* name;
    double removal;
    bool mask;
    int backgroundAlpha;
  };
  const std::vector<Case> cases{
      {"half", 0.5, true, 128},   {"whole", 1, true, 0},       {"none", 0, true, 255},
      {"0.999 is whole", 0.999, true, 0}, {"no mask: nothing removed", 0.5, false, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompositeInputs in = cameraInputs(camera, {0, 0, 64, 36});
    in.cameraMask = c.mask ? std::optional(leftHalfPerson()) : std::nullopt;
    in.anim.backgroundRemoval = c.removal;
    // The layer is called directly first, because its alpha can no longer be read once the picture
    // has been blended into an opaque frame.
    CameraLayer layer;
    const CameraLayerResult result =
        layer.cameraLayer(camera, in.cameraMask, in.frame, in.settings, in.anim, 36);
    EXPECT_EQ(result.removal, c.removal);  // reported with or without a mask
    EXPECT_EQ(result.rect, (Rect{0, 0, 64, 36}));
    ASSERT_FALSE(result.image.isEmpty());
    EXPECT_EQ(pixelAt(result.image.pixels, 8, 18), opaque(0x3366CC));  // the person
    const uint32_t back = pixelAt(result.image.pixels, 56, 18);
    EXPECT_NEAR(int(back >> 24), c.backgroundAlpha, 1);
    EXPECT_NEAR(red(back), 0x33 * c.backgroundAlpha / 255, 1);  // premultiplied: the colour fades with it

    // On a white backdrop the faded background lets the white through.
    in.settings.backdropColorHex = 0xFFFFFF;
    const PixelBuffer frame = compose(in, 64, 36);
    EXPECT_EQ(rgbAt(frame, 8, 18), 0x3366CCu);
    // Expected colour of the faded background over white. For half removal a is 128 / 255, so red
    // is 25.6 from the camera plus 127 from the backdrop, about 153.
    const double a = c.backgroundAlpha / 255.0;
    EXPECT_NEAR(red(rgbAt(frame, 56, 18)), 0x33 * a + 255 * (1 - a), 2);
  }
}

TEST(CameraLayerCutout, BlurSoftensTheBackgroundAndLeavesThePersonSharp) {
  // The sigma grows with the picture's height: 19 x 720 / 1080 = 12.6667.
  EXPECT_NEAR(backgroundBlurSigma(1, 0.5, 720), 12.6667, 1e-4);
  // Fine stripes everywhere; after the blur the background is an even grey.
  PixelBuffer camera = PixelBuffer::make(320, 180);
  // Black and white columns alternate pixel by pixel, so even a small blur averages them to about
  // 128. The camera is drawn at its own size, so scaling does not soften the stripes.
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) px(camera, x, y) = opaque(x % 2 ? 0xFFFFFF : 0x000000);
  CompositeInputs in = cameraInputs(camera, {0, 0, 320, 180});
  in.cameraMask = leftHalfPerson();
  in.settings.blurBackground = true;
  in.settings.backgroundBlurAmount = 0.5;  // sigma 19 x 180 / 1080, about 3.2 px
  const PixelBuffer frame = compose(in, 320, 180);
  // Measures the difference between the brightest and darkest red over 20 columns of the middle
  // row: near 255 for sharp stripes, near 0 for an even grey. The two starting columns lie far
  // from the mask's edge at column 160.
  auto contrast = [&](int x0) {
    int lo = 255, hi = 0;
    for (int x = x0; x < x0 + 20; ++x) {
      lo = std::min(lo, red(rgbAt(frame, x, 90)));
      hi = std::max(hi, red(rgbAt(frame, x, 90)));
    }
    return hi - lo;
  };
  EXPECT_GE(contrast(40), 250);  // the person's stripes stay
  EXPECT_LE(contrast(260), 8);   // the background's are gone
  EXPECT_NEAR(red(rgbAt(frame, 270, 90)), 128, 8);

  // The animated amount takes precedence here: blurBackground is still on, yet this value leaves
  // the picture sharp.
  in.anim.backgroundBlur = 0.0005;  // below the threshold: no blur
  const PixelBuffer sharp = compose(in, 320, 180);
  // Neighbouring black and white pixels XOR to 0xFFFFFF, whichever comes first; two equal greys
  // would give 0.
  EXPECT_EQ(rgbAt(sharp, 261, 90) ^ rgbAt(sharp, 260, 90), 0xFFFFFFu);
  in.anim.backgroundBlur = 1;
  in.cameraMask.reset();  // no mask: nothing to blur by
  const PixelBuffer noMask = compose(in, 320, 180);
  EXPECT_EQ(rgbAt(noMask, 261, 90) ^ rgbAt(noMask, 260, 90), 0xFFFFFFu);
}

TEST(CameraLayerCutout, TheChromaKeyRemovesTheScreenWithoutAMask) {
  // The camera is filled with the default key colour, and a red patch over columns 24 to 39 and
  // rows 10 to 25 stands in for the subject. No mask is set, so the colour alone decides what is
  // removed.
  PixelBuffer camera = test::filled(64, 36, opaque(0x00B140));
  for (int y = 10; y < 26; ++y)
    for (int x = 24; x < 40; ++x) px(camera, x, y) = opaque(0xC02020);
  CompositeInputs in = cameraInputs(camera, {0, 0, 64, 36});
  in.settings.chromaKey = true;  // key 0x00B140 by default
  const PixelBuffer frame = compose(in, 64, 36);
  EXPECT_EQ(rgbAt(frame, 4, 4), backdropBlue);
  EXPECT_EQ(rgbAt(frame, 60, 30), backdropBlue);
  EXPECT_EQ(rgbAt(frame, 32, 18), 0xC02020u);
  // With the key off the same pixel shows the screen again, which ties its earlier disappearance
  // to the key.
  in.settings.chromaKey = false;
  EXPECT_EQ(rgbAt(compose(in, 64, 36), 4, 4), 0x00B140u);
}

TEST(CameraLayerCutout, NothingToDrawGivesAnEmptyPictureAndStillReportsRemoval) {
  CameraLayer layer;
  StudioSettings settings;
  settings.removeBackground = true;
  LayoutFrame frame;
  frame.camera = {10, 10, 50, 50};
  const CameraLayerResult none = layer.cameraLayer(PixelBuffer(), std::nullopt, frame, settings, {}, 100);
  EXPECT_TRUE(none.image.isEmpty());
  // No animated removal is passed, so the value comes from removeBackground in the settings.
  EXPECT_EQ(none.removal, 1);
  // Image space counts y from the bottom of the stage, which is 100 high: 100 - (10 + 50) = 40.
  EXPECT_EQ(none.rect, (Rect{10, 40, 50, 50}));  // image space
  // Now the picture is valid but the rectangle has no width, the other way to have nothing to
  // draw.
  frame.camera = {10, 10, 0, 50};
  EXPECT_TRUE(layer.cameraLayer(test::filled(8, 8, opaque(0xFF0000)), std::nullopt, frame, settings, {}, 100)
                  .image.isEmpty());
}

}  // namespace
}  // namespace qv
