// Composed frames with a screen: where the picture lands through crop and zoom,
// its border, bezel and rounded corners, its opacity and blurs, and the marks
// drawn over it (pointer, spotlight, strokes) and the keystroke badge. Every
// test uses a place that is not symmetric, so a flip would show.

#include "compositor/Compositor.h"
#include "compositor/ScreenLayer.h"
#include "compositor/TextImages.h"
#include "imaging/Canvas.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::channelDistance;
using test::opaque;
using test::rgbAt;

constexpr uint32_t backdrop = 0x202020;
constexpr uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF, grey = 0x808080;

// 80 x 40: red top-left, green top-right, blue bottom-left, white bottom-right.
PixelBuffer quadrants() {
  PixelBuffer b = PixelBuffer::make(80, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      const uint32_t c = y < 20 ? (x < 40 ? red : green) : (x < 40 ? blue : white);
      reinterpret_cast<uint32_t*>(b.row(y))[x] = opaque(c);
    }
  return b;
}

// A 200 x 100 stage, the screen fitted into (20, 10, 160, 80) with square
// corners, no shadow and no bezel: the picture covers exactly that rectangle.
CompositeInputs plainScreen(PixelBuffer screen) {
  CompositeInputs inputs;
  inputs.settings.backdropColorHex = backdrop;
  inputs.settings.showCursor = false;
  inputs.frame.screen = {20, 10, 160, 80};
  inputs.frame.screenOpacity = 1;
  inputs.screen = std::move(screen);
  inputs.anim.shadow = 0;
  inputs.anim.screenCornerRadius = 0;
  inputs.anim.deviceFrame = 0;
  return inputs;
}

PixelBuffer compose(const CompositeInputs& inputs, double w = 200, double h = 100) {
  Compositor compositor;
  auto frame = compositor.compose(inputs, w, h);
  EXPECT_TRUE(frame);
  return frame ? *frame : PixelBuffer{};
}

struct Probe {
  int x, y;
  uint32_t rgb;
};

void expectProbes(const PixelBuffer& frame, const std::vector<Probe>& probes, int tolerance = 2) {
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
    EXPECT_LE(channelDistance(rgbAt(frame, p.x, p.y), p.rgb), tolerance)
        << std::hex << rgbAt(frame, p.x, p.y) << " vs " << p.rgb;
  }
}

TEST(ScreenLayerPixels, CropAndZoomChooseWhatFillsThePicture) {
  struct Case {
    const char* name;
    std::optional<Rect> crop;
    Rect visible;
    std::vector<Probe> probes;
  };
  const std::vector<Case> cases{
      {"the whole screen, upright",
       std::nullopt,
       {0, 0, 1, 1},
       {{40, 30, red}, {160, 30, green}, {40, 70, blue}, {160, 70, white}, {10, 50, backdrop}, {100, 95, backdrop}}},
      {"cropped to the top-right quadrant",
       Rect{0.5, 0, 0.5, 0.5},
       {0, 0, 1, 1},
       {{22, 12, green}, {177, 12, green}, {22, 87, green}, {177, 87, green}}},
      {"zoomed into the bottom-left quadrant",
       std::nullopt,
       {0, 0.5, 0.5, 0.5},
       {{22, 12, blue}, {177, 12, blue}, {22, 87, blue}, {177, 87, blue}}},
      {"a square crop of the left half, zoomed to its lower half",
       Rect{0, 0, 0.5, 1},
       {0, 0.5, 0.5, 0.5},
       // Square content fits as 80 x 80 at (60, 10).
       {{62, 12, blue}, {137, 87, blue}, {40, 50, backdrop}, {160, 50, backdrop}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompositeInputs inputs = plainScreen(quadrants());
    inputs.anim.screenCrop = c.crop;
    inputs.visibleRect = c.visible;
    expectProbes(compose(inputs), c.probes);
  }
}

TEST(ScreenLayerPixels, AnEmptyCropShowsNoPictureButKeepsTheFrame) {
  for (const Rect& crop : {Rect{0.5, 0.5, 0, 0}, Rect{0.2, 0.2, NAN, 0.5}, Rect{0.2, 0.2, -0.3, 0.5}}) {
    SCOPED_TRACE(testing::Message() << crop.width);
    CompositeInputs inputs = plainScreen(quadrants());
    inputs.anim.screenCrop = crop;
    inputs.anim.shadow = 1;
    const PixelBuffer frame = compose(inputs);
    // No picture: only the backdrop, darkened by the shadow still laid for
    // the layout's rectangle, stands in the middle.
    const uint32_t middle = rgbAt(frame, 100, 50);
    EXPECT_EQ(middle >> 16, middle & 0xFF) << std::hex << middle;
    EXPECT_LT(middle & 0xFF, backdrop & 0xFF);
    expectProbes(frame, {{2, 2, backdrop}});
  }
}

TEST(ScreenLayerPixels, BorderRingOrDeviceBezel) {
  CompositeInputs bordered = plainScreen(quadrants());
  bordered.settings.screenBorderWidth = 0.05;  // 5 px of the 100 px side
  bordered.settings.screenBorderHex = 0xFF00FF;
  expectProbes(compose(bordered), {{17, 30, 0xFF00FF}, {100, 7, 0xFF00FF}, {22, 30, red}, {12, 30, backdrop},
                                   {100, 2, backdrop}});

  // With the device frame the border is not drawn; a dark bezel of 3 % of 80 px
  // (2.4 px) with a light rim stands there instead.
  CompositeInputs phone = bordered;
  phone.anim.deviceFrame = 1;
  const PixelBuffer frame = compose(phone);
  EXPECT_LE(channelDistance(rgbAt(frame, 19, 50), 0x0F1113), 3) << std::hex << rgbAt(frame, 19, 50);
  EXPECT_GT(channelDistance(rgbAt(frame, 17, 50), 0xFF00FF), 100);
  EXPECT_LE(channelDistance(rgbAt(frame, 12, 50), backdrop), 2);
  // The picture's corners round by 13 % of 80 px = 10.4 px, and the bezel's
  // outer corner by that plus its width and rim.
  EXPECT_GT(channelDistance(rgbAt(frame, 20, 10), red), 100);
  EXPECT_LE(channelDistance(rgbAt(frame, 17, 7), backdrop), 2);
}

TEST(ScreenLayerPixels, RoundedCornersCutThePicture) {
  struct Case {
    double corner;  // fraction of the 100 px side
    uint32_t atCorner;
  };
  for (const Case& c : std::vector<Case>{{0, red}, {0.004, red}, {0.2, backdrop}}) {
    SCOPED_TRACE(c.corner);
    CompositeInputs inputs = plainScreen(quadrants());
    inputs.anim.screenCornerRadius = c.corner;
    // Each corner of the picture, each quadrant's own colour on its far edges.
    const uint32_t tr = c.atCorner == backdrop ? backdrop : green;
    const uint32_t bl = c.atCorner == backdrop ? backdrop : blue;
    const uint32_t br = c.atCorner == backdrop ? backdrop : white;
    expectProbes(compose(inputs), {{20, 10, c.atCorner}, {179, 10, tr}, {20, 89, bl}, {179, 89, br},
                                   {60, 10, red}, {20, 30, red}, {140, 89, white}});
  }
}

TEST(ScreenLayerPixels, OpacityFadesEveryPart) {
  CompositeInputs inputs = plainScreen(quadrants());
  inputs.settings.backdropColorHex = 0x000000;
  inputs.frame.screenOpacity = 0.5;
  expectProbes(compose(inputs), {{40, 30, 0x800000}}, 3);
  // The border at half opacity too; the half-clear picture lets it show through.
  inputs.settings.screenBorderWidth = 0.05;
  inputs.settings.screenBorderHex = 0xFFFFFF;
  expectProbes(compose(inputs), {{17, 30, 0x808080}, {40, 30, 0xBF4040}}, 3);
}

TEST(ScreenLayerPixels, TheShadowFallsBelowThePicture) {
  CompositeInputs inputs = plainScreen(quadrants());
  inputs.settings.backdropColorHex = 0xFFFFFF;
  inputs.anim.shadow = 1;
  const PixelBuffer frame = compose(inputs);
  // Lowered by 1.7 % of 100 px: darker under the picture than above it.
  const int below = int(rgbAt(frame, 100, 91) & 0xFF), above = int(rgbAt(frame, 100, 8) & 0xFF);
  EXPECT_LT(below, 250);
  EXPECT_LT(below, above);
}

// The screen layer as drawn whole, in order: the shadow all of it, then the
// picture over it (no border or bezel).
PixelBuffer shadowThenScreen(const CompositeInputs& inputs, PixelBuffer onto) {
  Canvas canvas(onto);
  const double W = canvas.width(), H = canvas.height(), m = std::min(W, H);
  const ScreenLookValues look = resolvedScreenLook(inputs.settings, inputs.anim);
  const Rect extent{0, 0, double(inputs.screen->width()), double(inputs.screen->height())};
  const ScreenGeometry g = screenGeometry(look, inputs.visibleRect, inputs.frame.screen, extent, W, H);
  TextImages shadows;
  canvas.draw(shadows.shadowImage(g.outer, g.radius + g.bezel, m), look.shadowAmount * inputs.frame.screenOpacity);
  canvas.draw(screenPicture(*inputs.screen, look, g, screenBlur(inputs.anim, g, H), Reduction::halved),
              inputs.frame.screenOpacity);
  return onto;
}

TEST(ScreenLayerPixels, TheShadowLeftOutUnderTheScreenGivesTheFrameOfTheWholeShadow) {
  // Sharp colour steps everywhere and a backdrop that is not flat: a shadow
  // pixel left out where it would show, or drawn where it shouldn't, changes bytes.
  PixelBuffer backdropPicture = PixelBuffer::make(400, 240);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 400; ++x) reinterpret_cast<uint32_t*>(backdropPicture.row(y))[x] = opaque((x * 5) << 16 | (y * 3) << 8 | 0x40);
  PixelBuffer withAClearPixel = quadrants().deepCopy();
  reinterpret_cast<uint32_t*>(withAClearPixel.row(20))[40] = 0x80402010;
  struct Case {
    const char* name;
    PixelBuffer screen;
    double corner, opacity;
    Rect visible;
    Point pan;
    bool leavesOut;
  };
  const std::vector<Case> cases{
      {"square corners", quadrants(), 0, 1, {0, 0, 1, 1}, {}, true},
      {"rounded corners", quadrants(), 0.06, 1, {0, 0, 1, 1}, {}, true},
      {"zoomed in while panning", quadrants(), 0.03, 1, {0.2, 0.1, 0.5, 0.5}, {2, 1}, true},
      {"a see-through pixel in the picture", withAClearPixel, 0.03, 1, {0, 0, 1, 1}, {}, false},
      {"faded", quadrants(), 0.03, 0.6, {0, 0, 1, 1}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompositeInputs inputs = plainScreen(c.screen);
    inputs.frame.screen = {40, 20, 320, 160};
    inputs.frame.screenOpacity = c.opacity;
    inputs.anim.shadow = 1;
    inputs.anim.screenCornerRadius = c.corner;
    inputs.visibleRect = c.visible;
    inputs.anim.panVelocity = c.pan;
    PixelBuffer drawn = backdropPicture.deepCopy();
    Canvas canvas(drawn);
    TextImages shadows;
    ASSERT_TRUE(drawScreenLayer(canvas, inputs, [&](const Rect& r, double radius, double unit) {
      return shadows.shadowImage(r, radius, unit);
    }));
    const PixelBuffer whole = shadowThenScreen(inputs, backdropPicture.deepCopy());
    EXPECT_EQ(test::bufferDistance(drawn, whole), 0);
    // Whether the case took the shorter way at all.
    const ScreenLookValues look = resolvedScreenLook(inputs.settings, inputs.anim);
    const ScreenGeometry g = screenGeometry(look, c.visible, inputs.frame.screen, {0, 0, 80, 40}, 400, 240);
    const PlacedImage picture = screenPicture(c.screen, look, g, screenBlur(inputs.anim, g, 240), Reduction::halved);
    EXPECT_EQ(!hiddenUnderScreen(picture, g, c.opacity).isEmpty(), c.leavesOut);
  }
}

TEST(ScreenLayerPixels, PanBlurSmearsAlongTheMotionOnly) {
  struct Case {
    const char* name;
    Point pan;
    bool mixesLeftRight;
  };
  // Left half red, right half blue: a horizontal pan mixes them at the seam; a
  // vertical one doesn't.
  PixelBuffer halves = PixelBuffer::make(80, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) reinterpret_cast<uint32_t*>(halves.row(y))[x] = opaque(x < 40 ? red : blue);
  for (const Case& c : std::vector<Case>{{"still", {0, 0}, false}, {"horizontal", {3, 0}, true},
                                         {"vertical", {0, 3}, false}}) {
    SCOPED_TRACE(c.name);
    CompositeInputs inputs = plainScreen(halves);
    inputs.anim.panVelocity = c.pan;  // 3 x 160 / 120 = 4 px
    const PixelBuffer frame = compose(inputs);
    const uint32_t seam = rgbAt(frame, 97, 50);  // 3 px left of the seam
    EXPECT_EQ(channelDistance(seam, red) > 40, c.mixesLeftRight) << std::hex << seam;
    // The picture's own edges keep their colour: the blur repeats them.
    EXPECT_LE(channelDistance(rgbAt(frame, 20, 10), red), 2);
    EXPECT_LE(channelDistance(rgbAt(frame, 179, 89), blue), 2);
  }
}

TEST(ScreenLayerPixels, ZoomBlurStartsAboveItsThreshold) {
  PixelBuffer halves = PixelBuffer::make(80, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) reinterpret_cast<uint32_t*>(halves.row(y))[x] = opaque(x < 40 ? red : blue);
  CompositeInputs inputs = plainScreen(halves);
  inputs.anim.zoomCenter = Point{0.1, 0.5};  // far left: the seam streaks sideways
  inputs.anim.zoomVelocity = 0.1;            // strength 0.6: none
  const PixelBuffer still = compose(plainScreen(halves));
  EXPECT_EQ(test::bufferDistance(compose(inputs), still), 0);
  inputs.anim.zoomVelocity = 3;  // 18
  const PixelBuffer blurred = compose(inputs);
  EXPECT_GT(channelDistance(rgbAt(blurred, 101, 50), blue), 40);
  EXPECT_LE(channelDistance(rgbAt(blurred, 179, 89), blue), 2);
}

CompositeInputs greyScreenWithPointer(Point cursor) {
  CompositeInputs inputs = plainScreen(test::filled(80, 40, opaque(grey)));
  inputs.settings.showCursor = true;
  inputs.settings.cursorScale = 1;
  inputs.overlays.cursor = cursor;
  inputs.overlays.contentPointWidth = 80;  // 2 output pixels per point
  return inputs;
}

int changedIn(const PixelBuffer& frame, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += channelDistance(rgbAt(frame, x, y), grey) > 8;
  return n;
}

TEST(PointerMarkPixels, TheArrowHangsBelowRightOfItsTip) {
  // Source (0.25, 0.75) lands at stage (60, 70).
  const PixelBuffer frame = compose(greyScreenWithPointer({0.25, 0.75}));
  EXPECT_GT(changedIn(frame, 61, 71, 70, 85), 20);  // the arrow's body
  EXPECT_EQ(changedIn(frame, 45, 55, 58, 68), 0);   // above-left of the tip
  EXPECT_EQ(changedIn(frame, 62, 50, 80, 68), 0);   // above-right: a vertical flip would be here
  EXPECT_EQ(changedIn(frame, 40, 72, 58, 90), 0);   // below-left: a mirror would be here
  // Hidden by the settings and without an animated alpha: nothing.
  CompositeInputs hidden = greyScreenWithPointer({0.25, 0.75});
  hidden.settings.showCursor = false;
  EXPECT_EQ(changedIn(compose(hidden), 20, 10, 180, 90), 0);
}

TEST(PointerMarkPixels, TheSpotlightClearsItsPointAndDimsTheRest) {
  CompositeInputs inputs = plainScreen(test::filled(80, 40, opaque(grey)));
  inputs.overlays.spotlight = Point{0.75, 0.25};  // stage (140, 30)
  inputs.anim.spotlight = 1;
  const PixelBuffer frame = compose(inputs);
  expectProbes(frame, {{140, 30, grey}, {60, 70, 0x333333}, {140, 70, 0x333333}});
  inputs.anim.spotlight = 0.01;
  expectProbes(compose(inputs), {{60, 70, grey}});
}

TEST(PointerMarkPixels, StrokesFollowThePictureAndStayInsideIt) {
  CompositeInputs inputs = plainScreen(test::filled(80, 40, opaque(grey)));
  // From 2 % left of the shown part to its 90 %, a quarter down: stage y 30.
  inputs.overlays.strokes = {StrokeMark{{{-0.02, 0.25}, {0.9, 0.25}}, 1, 0x00FF00, false}};
  const PixelBuffer frame = compose(inputs);
  expectProbes(frame, {{100, 30, green}, {100, 70, grey}, {17, 30, backdrop}, {175, 30, grey}});
}

TEST(KeystrokeBadgePixels, ThePillStandsAFifthOfTheHeightAboveTheBottom) {
  auto badgeFrame = [](double opacity) {
    CompositeInputs inputs;
    inputs.settings.backdropColorHex = 0xFFFFFF;
    inputs.overlays.keystroke = QStringLiteral("Ctrl+K");
    inputs.overlays.keystrokeOpacity = opacity;
    return compose(inputs, 400, 200);
  };
  auto darkIn = [](const PixelBuffer& f, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < f.width(); ++x) n += (rgbAt(f, x, y) & 0xFF) < 128;
    return n;
  };
  const PixelBuffer shown = badgeFrame(1);
  EXPECT_GT(darkIn(shown, 155, 165), 100);  // around buffer row 160 = image y 40
  EXPECT_EQ(darkIn(shown, 0, 140), 0);
  EXPECT_LE(channelDistance(rgbAt(shown, 200 - 60, 160), 0xFFFFFF), 2);  // centred: narrow on both sides
  EXPECT_LE(channelDistance(rgbAt(shown, 200 + 60, 160), 0xFFFFFF), 2);
  EXPECT_EQ(darkIn(badgeFrame(0.01), 0, 200), 0);
}

}  // namespace
}  // namespace qv
