// Global hot keys end to end on a private X server, typed with xdotool: scene
// chords reach only scenes that exist, a chord another client holds is counted
// and the others still work, new modifiers release the old chords, and the
// fixed chords act.

#include "EngineFixture.h"

#include "../../capture_hotkeys/KeyInput.h"
#include "engine/DesktopInput.h"
#include "engine/HotkeyCenter.h"

#include <QSignalSpy>

#include <xcb/xcb.h>

#include <cstdlib>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// Another X client holding chords on the same root window.
struct OtherClient {
  // A null display name makes xcb read DISPLAY, so this must be built while that variable is set.
  // It is declared before root, whose initialiser uses it.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // Closing the connection makes the server drop this client's grabs, so a chord stays taken just
  // as long as the object lives.
  ~OtherClient() { xcb_disconnect(c); }
  bool grab(uint8_t keycode, uint16_t mods) {
    // The checked request waits for the server's answer, so the grab is in force on return. It is
    // refused if another client holds the same key and modifiers on this root.
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_grab_key_checked(c, 0, root, mods, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::free(error);
    return error == nullptr;
  }
  uint16_t modifierState() {
    auto* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    const uint16_t mask = reply ? reply->mask : 0;
    std::free(reply);
    return mask;
  }
};

// Digits 1 to 9 sit on keycodes 10 to 18, so 2 gives 11. Zero does not follow this rule.
uint8_t digitKeycode(int digit) { return uint8_t(9 + digit); }
constexpr uint16_t numLock = 0x10;  // Mod2 on the server's default map

class EngineHotkeysTest : public EngineTest {
 protected:
  std::unique_ptr<StudioEngine> engineWithScenes(int count) {
    auto engine = makeEngine();
    // The engine gets the address of a fixture member, which outlives the engine held locally by
    // each test.
    engine->desktopInput().setHotkeyCenter(&center);
    StudioSettings s = engine->settings();
    s.scenes.clear();
    for (int i = 0; i < count; ++i) s.scenes.push_back(StudioScene{});
    engine->setSettings(s);
    return engine;
  }
  void TearDown() override {
    OtherClient probe;
    // Lock state belongs to the server and would carry over into later tests. The key toggles, so
    // it is pressed only if the lock is on.
    if (probe.modifierState() & numLock) xdotool({"key", "Num_Lock"});
    EngineTest::TearDown();
  }
  // Types the chord and lets the main thread run what it queued.
  static void type(const std::string& chord) {
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(xdotool({"key", chord}));
  }
  static void settle() {
    // The condition never holds, so the full 400 ms pass, giving an unwanted signal time to show
    // up.
    waitFor([] { return false; }, 400ms);
  }
  HotkeyCenter center;
};

TEST_F(EngineHotkeysTest, SceneChordsReachOnlyScenesThatExistAndFollowNewScenes) {
  auto engine = engineWithScenes(3);
  QSignalSpy chosen(engine.get(), &StudioEngine::sceneHotkeyPressed);
  engine->desktopInput().registerHotkeys();
  EXPECT_EQ(engine->desktopInput().hotkeyFailures(), 0);

  type("super+shift+1");
  ASSERT_TRUE(waitFor([&] { return chosen.size() == 1; }));
  // The signal carries a zero-based index, so chord 1 gives 0. Taking the entry also empties the
  // spy for the next count.
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 0);
  type("super+shift+5");
  settle();
  EXPECT_EQ(chosen.size(), 0) << "a chord for an absent scene must do nothing";

  // Two more scenes: the settings change registers the chords again.
  StudioSettings s = engine->settings();
  s.scenes.push_back(StudioScene{});
  s.scenes.push_back(StudioScene{});
  engine->setSettings(s);
  type("super+shift+5");
  ASSERT_TRUE(waitFor([&] { return chosen.size() == 1; }));
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 4);
  // The chord puts that scene on stage.
  ASSERT_TRUE(waitFor([&] { return engine->settings().activeSceneID == engine->settings().scenes[4].id; }));
}

TEST_F(EngineHotkeysTest, AChordHeldElsewhereCountsOnceAndTheOtherEightWork) {
  OtherClient other;
  // Super is 0x40 and Shift 0x01. The grab has to come before registerHotkeys, or this client
  // would be the one refused.
  ASSERT_TRUE(other.grab(digitKeycode(2), 0x40 | 0x01));
  auto engine = engineWithScenes(9);
  QSignalSpy chosen(engine.get(), &StudioEngine::sceneHotkeyPressed);
  engine->desktopInput().registerHotkeys();
  EXPECT_EQ(engine->desktopInput().hotkeyFailures(), 1);
  for (int digit = 1; digit <= 9; ++digit) type("super+shift+" + std::to_string(digit));
  ASSERT_TRUE(waitFor([&] { return chosen.size() >= 8; }));
  // Eight signals may already be in; the extra wait would reveal a ninth.
  settle();
  std::vector<int> indexes;
  for (const auto& args : chosen) indexes.push_back(args.at(0).toInt());
  EXPECT_EQ(indexes, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(EngineHotkeysTest, NewModifiersReleaseTheOldChordsAndNumLockDoesNotMatter) {
  auto engine = engineWithScenes(2);
  QSignalSpy chosen(engine.get(), &StudioEngine::sceneHotkeyPressed);
  engine->desktopInput().registerHotkeys();
  StudioSettings s = engine->settings();
  s.sceneHotkeys = SceneHotkeyModifier::controlOption;
  engine->setSettings(s);

  type("super+shift+1");
  settle();
  EXPECT_EQ(chosen.size(), 0) << "the old chord still switches scenes";
  OtherClient other;
  // Silence alone does not prove release; a successful grab from a second client does.
  EXPECT_TRUE(other.grab(digitKeycode(1), 0x40 | 0x01)) << "the old chord is still grabbed";

  ASSERT_TRUE(xdotool({"key", "Num_Lock"}));
  // Grabs match the exact modifier state, so the lock must show in the mask before the chord is
  // typed.
  ASSERT_TRUE(waitFor([&] { return (other.modifierState() & numLock) != 0; }));
  type("super+alt+2");
  ASSERT_TRUE(waitFor([&] { return chosen.size() == 1; }));
  settle();
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
}

TEST_F(EngineHotkeysTest, TheVirtualCameraChordSwitchesItBothWays) {
  auto engine = engineWithScenes(1);
  engine->desktopInput().registerHotkeys();
  ASSERT_FALSE(engine->virtualCameraOn());
  type("ctrl+shift+v");
  // Waiting for the first switch keeps the two toggles apart.
  ASSERT_TRUE(waitFor([&] { return engine->virtualCameraOn(); }));
  type("ctrl+shift+v");
  ASSERT_TRUE(waitFor([&] { return !engine->virtualCameraOn(); }));
}

TEST_F(EngineHotkeysTest, WithoutADisplayEverySceneChordIsRefused) {
  const QByteArray display = qgetenv("DISPLAY");
  qunsetenv("DISPLAY");
  {
    // Built after DISPLAY was removed, unlike the fixture's center, and declared before the engine
    // so that it is destroyed after it.
    HotkeyCenter alone;
    auto engine = makeEngine();
    engine->desktopInput().setHotkeyCenter(&alone);
    QSignalSpy changed(engine.get(), &StudioEngine::changed);
    engine->desktopInput().registerHotkeys();
    EXPECT_EQ(engine->desktopInput().hotkeyFailures(), 9);
    EXPECT_GE(changed.size(), 1);
    engine->desktopInput().registerHotkeys();
    // Adding up both registrations would give 18.
    EXPECT_EQ(engine->desktopInput().hotkeyFailures(), 9) << "the count describes the latest registration only";
  }
  // TearDown opens its own connection through DISPLAY, so it must be back by then. The block above
  // uses only EXPECT, because a failing ASSERT would return before this line.
  qputenv("DISPLAY", display);
}

}  // namespace
}  // namespace qv::test
