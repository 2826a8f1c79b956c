/*
 * Drives the layout blending with hand-picked times in seconds and compares whole frames with the
 * resolved target layouts. A test usually settles on a scene, starts a switch or a parameter
 * change, then evaluates at chosen moments. Evaluating changes the state: it starts a waiting
 * camera move once the hold flag is false and drops transitions that have ended, so the order of
 * the calls matters. The screen and the camera can move on separate schedules, which is why there
 * are two transitions to check.
 */
#include "engine/LayoutTransitions.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

const Size stage{1920, 1080};

LayoutFrame target(StageScene scene, const LayoutParams& p = {}, Size size = stage) {
  return resolvedLayoutFrame(scene, p, size);
}

// A state that has shown `scene` once, with nothing running.
LayoutTransitions settledOn(StageScene scene) {
  LayoutTransitions t;
  t.rScene = scene;
  // This first evaluation gives the state a frame on screen; without it the next switch would
  // start from its own target and there would be no blend to test.
  t.evaluate(0, false, stage);
  return t;
}

}  // namespace

// With nothing shown yet there is no frame to blend from, so both ends are the target. At 1.2,
// only 0.2 s into a 0.55 s switch, the result is already the final layout.
TEST(LayoutTransitions, BeforeTheFirstCompositionASwitchStartsFromItsOwnTarget) {
  LayoutTransitions t;
  t.renderSceneTransition(StageScene::sideBySide, {}, false, 1.0, stage, 0.55);
  ASSERT_TRUE(t.rTransition);
  EXPECT_EQ(t.rTransition->from, t.rTransition->to);
  EXPECT_EQ(t.evaluate(1.2, false, stage), target(StageScene::sideBySide));
}

TEST(LayoutTransitions, ASecondSwitchStartsFromTheBlendedFrameOnScreen) {
  LayoutTransitions t = settledOn(StageScene::screenAndCamera);
  t.renderSceneTransition(StageScene::cameraOnly, {}, false, 1.0, stage, 0.55);
  // Taken at the very moment of the second switch, so it is the exact frame that switch must start
  // from; starting from either scene's target would make the picture jump.
  const LayoutFrame midway = *t.renderCurrentFrame(1.2);
  EXPECT_NE(midway, target(StageScene::screenAndCamera));
  EXPECT_NE(midway, target(StageScene::cameraOnly));
  t.renderSceneTransition(StageScene::screenOnly, {}, false, 1.2, stage, 0.55);
  EXPECT_EQ(t.rTransition->from, midway);
  EXPECT_EQ(t.rTransition->to, target(StageScene::screenOnly));
  // The end time itself counts as finished: the frame equals the target exactly, and this
  // evaluation is also what clears the transition checked next.
  EXPECT_EQ(t.evaluate(1.2 + 0.55, false, stage), target(StageScene::screenOnly));
  EXPECT_FALSE(t.rTransition);
}

// The length is the larger of 0.8 times the duration and 0.2 s: 0.55 gives 0.44, while 0.1 would
// give 0.08 and is raised to 0.2.
TEST(LayoutTransitions, ParameterChangesTakeFourFifthsOfTheDurationAndAtLeastAFifthOfASecond) {
  struct Row { double duration; double expected; };
  for (Row r : {Row{0.55, 0.44}, Row{0.1, 0.2}}) {
    LayoutTransitions t = settledOn(StageScene::screenAndCamera);
    LayoutParams bigger;
    bigger.cameraSize = 0.4;
    t.renderLayoutTransition(bigger, 2.0, stage, r.duration);
    ASSERT_TRUE(t.rTransition);
    EXPECT_DOUBLE_EQ(t.rTransition->duration, r.expected);
    // Cleared by hand so that the check below can only see a transition started by the repeated
    // call.
    t.rTransition.reset();
    t.renderLayoutTransition(bigger, 3.0, stage, r.duration);  // the same again: nothing
    EXPECT_FALSE(t.rTransition);
  }
}

TEST(LayoutTransitions, AStageDragDropsBothTransitions) {
  LayoutTransitions t = settledOn(StageScene::screenAndCamera);
  t.renderSceneTransition(StageScene::sideBySide, {}, true, 1.0, stage, 0.55);
  ASSERT_TRUE(t.rTransition);
  LayoutParams dragged;
  dragged.cameraShift = {0.1, 0.05};
  // A drag has to follow the pointer, so the new parameters apply at once: at 1.01, barely into
  // the switch, the frame is already the dragged target.
  t.renderApplyParams(dragged);
  EXPECT_FALSE(t.rTransition);
  EXPECT_FALSE(t.rCameraTransition);
  EXPECT_EQ(t.evaluate(1.01, false, stage), target(StageScene::sideBySide, dragged));
}

TEST(LayoutTransitions, ACameraSwitchHoldsTheCameraUntilTheHoldEndsThenEases) {
  LayoutTransitions t = settledOn(StageScene::screenAndCamera);
  const LayoutFrame before = target(StageScene::screenAndCamera);
  t.renderSceneTransition(StageScene::sideBySide, {}, true, 1.0, stage, 0.5);
  ASSERT_TRUE(t.rCameraTransition);
  const LayoutFrame held = t.evaluate(1.3, true, stage);
  EXPECT_EQ(held.camera, before.camera);  // camera stays
  EXPECT_NE(held.screen, before.screen);  // screen moves at once
  const LayoutFrame settled = t.evaluate(1.6, true, stage);  // screen done, camera still held
  EXPECT_EQ(settled.screen, target(StageScene::sideBySide).screen);
  EXPECT_EQ(settled.camera, before.camera);
  t.evaluate(2.0, false, stage);  // the hold ends: the camera starts now
  EXPECT_EQ(t.rCameraTransition->start, 2.0);
  EXPECT_NE(t.evaluate(2.25, false, stage).camera, before.camera);
  EXPECT_EQ(t.evaluate(2.5, false, stage), target(StageScene::sideBySide));
  EXPECT_FALSE(t.rCameraTransition);
}

TEST(LayoutTransitions, NoCameraTransitionWhenTheCameraGeometryIsUnchangedOrInvisible) {
  LayoutTransitions same = settledOn(StageScene::screenAndCamera);
  same.renderSceneTransition(StageScene::screenAndCamera, {}, true, 1.0, stage, 0.55);
  EXPECT_FALSE(same.rCameraTransition);
  LayoutTransitions hidden = settledOn(StageScene::screenOnly);
  // Guards the test's premise: the hidden case depends on the starting scene having a camera
  // opacity of at most 0.01.
  ASSERT_LE(target(StageScene::screenOnly).cameraOpacity, 0.01);
  hidden.renderSceneTransition(StageScene::cameraOnly, {}, true, 1.0, stage, 0.55);
  EXPECT_FALSE(hidden.rCameraTransition);
}

TEST(LayoutTransitions, AWaitingCameraMoveIsRetargetedByLaterSwitches) {
  LayoutTransitions t = settledOn(StageScene::screenAndCamera);
  t.renderSceneTransition(StageScene::sideBySide, {}, true, 1.0, stage, 0.5);
  // This switch asks for no camera hold of its own, yet it must redirect the move already waiting;
  // otherwise the camera would travel to the side-by-side place first.
  t.renderSceneTransition(StageScene::cameraOnly, {}, false, 1.1, stage, 0.5);
  ASSERT_TRUE(t.rCameraTransition);
  EXPECT_EQ(t.rCameraTransition->to, target(StageScene::cameraOnly));
  // A start not below the waiting mark means the move has not begun. The evaluation at 1.2 begins
  // it, so with 0.5 s to run it ends at 1.7, after the screen's own end at 1.6.
  EXPECT_FALSE(t.rCameraTransition->start < LayoutTransitions::waiting);
  t.evaluate(1.2, false, stage);
  EXPECT_EQ(t.evaluate(1.7, false, stage), target(StageScene::cameraOnly));
}

// The running blend keeps the ends worked out for 1920 x 1080, even when evaluated for a square.
// Only at its end, 1.5, is the target resolved for the size passed in.
TEST(LayoutTransitions, ANewOutputSizeSettlesOnTheNewTargetWhenTheTransitionEnds) {
  LayoutTransitions t = settledOn(StageScene::screenAndCamera);
  t.renderSceneTransition(StageScene::sideBySide, {}, false, 1.0, stage, 0.5);
  const Size square{1080, 1080};
  EXPECT_EQ(t.evaluate(1.2, false, square), t.rTransition->frame(1.2));  // still the old blend
  EXPECT_EQ(t.evaluate(1.5, false, square), target(StageScene::sideBySide, {}, square));
}
