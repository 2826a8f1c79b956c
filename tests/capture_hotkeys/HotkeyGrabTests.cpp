/*
 * Drives the hotkey grabber against a real X server: xdotool plays the keyboard, and extra X
 * connections play other programs that hold or ask for the same chords. A press travels from the
 * server to the grabber's event thread, whose callback adds to a count per id under a mutex, while
 * the test thread polls that count. Reaching the expected count shows that a press arrived; the
 * fixed 300 ms waits afterwards give unwanted extra presses time to show up.
 */
#include "KeyInput.h"

#include "capture/X11KeyGrabber.h"
#include "support/OtherXClient.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::pollUntil;
using test::xdotool;

constexpr uint16_t superShift = XModifier::super | XModifier::shift;

// Counts presses per id, as the event thread reports them.
struct Presses {
  std::mutex lock;
  std::map<uint32_t, int> counts;
  void add(uint32_t id) {
    std::lock_guard g(lock);
    ++counts[id];
  }
  // Looks before reading, so asking about an id that never fired gives 0 and adds no entry to the
  // map.
  int of(uint32_t id) {
    std::lock_guard g(lock);
    return counts.count(id) ? counts[id] : 0;
  }
};

using OtherClient = test::OtherXClient;

// Keycodes of the digit keys on the X server's default map ("1" is 10).
uint8_t digitKeycode(int digit) { return uint8_t(9 + digit); }

// The counts are declared before the grabber and so destroyed after it: a callback that still runs
// while the grabber goes away finds them alive.
class HotkeyGrab : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under a private X server";
    // Set before start(), so the event thread cannot meet an empty or half-assigned callback.
    grabber.onPress = [this](uint32_t id) { presses.add(id); };
    ASSERT_TRUE(grabber.connected());
    grabber.start();
  }
  void TearDown() override {
    // Leave Num Lock off for the next test.
    OtherClient probe;
    // The lock state belongs to the server and outlives this test's clients. The key toggles, so
    // it is pressed only when the light is on; pressing it regardless would switch it on.
    if (probe.modifierState() & grabber.numLockMask()) xdotool({"key", "Num_Lock"});
  }
  Presses presses;
  X11KeyGrabber grabber;
};

// X matches a grab's modifiers exactly, so with Num Lock on the same keys form a different
// combination and need a grab of their own.
TEST_F(HotkeyGrab, AChordFiresOncePerPressAlsoWithNumLockOn) {
  ASSERT_TRUE(grabber.grab(7, {'1', superShift}));
  ASSERT_TRUE(xdotool({"key", "super+shift+1"}));
  ASSERT_TRUE(pollUntil([&] { return presses.of(7) >= 1; }));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(presses.of(7), 1);

  ASSERT_TRUE(xdotool({"key", "Num_Lock"}));
  OtherClient probe;
  // The chord must not be sent before the server shows Num Lock as active, or the plain grab would
  // catch it and the variant would go untested.
  ASSERT_TRUE(pollUntil([&] { return (probe.modifierState() & grabber.numLockMask()) != 0; }))
      << "Num Lock did not light up";
  ASSERT_TRUE(xdotool({"key", "super+shift+1"}));
  ASSERT_TRUE(pollUntil([&] { return presses.of(7) >= 2; })) << "the Num Lock variant was not grabbed";
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(presses.of(7), 2);
}

TEST_F(HotkeyGrab, AHeldChordFiresOnceThroughKeyRepeat) {
  ASSERT_TRUE(grabber.grab(8, {'8', superShift}));
  // One xdotool run holds the keys for 1.5 s, which leaves room for repeated press events; the
  // count must still be 1 after the release.
  ASSERT_TRUE(xdotool({"keydown", "super+shift+8", "sleep", "1.5", "keyup", "super+shift+8"}));
  ASSERT_TRUE(pollUntil([&] { return presses.of(8) >= 1; }));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(presses.of(8), 1);
  ASSERT_TRUE(xdotool({"key", "super+shift+8"}));
  ASSERT_TRUE(pollUntil([&] { return presses.of(8) >= 2; })) << "a new press after the release fires again";
}

TEST_F(HotkeyGrab, OtherModifiersOrKeysDoNotFireTheChord) {
  ASSERT_TRUE(grabber.grab(1, {'1', superShift}));
  ASSERT_TRUE(grabber.grab(2, {'2', superShift}));
  // The matching chord goes last as a marker: once id 2 has fired, the near misses sent before it
  // have already passed through the server, so a zero for id 1 means something.
  ASSERT_TRUE(xdotool({"key", "super+1", "shift+1", "super+shift+2"}));
  ASSERT_TRUE(pollUntil([&] { return presses.of(2) == 1; }));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(presses.of(1), 0);
  EXPECT_EQ(presses.of(2), 1);
}

TEST_F(HotkeyGrab, AChordHeldByAnotherClientIsRefusedAndTheOthersWork) {
  OtherClient other;
  // Taken before the grabber asks, because the server gives a key and modifier combination to one
  // client at a time. Digit 2 is keycode 9 + 2 = 11.
  ASSERT_TRUE(other.grab(digitKeycode(2), superShift));
  std::map<int, bool> granted;
  for (int digit = 1; digit <= 9; ++digit)
    granted[digit] = grabber.grab(uint32_t(digit), {uint32_t('0' + digit), superShift});
  for (int digit = 1; digit <= 9; ++digit) EXPECT_EQ(granted[digit], digit != 2) << digit;

  for (int digit = 1; digit <= 9; ++digit)
    ASSERT_TRUE(xdotool({"key", "super+shift+" + std::to_string(digit)}));
  ASSERT_TRUE(pollUntil([&] {
    for (int digit = 1; digit <= 9; ++digit)
      if (digit != 2 && presses.of(uint32_t(digit)) < 1) return false;
    return true;
  }));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(presses.of(2), 0);
  for (int digit = 1; digit <= 9; ++digit) {
    if (digit == 2) continue;
    EXPECT_EQ(presses.of(uint32_t(digit)), 1) << digit;
  }
}

TEST_F(HotkeyGrab, ARefusedChordLeavesNoLockVariantBehind) {
  // The other client holds only the Caps Lock variant: ours is refused as a
  // whole, and the plain chord stays free for a third client.
  OtherClient other;
  ASSERT_TRUE(other.grab(digitKeycode(3), superShift | XModifier::lock));
  EXPECT_FALSE(grabber.grab(3, {'3', superShift}));
  OtherClient third;
  // These two succeed only if the refused grab gave back whatever variants it had already
  // obtained.
  EXPECT_TRUE(third.grab(digitKeycode(3), superShift));
  EXPECT_TRUE(third.grab(digitKeycode(3), superShift | grabber.numLockMask()));
}

TEST_F(HotkeyGrab, UngrabReleasesTheChordAndItsVariants) {
  ASSERT_TRUE(grabber.grab(4, {'4', superShift}));
  OtherClient other;
  // The refusal proves that the Num Lock variant really was held, so getting it after ungrab shows
  // a release.
  EXPECT_FALSE(other.grab(digitKeycode(4), superShift | grabber.numLockMask()));
  grabber.ungrab(4);
  // The release gets up to 5 s to take effect on the server. The successful try leaves the chord
  // with the other client, which then also receives the key press below.
  EXPECT_TRUE(pollUntil([&] { return other.grab(digitKeycode(4), superShift); }, 5s));
  EXPECT_TRUE(other.grab(digitKeycode(4), superShift | grabber.numLockMask()));
  EXPECT_TRUE(other.grab(digitKeycode(4), superShift | XModifier::lock));
  ASSERT_TRUE(xdotool({"key", "super+shift+4"}));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(presses.of(4), 0);
}

TEST_F(HotkeyGrab, ReGrabbingAnIdMovesItToTheNewChord) {
  ASSERT_TRUE(grabber.grab(5, {'5', superShift}));
  // No ungrab in between: the second grab under id 5 has to give up the first chord itself.
  ASSERT_TRUE(grabber.grab(5, {'5', XModifier::super | XModifier::alt}));
  OtherClient other;
  EXPECT_TRUE(pollUntil([&] { return other.grab(digitKeycode(5), superShift); }, 5s)) << "old chord still held";
  ASSERT_TRUE(xdotool({"key", "super+alt+5"}));
  EXPECT_TRUE(pollUntil([&] { return presses.of(5) == 1; }));
}

TEST_F(HotkeyGrab, NoPressIsReportedAfterStop) {
  ASSERT_TRUE(grabber.grab(6, {'6', superShift}));
  ASSERT_TRUE(xdotool({"key", "super+shift+6"}));
  // Seeing one press first proves that delivery worked, so a count that stays at 1 after stop() is
  // down to the stop.
  ASSERT_TRUE(pollUntil([&] { return presses.of(6) == 1; }));
  grabber.stop();
  ASSERT_TRUE(xdotool({"key", "super+shift+6"}));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(presses.of(6), 1);
}

// Stands outside the fixture, whose SetUp insists on a display.
TEST(HotkeyGrabWithoutDisplay, EveryGrabIsRefused) {
  // Copied into a string because the pointer from getenv may not survive the unsetenv.
  const std::string saved = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  {
    X11KeyGrabber grabber;
    grabber.start();
    EXPECT_FALSE(grabber.connected());
    for (int digit = 1; digit <= 9; ++digit)
      EXPECT_FALSE(grabber.grab(uint32_t(digit), {uint32_t('0' + digit), superShift}));
    grabber.ungrabAll();
    grabber.stop();
  }
  // Later tests in the same process need the display again. The checks above are EXPECTs, which do
  // not return early, so a failure there still reaches this line.
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
}  // namespace qv
