// What the remote shows for the engine's state: when it is on screen, its
// badges and buttons, and the first six scenes with their chords.
#include "presenter/RemoteFace.h"

#include "model/StudioSettings.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Calls RemoteFace's functions directly with flags or a hand-built StudioSettings and compares
// what they return, so no engine or window takes part. Visibility is tried on six of the eight
// flag combinations, badges and buttons on five states of a take, and scene tiles on a list of
// eight scenes. The tests share no state. Labels and help texts are compared literally, so a
// changed wording fails here.
TEST(RemoteFace, ShowsWhileRecordingOrOnAirWhenAllowedNeverForAStreamAlone) {
  struct Case {
    bool recording, camera, allowed, shown;
  };
  for (const Case& c : {Case{false, false, true, false}, Case{true, false, true, true}, Case{false, true, true, true},
                        Case{true, true, true, true}, Case{true, true, false, false}, Case{false, true, false, false}})
    EXPECT_EQ(RemoteFace::shown(c.recording, c.camera, c.allowed), c.shown)
        << c.recording << c.camera << c.allowed;
}

TEST(RemoteFace, BadgesAndButtonsFollowTheTake) {
  struct Case {
    bool recording, paused, camera;
    std::vector<QString> badges;
    std::vector<QString> buttons;
  };
  // Badges and buttons are compared as ordered lists: REC comes before ON AIR, and PAUSED replaces
  // REC instead of joining it.
  const Case cases[] = {
      {false, false, false, {}, {"Record"}},
      {true, false, false, {"REC"}, {"Pause", "Stop recording"}},
      {true, true, false, {"PAUSED"}, {"Resume", "Stop recording"}},
      {false, false, true, {"ON AIR"}, {"Record"}},
      {true, false, true, {"REC", "ON AIR"}, {"Pause", "Stop recording"}},
  };
  for (const Case& c : cases) {
    std::vector<QString> badges, buttons;
    for (const auto& b : RemoteFace::badges(c.recording, c.paused, c.camera)) badges.push_back(b.text);
    for (const auto& b : RemoteFace::buttons(c.recording, c.paused)) buttons.push_back(b.title);
    EXPECT_EQ(badges, c.badges) << c.recording << c.paused << c.camera;
    EXPECT_EQ(buttons, c.buttons) << c.recording << c.paused << c.camera;
  }
  // With recording and camera both on, front() is REC and back() is ON AIR, so only the recording
  // badge may be red.
  EXPECT_TRUE(RemoteFace::badges(true, false, true).front().red);
  EXPECT_FALSE(RemoteFace::badges(true, false, true).back().red);
  EXPECT_EQ(RemoteFace::buttons(false, false).front().help, "Start recording the stage (Ctrl+Shift+R)");
  EXPECT_EQ(RemoteFace::buttons(true, true).front().help, "Continue recording (Ctrl+Shift+P)");
  EXPECT_EQ(RemoteFace::camera(false).help, "Send the stage to call apps as a webcam (Ctrl+Shift+V)");
  EXPECT_EQ(RemoteFace::camera(true).accessible, "Turn virtual camera off");
}

TEST(RemoteFace, TheFirstSixOfEightScenesWithTheirChords) {
  StudioSettings s;
  // Without the default scenes, index i holds the scene numbered i + 1.
  s.scenes.clear();
  for (int i = 0; i < 8; ++i) {
    StudioScene scene;
    scene.name = i == 0 ? QStringLiteral("Screen + camera") : QStringLiteral("Scene %1").arg(i + 1);
    s.scenes.push_back(scene);
  }
  // Index 2 is the third tile. The check in the loop needs each scene to have an id of its own.
  s.activeSceneID = s.scenes[2].id;
  const auto tiles = RemoteFace::scenes(s, QStringLiteral("Meta+Shift+"));
  // Stops the test here on a wrong count, since the loop below indexes up to tiles[5].
  ASSERT_EQ(tiles.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tiles[i].id, s.scenes[i].id);
    EXPECT_EQ(tiles[i].number, i + 1);
    EXPECT_EQ(tiles[i].active, i == 2);
  }
  EXPECT_EQ(tiles[0].help, "Switch to Screen + camera (Meta+Shift+1)");
  EXPECT_EQ(tiles[5].help, "Switch to Scene 6 (Meta+Shift+6)");
  EXPECT_EQ(tiles[0].accessible, "Scene 1: Screen + camera");
  EXPECT_EQ(RemoteFace::scenes(s, QStringLiteral("Ctrl+Alt+"))[1].help, "Switch to Scene 2 (Ctrl+Alt+2)");
}

}  // namespace
}  // namespace qv
