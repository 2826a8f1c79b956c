/*
 * Checks how scene blocks, the settings and a time in seconds decide what the stage shows: the
 * layout frame, the screen look and the overlay layers with their opacity and clock. The tests
 * build a document from blocks given in order of start, query it at chosen times, and compare with
 * frames resolved directly or layers written out by hand. Where a block leaves its look or an
 * overlay list unset, an earlier block's holds, and for overlays the settings' come last. Layout
 * and scene overlays ease over the transition time, while global overlays switch at once.
 */
#include "takes/TimelineScenes.h"

#include "model/LayoutGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace qv {
namespace {

const Size canvas{1920, 1080};

// Parameters, look and overlay lists stay unset, which means "not changed by this block"; a test
// sets just the one it is about.
SceneBlock block(double start, StageScene scene = StageScene::screenAndCamera) {
  SceneBlock b;
  b.start = start;
  b.scene = scene;
  return b;
}

EditDocument docWith(std::vector<SceneBlock> blocks, double transition = 0.5) {
  EditDocument d;
  d.duration = 30;
  d.settings.transitionDuration = transition;
  d.scenes = std::move(blocks);
  return d;
}

// The default parameters are a temporary that lives until the end of the calling expression, long
// enough because the frame is returned by value.
LayoutFrame frameOf(StageScene scene, const LayoutParams& params = StudioSettings().layoutParams()) {
  return resolvedLayoutFrame(scene, params, canvas);
}

// Eased frames come out of floating-point arithmetic, so they are compared within a tolerance
// rather than with ==.
void expectFrameNear(const LayoutFrame& got, const LayoutFrame& want) {
  const double tolerance = 1e-6;
  EXPECT_NEAR(got.screen.x, want.screen.x, tolerance);
  EXPECT_NEAR(got.screen.width, want.screen.width, tolerance);
  EXPECT_NEAR(got.camera.x, want.camera.x, tolerance);
  EXPECT_NEAR(got.camera.y, want.camera.y, tolerance);
  EXPECT_NEAR(got.camera.width, want.camera.width, tolerance);
  EXPECT_NEAR(got.screenOpacity, want.screenOpacity, tolerance);
  EXPECT_NEAR(got.cameraOpacity, want.cameraOpacity, tolerance);
  EXPECT_NEAR(got.cardOpacity, want.cardOpacity, tolerance);
}

StageOverlay overlay(const char* name) {
  StageOverlay o;
  o.text = QString::fromUtf8(name);
  return o;
}

// Layers equal up to rounding of their clocks and opacities.
void expectLayers(const std::vector<OverlayLayer>& got, const std::vector<OverlayLayer>& want) {
  // A wrong count ends this helper here, which keeps want[i] in range below; the calling test goes
  // on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].overlay, want[i].overlay);
    EXPECT_NEAR(got[i].opacity, want[i].opacity, 1e-9);
    EXPECT_NEAR(got[i].time, want[i].time, 1e-9);
  }
}

// With the slack of 0.0001 s, 9.9998 counts as 9.9999 and is still before 10, while 9.99995 counts
// as 10.00005 and reaches the blocks there. A time that isn't a number falls back to block 0, and
// an empty list gives no index at all.
TEST(TimelineScenes, TheBlockInForceTakesEffectATenthOfAMillisecondEarly) {
  const std::vector<SceneBlock> blocks = {block(2), block(10), block(10), block(20)};
  struct Row {
    double t;
    std::optional<std::size_t> block;
  };
  for (const Row row : {Row{0, 0} /* before the first start: block 0 */, Row{2, 0}, Row{9.9998, 0},
                        Row{9.99995, 2} /* of two blocks at 10 s the later wins */, Row{10, 2}, Row{25, 3},
                        Row{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(row.t);
    EXPECT_EQ(currentSceneBlock(blocks, row.t), row.block);
  }
  EXPECT_EQ(currentSceneBlock({}, 5), std::nullopt);
}

TEST(TimelineScenes, WithoutBlocksTheSettingsDecide) {
  EditDocument d = docWith({});
  d.settings.cameraSize = 0.4;
  d.settings.overlays = {overlay("a"), overlay("b")};
  d.settings.globalOverlays = {overlay("g")};
  // Nothing is interpolated without blocks, so the frames can be compared exactly.
  EXPECT_EQ(layoutFrameAt(d, canvas, 3), frameOf(StageScene::screenAndCamera, d.settings.layoutParams()));
  EXPECT_NE(layoutFrameAt(d, canvas, 3), frameOf(StageScene::screenAndCamera));  // the parameters count
  EXPECT_EQ(screenLookAt(d, 3), std::nullopt);
  const OverlayLayers layers = overlayLayersAt(d, 7.5);
  // With no block to start them, the settings' overlays run on the take's own clock: at 7.5 s they
  // have been up for 7.5 s, at full opacity.
  EXPECT_EQ(layers.scene, (std::vector<OverlayLayer>{{d.settings.overlays[0], 1, 7.5}, {d.settings.overlays[1], 1, 7.5}}));
  EXPECT_EQ(layers.global, (std::vector<OverlayLayer>{{d.settings.globalOverlays[0], 1, 7.5}}));
}

TEST(TimelineScenes, ALayoutChangeEasesFromThePreviousBlocksFrame) {
  LayoutParams big = StudioSettings().layoutParams();
  big.cameraSize = 0.4;
  SceneBlock second = block(10, StageScene::cameraOnly);
  SceneBlock third = block(20, StageScene::screenAndCamera);
  // The first two blocks have no parameters and use the settings'; this one carries its own, so a
  // change of parameters alone would also move the frame.
  third.params = big;
  const EditDocument d = docWith({block(0, StageScene::screenAndCamera), second, third});
  const LayoutFrame a = frameOf(StageScene::screenAndCamera);
  const LayoutFrame b = frameOf(StageScene::cameraOnly);
  const LayoutFrame c = frameOf(StageScene::screenAndCamera, big);
  struct Row {
    double t;
    LayoutFrame want;
  };
  // The change at 10 s lasts 0.5 s, so 10.25 is halfway in time, yet the eased weight of the new
  // frame is already 0.9375. From 10.5 on the frame is the new block's own.
  for (const Row& row : {Row{0, a} /* the first block has no transition in */, Row{9.9, a},
                         Row{10.25, interpolateLayoutFrame(a, b, 0.9375)}, Row{10.5, b}, Row{15, b},
                         Row{20.25, interpolateLayoutFrame(b, c, 0.9375)}, Row{21, c}}) {
    SCOPED_TRACE(row.t);
    expectFrameNear(layoutFrameAt(d, canvas, row.t), row.want);
  }
  // A block's own parameters, not the settings', make its frame.
  EXPECT_NE(c, a);
}

// The floor is 0.05 s, so 10.025 is halfway and has the weight 0.9375, and 10.05 is the end. With
// 0.01 taken as given, the change would already be over at 10.025. Zero, negative and NaN times
// get the same floor, which also keeps them out of the division of elapsed by transition time.
TEST(TimelineScenes, ATransitionTimeBelowFiftyMillisecondsIsRaised) {
  for (const double transition : {0.0, -1.0, 0.01, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(transition);
    const EditDocument d = docWith({block(0), block(10, StageScene::cameraOnly)}, transition);
    const LayoutFrame a = frameOf(StageScene::screenAndCamera);
    const LayoutFrame b = frameOf(StageScene::cameraOnly);
    expectFrameNear(layoutFrameAt(d, canvas, 10.025), interpolateLayoutFrame(a, b, 0.9375));
    expectFrameNear(layoutFrameAt(d, canvas, 10.05), b);
    // Within the early slack the new block shows its start, the old frame.
    expectFrameNear(layoutFrameAt(d, canvas, 9.99995), a);
  }
}

TEST(TimelineScenes, TheScreenLookComesFromTheNearestBlockThatHasOne) {
  ScreenLook round;
  round.cornerRadius = 0.05;
  ScreenLook cropped;
  cropped.cropLeft = 0.2;
  SceneBlock first = block(0);
  SceneBlock third = block(20);
  first.screenLook = round;
  third.screenLook = cropped;
  const EditDocument d = docWith({first, block(10), third});
  EXPECT_EQ(screenLookAt(d, 5), round);
  // The block at 10 s has no look, so the search goes on back to the first one.
  EXPECT_EQ(screenLookAt(d, 15), round);
  // A look replaces the earlier one as a whole: the corner radius of 0.05 from the first block is
  // not merged into the cropped look.
  EXPECT_EQ(screenLookAt(d, 25), cropped);
  EXPECT_EQ(screenLookAt(docWith({block(0), block(10)}), 15), std::nullopt);
}

TEST(TimelineScenes, AScreenLookReplacesTheFifteenScreenSettingsOnly) {
  ScreenLook look{0.1, false, false, 0.01, 0.02, 0.03, 0.04, 2, 0x123456, 0.1, 1.2, 0.8, 2, -0.5, 0.5};
  StudioSettings s;
  // These two lie outside the look; they are set so that the comparison at the end covers them
  // with values given here.
  s.cameraSize = 0.33;
  s.transitionDuration = 1.25;
  const StudioSettings out = withScreenLook(s, look);
  EXPECT_EQ(out.screenLook(), look);
  StudioSettings back = out;
  // Putting the original look back undoes the change to the look's fields, so any difference left
  // would be in a setting withScreenLook must not touch.
  back = withScreenLook(back, s.screenLook());
  EXPECT_EQ(back, s);  // nothing else was touched
}

TEST(TimelineScenes, OverlaysInBothScenesKeepTheirOpacityAndClock) {
  const StageOverlay x = overlay("x");
  const StageOverlay y = overlay("y");
  const StageOverlay z = overlay("z");
  SceneBlock first = block(0);
  first.overlays = std::vector<StageOverlay>{x, y};
  SceneBlock second = block(10);
  second.overlays = std::vector<StageOverlay>{x, z};
  const EditDocument d = docWith({first, second, block(20) /* keeps the overlays in force */});

  // 10.25 s into a 0.5 s change: the incoming weight is 0.9375.
  expectLayers(overlayLayersAt(d, 10.25).scene, {{y, 0.0625, 10.25}, {x, 1, 10.25}, {z, 0.9375, 0.25}});
  expectLayers(overlayLayersAt(d, 12).scene, {{x, 1, 12}, {z, 1, 2}});
  // A block without overlays of its own changes nothing and fades nothing.
  expectLayers(overlayLayersAt(d, 20.1).scene, {{x, 1, 20.1}, {z, 1, 10.1}});
  expectLayers(overlayLayersAt(d, 5).scene, {{x, 1, 5}, {y, 1, 5}});
  // Block 2 has no list, so the lookup by index gives the one from block 1.
  EXPECT_EQ(sceneOverlaysFor(d, 2), (std::vector<StageOverlay>{x, z}));
}

TEST(TimelineScenes, EveryScenesOverlaysNeverFadeAndCountFromTheirAppearance) {
  const StageOverlay g = overlay("g");
  const StageOverlay h = overlay("h");
  const StageOverlay s = overlay("settings");
  SceneBlock second = block(10);
  second.globalOverlays = std::vector<StageOverlay>{g};
  SceneBlock third = block(20);
  third.globalOverlays = std::vector<StageOverlay>{g, h};
  EditDocument d = docWith({block(0), second, third});
  d.settings.globalOverlays = {s};
  d.settings.overlays = {s};
  expectLayers(overlayLayersAt(d, 5).global, {{s, 1, 5}});
  // At 10.1 s a scene overlay would still be fading, but here s is gone at once and g is fully
  // opaque.
  expectLayers(overlayLayersAt(d, 10.1).global, {{g, 1, 0.1}});
  // g is in both lists and keeps counting from 10 s, while h starts at 20 s.
  expectLayers(overlayLayersAt(d, 20.1).global, {{g, 1, 10.1}, {h, 1, 0.1}});
  // No block has scene overlays: the settings' run from the take's start.
  expectLayers(overlayLayersAt(d, 20.1).scene, {{s, 1, 20.1}});
  EXPECT_EQ(globalOverlaysFor(d, 0), (std::vector<StageOverlay>{s}));
}

TEST(TimelineScenes, AnOverlayThatLeavesAndComesBackStartsItsClockAgain) {
  const StageOverlay x = overlay("x");
  SceneBlock first = block(0);
  first.overlays = std::vector<StageOverlay>{x};
  SceneBlock second = block(10);
  // An empty list is not the same as an unset one: it takes the overlays away, where an unset list
  // would keep x on.
  second.overlays = std::vector<StageOverlay>{};
  SceneBlock third = block(20);
  third.overlays = std::vector<StageOverlay>{x};
  const EditDocument d = docWith({first, second, third});
  // x fades out on its old clock, counted from 0 s.
  expectLayers(overlayLayersAt(d, 10.25).scene, {{x, 0.0625, 10.25}});
  EXPECT_TRUE(overlayLayersAt(d, 15).scene.empty());
  // The clock counts from the return at 20 s, so it reads 1 and not 21; the fade in ended at 20.5.
  expectLayers(overlayLayersAt(d, 21).scene, {{x, 1, 1}});
}

}  // namespace
}  // namespace qv
