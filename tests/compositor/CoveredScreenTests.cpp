// An opaque screen hides what lies under it: the compositor leaves the
// backdrop, shadow and bezel out there and scales the screen's inside straight
// into the frame. Every case here composes the same inputs that way and in the
// plain order (every layer drawn whole) into frames filled with different
// noise first, and the two must agree to the byte: a pixel left unwritten, or
// written from the wrong place, shows.

#include "compositor/Compositor.h"
#include "compositor/ScreenLayer.h"
#include "imaging/Canvas.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

namespace qv {
namespace {

using test::opaque;

// Detail in every pixel, and a different picture for every size.
PixelBuffer detailed(int w, int h) {
  PixelBuffer b = PixelBuffer::make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t r = (x * 7 + y * 3) & 0xFF, g = (x * x + y * 5) & 0xFF, bl = ((x ^ y) * 11) & 0xFF;
      reinterpret_cast<uint32_t*>(b.row(y))[x] = opaque(r << 16 | g << 8 | bl);
    }
  return b;
}

// The same with one half-clear pixel in the middle: a window with a see-through part.
PixelBuffer withSeeThroughPixel(int w, int h) {
  PixelBuffer b = detailed(w, h);
  reinterpret_cast<uint32_t*>(b.row(h / 2))[w / 2] = 0x80402010;
  return b;
}

PixelBuffer noise(int w, int h, uint32_t seed) {
  PixelBuffer b = PixelBuffer::make(w, h);
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) reinterpret_cast<uint32_t*>(b.row(y))[x] = uint32_t(random());
  return b;
}

bool sameBytes(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), std::size_t(a.width()) * 4) != 0) return false;
  return true;
}

// Where two frames differ first, for the failure message.
std::string firstDifference(const PixelBuffer& a, const PixelBuffer& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (pixelAt(a, x, y) != pixelAt(b, x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "none";
}

// A 400 x 240 stage, the screen (640 x 360) in (40, 20, 320, 180) with its
// shadow and slightly rounded corners over the default gradient backdrop.
CompositeInputs screenInputs() {
  CompositeInputs in;
  in.settings.showCursor = false;
  in.screen = detailed(640, 360);
  in.frame.screen = {40, 20, 320, 180};
  in.frame.screenOpacity = 1;
  in.anim.shadow = 1;
  in.anim.screenCornerRadius = 0.03;
  in.anim.deviceFrame = 0;
  return in;
}

struct Case {
  const char* name;
  std::function<void(CompositeInputs&)> change;
  bool straight;  // the screen's inside goes straight into the frame
  bool leftOut;   // the backdrop leaves something out
  int width = 400, height = 240;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table{
      {"opaque with shadow", [](CompositeInputs&) {}, true, true},
      {"opaque without shadow", [](CompositeInputs& in) { in.anim.shadow = 0; }, true, true},
      {"square corners", [](CompositeInputs& in) { in.anim.screenCornerRadius = 0; }, true, true},
      {"square corners on half pixels",
       [](CompositeInputs& in) {
         in.anim.screenCornerRadius = 0;
         in.frame.screen = {40.5, 20.25, 320.5, 180.5};
       },
       true, true},
      {"a corner of half a pixel", [](CompositeInputs& in) { in.anim.screenCornerRadius = 0.5 / 240; }, true, true},
      {"a small radius", [](CompositeInputs& in) { in.anim.screenCornerRadius = 0.012; }, true, true},
      {"a large radius", [](CompositeInputs& in) { in.anim.screenCornerRadius = 0.2; }, true, true},
      {"a radius past half the picture", [](CompositeInputs& in) { in.anim.screenCornerRadius = 0.5; }, false, false},
      {"the device frame",
       [](CompositeInputs& in) {
         in.anim.deviceFrame = 1;
         in.frame.screen = {140, 20, 120, 200};
         in.screen = detailed(390, 844);
       },
       true, true},
      {"the device frame half shown", [](CompositeInputs& in) { in.anim.deviceFrame = 0.4; }, true, true},
      {"a border", [](CompositeInputs& in) { in.settings.screenBorderWidth = 0.02; }, false, true},
      {"faded in the layout", [](CompositeInputs& in) { in.frame.screenOpacity = 0.6; }, false, false},
      {"all but opaque", [](CompositeInputs& in) { in.frame.screenOpacity = 0.995; }, false, false},
      {"a see-through pixel", [](CompositeInputs& in) { in.screen = withSeeThroughPixel(640, 360); }, false, false},
      {"an earlier frame fading out over it",
       [](CompositeInputs& in) {
         in.anim.fadeFrom = noise(400, 240, 7);
         in.anim.fadeAmount = 0.4;
       },
       true, true},
      {"colour controls", [](CompositeInputs& in) { in.settings.screenBrightness = 0.1; }, false, true},
      {"zoomed in", [](CompositeInputs& in) { in.visibleRect = {0.2, 0.3, 0.4, 0.4}; }, true, true},
      {"zoomed in and panning",
       [](CompositeInputs& in) {
         in.visibleRect = {0.2, 0.3, 0.4, 0.4};
         in.anim.panVelocity = {2, 1};
       },
       false, true},
      {"zooming",
       [](CompositeInputs& in) {
         in.visibleRect = {0.2, 0.3, 0.5, 0.5};
         in.anim.zoomVelocity = 2;
         in.anim.zoomCenter = Point{0.3, 0.4};
       },
       false, true},
      {"cropped", [](CompositeInputs& in) { in.anim.screenCrop = Rect{0.1, 0.2, 0.5, 0.6}; }, true, true},
      {"off the centre of the frame", [](CompositeInputs& in) { in.frame.screen = {250, 150, 140, 80}; }, true, true},
      {"partly past the frame's edges", [](CompositeInputs& in) { in.frame.screen = {-60, -30, 300, 170}; }, true,
       true},
      {"enlarged from a small screen", [](CompositeInputs& in) { in.screen = detailed(80, 45); }, true, true},
      {"halved from a large screen", [](CompositeInputs& in) { in.screen = detailed(1920, 1080); }, true, true},
      {"reduced along one side",
       [](CompositeInputs& in) {
         in.screen = detailed(2000, 200);
         in.frame.screen = {20, 20, 360, 200};
       },
       true, true},
      {"a solid backdrop", [](CompositeInputs& in) { in.settings.backdropColorHex = 0x3366CC; }, true, true},
      {"a blurred backdrop", [](CompositeInputs& in) { in.settings.backdropBlur = 0.3; }, true, true},
      {"an odd stage", [](CompositeInputs& in) { in.frame.screen = {31.3, 17.7, 271.1, 151.9}; }, true, true, 333,
       187},
      {"a camera and the pointer over it",
       [](CompositeInputs& in) {
         in.camera = detailed(320, 240);
         in.frame.camera = {300, 150, 80, 80};
         in.frame.cameraRadius = 40;
         in.frame.cameraOpacity = 1;
         in.settings.showCursor = true;
         in.overlays.cursor = Point{0.4, 0.6};
       },
       true, true},
  };
  return table;
}

PixelBuffer composed(const CompositeInputs& inputs, const Case& c, CoveredPixels covered, uint32_t seed) {
  Compositor compositor;
  compositor.setCoveredPixels(covered);
  PixelBuffer frame = noise(c.width, c.height, seed);
  compositor.composeInto(inputs, frame);
  return frame;
}

TEST(CoveredScreen, LeavingOutWhatTheScreenCoversGivesTheFrameOfThePlainOrder) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    CompositeInputs inputs = screenInputs();
    c.change(inputs);
    const PixelBuffer quick = composed(inputs, c, CoveredPixels::leftOut, 1);
    const PixelBuffer plain = composed(inputs, c, CoveredPixels::drawn, 2);
    EXPECT_TRUE(sameBytes(quick, plain)) << "first at " << firstDifference(quick, plain);

    // Whether the case takes the shorter ways at all.
    PixelBuffer scratch = PixelBuffer::make(c.width, c.height);
    Canvas canvas(scratch);
    const auto prepared = prepareScreenLayer(canvas, inputs, CoveredPixels::leftOut);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->insideDrawn, c.straight);
    EXPECT_EQ(!prepared->leftOut().isEmpty(), c.leftOut);
  }
}

// A backdrop change cross-fades over half a second: both backdrops leave the
// covered part out, frame after frame of one compositor.
TEST(CoveredScreen, ABackdropCrossFadeLeavesTheSameOut) {
  Compositor quick, plain;
  plain.setCoveredPixels(CoveredPixels::drawn);
  CompositeInputs inputs = screenInputs();
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    inputs.anim.time = 10 + 0.15 * step;
    if (step == 1) inputs.settings.backdropColorHex = 0xCC3366;
    PixelBuffer a = noise(400, 240, 3), b = noise(400, 240, 4);
    quick.composeInto(inputs, a);
    plain.composeInto(inputs, b);
    EXPECT_TRUE(sameBytes(a, b)) << "first at " << firstDifference(a, b);
  }
}

}  // namespace
}  // namespace qv
