// The camera picture during a camera switch, and how the camera block draws it
// with its shadow and rim.

#include "compositor/CameraStack.h"
#include "compositor/Compositor.h"
#include "imaging/Canvas.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::channelDistance;
using test::opaque;

CameraLayerResult picture(uint32_t rgb, IntRect at, double removal) {
  return {{test::filled(at.width, at.height, opaque(rgb)), at.x, at.y}, at.rect(), removal};
}

TEST(CameraStack, WithBlendZeroTheSecondOutgoingCameraLiesAtHalfOverTheFirst) {
  const CameraLayerResult current = picture(0x00FF00, {100, 100, 20, 20}, 1.0);
  const std::vector<WeightedCamera> outgoing{
      {picture(0xFF0000, {0, 0, 40, 40}, 0.0), 1.0},
      {picture(0x0000FF, {20, 20, 40, 40}, 0.5), 0.5},
  };
  const CameraLayerResult stacked = stackCameras(current, outgoing, 0);
  EXPECT_EQ(stacked.rect, (Rect{10, 10, 40, 40}));  // halfway between the two
  EXPECT_DOUBLE_EQ(stacked.removal, 0.25);
  // The current camera is invisible: the picture covers only the two outgoing ones.
  EXPECT_EQ(stacked.image.extent(), (IntRect{0, 0, 60, 60}));
  // Where both lie (image (30, 30), buffer (30, 29)): blue at half over red.
  EXPECT_LE(channelDistance(pixelAt(stacked.image.pixels, 30, 29), opaque(0x7F0080)), 1);
  // Only the first (image (5, 5) -> buffer (5, 54)): red.
  EXPECT_EQ(pixelAt(stacked.image.pixels, 5, 54), opaque(0xFF0000));
  // Only the second (image (55, 55) -> buffer (55, 4)): blue at half.
  EXPECT_LE(channelDistance(pixelAt(stacked.image.pixels, 55, 4), 0x80000080u), 1);
}

TEST(CameraStack, TheBlendMovesFromTheStackToTheCurrentCamera) {
  const CameraLayerResult current = picture(0x00FF00, {40, 0, 40, 40}, 1.0);
  const std::vector<WeightedCamera> outgoing{{picture(0xFF0000, {0, 0, 40, 40}, 0.0), 1.0}};
  struct Case {
    double blend;
    Rect rect;
    double removal;
    bool currentAlone;
  };
  const std::vector<Case> cases{
      {0.25, {10, 0, 40, 40}, 0.25, false},
      {-1, {0, 0, 40, 40}, 0.0, false},  // below 0 counts as 0
      {0.999, {40, 0, 40, 40}, 1.0, true},
      {1.5, {40, 0, 40, 40}, 1.0, true},
      {std::nan(""), {40, 0, 40, 40}, 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blend);
    const CameraLayerResult stacked = stackCameras(current, outgoing, c.blend);
    EXPECT_EQ(stacked.rect, c.rect);
    EXPECT_DOUBLE_EQ(stacked.removal, c.removal);
    EXPECT_EQ(stacked.image.pixels == current.image.pixels, c.currentAlone);
  }
  EXPECT_EQ(stackCameras(current, {}, 0).image.pixels, current.image.pixels);
}

TEST(CameraBlock, DrawsShadowAndRimUnlessTheCameraIsCutOutOrCoversTheStage) {
  // A 200 x 100 stage; the rim is max(round(100 x 0.003), 2) = 2 px wide.
  struct Case {
    const char* name;
    Rect layoutCamera;  // stage coordinates
    double removal;
    bool framed;
  };
  const std::vector<Case> cases{
      {"a bubble", {60, 20, 40, 40}, 0.0, true},
      {"half cut out", {60, 20, 40, 40}, 0.5, true},
      {"cut out", {60, 20, 40, 40}, 0.995, false},
      {"covering the stage", {0, 0, 199, 99}, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Compositor compositor;
    Canvas canvas(test::filled(200, 100, opaque(0x000000)));
    LayoutFrame frame;
    frame.camera = c.layoutCamera;
    frame.cameraOpacity = 1;
    frame.cameraRadius = 0;
    // The picture at image (60, 40): buffer rows 20...59.
    compositor.drawCamera(canvas, picture(0x00FF00, {60, 40, 40, 40}, c.removal), frame);
    EXPECT_EQ(pixelAt(canvas.pixels(), 80, 40), opaque(0x00FF00));
    const uint32_t rim = test::rgbAt(canvas.pixels(), 59, 40);  // one pixel left of the picture
    const uint32_t shadow = test::rgbAt(canvas.pixels(), 80, 63);  // below the rim, in the shadow
    if (c.framed) {
      const int k = int((1 - c.removal) * 0.92 * 255);
      EXPECT_NEAR(int(rim & 0xFF), k, 2);
      EXPECT_EQ(shadow, 0u);  // black shadow over black: still black, and nothing else drawn
    } else {
      EXPECT_EQ(rim, 0u);
    }
  }
}

TEST(CameraBlock, TheShadowFallsBelowTheCamera) {
  Compositor compositor;
  Canvas canvas(test::filled(400, 200, opaque(0xFFFFFF)));
  LayoutFrame frame;
  frame.camera = {150, 50, 100, 100};
  frame.cameraOpacity = 1;
  frame.cameraRadius = 10;
  compositor.drawCamera(canvas, picture(0x00FF00, {150, 50, 100, 100}, 0.0), frame);
  // The shadow is lowered: darker just under the camera (buffer row 156) than just above (row 43).
  const int below = int(test::rgbAt(canvas.pixels(), 200, 156) & 0xFF);
  const int above = int(test::rgbAt(canvas.pixels(), 200, 43) & 0xFF);
  EXPECT_LT(below, above);
  EXPECT_LT(below, 250);
}

}  // namespace
}  // namespace qv
