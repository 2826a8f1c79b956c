/*
 * Exercises settingsChange, which compares old and new StudioSettings and answers with flags for
 * the parts that must restart or update. Two further arguments carry state held outside the
 * settings: the layout in use and the capture's own mute value. Where a test changes one setting
 * at a time, both are taken from the old settings, so they add no difference of their own. Nothing
 * is restarted here; the checks read the returned value.
 */
#include "engine/SettingsChange.h"
#include "model/StudioSettings.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qv;

namespace {

StudioSettings baseSettings() {
  StudioSettings s;
  s.ensureScenes();
  return s;
}

// Falls back to screenAndCamera when no scene is active, so a test has a layout to pass either
// way.
StageScene activeBase(const StudioSettings& s) {
  const auto i = s.activeSceneIndex();
  return i ? s.scenes[*i].base : StageScene::screenAndCamera;
}

}  // namespace

TEST(SettingsChange, AnEqualAssignmentRestartsNothing) {
  const StudioSettings s = baseSettings();
  EXPECT_TRUE(settingsChange(s, s, activeBase(s), s.micMuted).restartsNothing());
}

TEST(SettingsChange, EachFieldRestartsWhatItNeedsAndNothingElse) {
  using Flag = bool SettingsChange::*;
  struct Row {
    const char* name;
    std::function<void(StudioSettings&)> change;
    // Flags that must be set; the loop below expects the others it lists to be clear, so an empty
    // list means none of them may be raised.
    std::vector<Flag> expected;
  };
  const Row rows[] = {
      {"fps", [](StudioSettings& s) { s.fps = 60; },
       {&SettingsChange::restartCapture, &SettingsChange::rearmRenderTimer}},
      {"windowApp only", [](StudioSettings& s) { s.windowApp = QStringLiteral("Other"); }, {}},
      {"windowTitle only", [](StudioSettings& s) { s.windowTitle = QStringLiteral("Other"); }, {}},
      {"captureKind", [](StudioSettings& s) { s.captureKind = CaptureKind::area; },
       {&SettingsChange::restartCapture, &SettingsChange::updateAreaOutline}},
      {"displayID", [](StudioSettings& s) { s.displayID = 7; },
       {&SettingsChange::restartCapture, &SettingsChange::updateAreaOutline}},
      {"system audio", [](StudioSettings& s) { s.captureSystemAudio = !s.captureSystemAudio; },
       {&SettingsChange::restartCapture}},
      {"showAreaOutline", [](StudioSettings& s) { s.showAreaOutline = !s.showAreaOutline; },
       {&SettingsChange::updateAreaOutline}},
      {"camera", [](StudioSettings& s) { s.cameraID = QStringLiteral("cam-2"); }, {&SettingsChange::setUpCamera}},
      {"microphone", [](StudioSettings& s) { s.microphoneID = QStringLiteral("mic-2"); },
       {&SettingsChange::setUpMicrophone}},
      {"mute", [](StudioSettings& s) { s.micMuted = !s.micMuted; }, {&SettingsChange::updateMute}},
      {"hot keys", [](StudioSettings& s) { s.sceneHotkeys = SceneHotkeyModifier::control; },
       {&SettingsChange::registerHotkeys}},
      {"a colour", [](StudioSettings& s) { s.cameraWarmth = 0.4; }, {}},
  };
  for (const Row& row : rows) {
    const StudioSettings old = baseSettings();
    StudioSettings now = old;
    row.change(now);
    const SettingsChange c = settingsChange(old, now, activeBase(old), old.micMuted);
    // A flag missing from this list goes unchecked, so a new one has to be added here to be
    // covered by the rows.
    for (Flag f : {&SettingsChange::layoutTransition, &SettingsChange::replaceOverlays, &SettingsChange::logLayout,
                   &SettingsChange::restartCapture, &SettingsChange::rearmRenderTimer, &SettingsChange::setUpCamera,
                   &SettingsChange::updateAreaOutline, &SettingsChange::setUpMicrophone,
                   &SettingsChange::updateMute, &SettingsChange::registerHotkeys}) {
      const bool expected = std::find(row.expected.begin(), row.expected.end(), f) != row.expected.end();
      EXPECT_EQ(c.*f, expected) << row.name;
    }
    EXPECT_FALSE(c.sceneTransitionTo) << row.name;
  }
}

// The two effects count as one need: removal alone and removal with blur both make it true, so
// going from one to the other reports nothing. Clearing both turns it false and the result carries
// false; switching removal on again carries true.
TEST(SettingsChange, SegmentationFollowsEitherEffectOnlyWhenTheUnionChanges) {
  StudioSettings removing = baseSettings();
  removing.removeBackground = true;
  StudioSettings both = removing;
  both.blurBackground = true;
  EXPECT_FALSE(settingsChange(removing, both, activeBase(both), false).segmentationEnabled);
  StudioSettings neither = both;
  neither.removeBackground = neither.blurBackground = false;
  EXPECT_EQ(settingsChange(both, neither, activeBase(both), false).segmentationEnabled, false);
  EXPECT_EQ(settingsChange(neither, removing, activeBase(both), false).segmentationEnabled, true);
}

TEST(SettingsChange, MuteFollowsTheCaptureCopyToo) {
  const StudioSettings s = baseSettings();
  // The settings are equal on both sides, so the flag has to come from the capture's mute value
  // differing from them.
  EXPECT_TRUE(settingsChange(s, s, activeBase(s), !s.micMuted).updateMute);
}

TEST(SettingsChange, ALayoutThatDiffersFromTheActiveSceneBeginsASceneTransition) {
  const StudioSettings s = baseSettings();
  // Picks a layout that differs from the active scene's, whatever scene the defaults activate.
  const StageScene other = activeBase(s) == StageScene::away ? StageScene::cameraOnly : StageScene::away;
  const SettingsChange c = settingsChange(s, s, other, s.micMuted);
  ASSERT_TRUE(c.sceneTransitionTo);
  // The target is the active scene's base, not the layout passed in, which is where the transition
  // starts.
  EXPECT_EQ(*c.sceneTransitionTo, activeBase(s));
  EXPECT_FALSE(c.layoutTransition);
}
