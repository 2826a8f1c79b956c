/*
 * Checks what the input monitor reports for clicks, keys and modifier changes that xdotool
 * generates on a real X server. The monitor's callbacks turn each event into a plain record in one
 * shared, mutex-guarded store, and the test thread polls the store's sizes before comparing whole
 * lists. Comparing whole lists catches extra, missing and reordered events alike.
 */
#include "KeyInput.h"

#include "capture/X11InputMonitor.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::pollUntil;
using test::xdotool;

// One lock guards all three lists. The count helpers take it themselves and it is not recursive,
// so they must not be called while a test holds it.
struct Seen {
  std::mutex lock;
  std::vector<std::string> clicks;
  std::vector<std::optional<QString>> keys;  // keystrokeText, shortcuts only off
  std::vector<KeyModifiers> modifiers;
  size_t clickCount() {
    std::lock_guard g(lock);
    return clicks.size();
  }
  size_t keyCount() {
    std::lock_guard g(lock);
    return keys.size();
  }
};

// The store is declared before the monitor and so outlives it, as the callbacks write into it.
class InputMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    monitor.onClick = [this](bool right, int x, int y) {
      std::lock_guard g(seen.lock);
      seen.clicks.push_back((right ? "right " : "left ") + std::to_string(x) + "," + std::to_string(y));
    };
    monitor.onKey = [this](const KeyDown& key) {
      std::lock_guard g(seen.lock);
      // Keys without text are stored as nullopt rather than skipped, so keyCount() includes
      // presses of bare modifier keys.
      seen.keys.push_back(keystrokeText(key, false));
    };
    monitor.onModifiers = [this](const KeyModifiers& held) {
      std::lock_guard g(seen.lock);
      seen.modifiers.push_back(held);
    };
    ASSERT_TRUE(monitor.available());
    ASSERT_TRUE(monitor.start());
  }
  Seen seen;
  X11InputMonitor monitor;
};

TEST_F(InputMonitor, LeftAndRightClicksWithThePointerPlaceAndNoWheel) {
  // Raw presses carry no place: the monitor reads it as it handles one, so the
  // pointer stays put until the press is seen.
  ASSERT_TRUE(xdotool({"mousemove", "123", "456", "click", "1", "click", "4"}));
  ASSERT_TRUE(pollUntil([&] { return seen.clickCount() >= 1; }));
  ASSERT_TRUE(xdotool({"mousemove", "700", "30", "click", "3"}));
  ASSERT_TRUE(pollUntil([&] { return seen.clickCount() >= 2; }));
  std::this_thread::sleep_for(300ms);
  std::lock_guard g(seen.lock);
  EXPECT_EQ(seen.clicks, (std::vector<std::string>{"left 123,456", "right 700,30"}));
}

// Another client holding the pointer (an open menu, a window manager's
// click-to-focus grab) must not hide presses from the monitor.
TEST_F(InputMonitor, ClicksAreSeenWhileAnotherClientHoldsThePointer) {
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  ASSERT_EQ(xcb_connection_has_error(other), 0);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
  // The zero after the connection is owner_events: pointer events go to the grabbing client alone.
  // The reply is null on an error, hence the check before its status is read, and it is the
  // caller's to free.
  xcb_grab_pointer_reply_t* grab = xcb_grab_pointer_reply(
      other,
      xcb_grab_pointer(other, 0, root, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
      nullptr);
  const bool grabbed = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
  std::free(grab);
  ASSERT_TRUE(grabbed);
  // Results are kept in bools and asserted only after the disconnect, which ends the grab. An
  // assert that returned from here would leave the pointer held for the tests that follow.
  const bool clicked = xdotool({"mousemove", "200", "300", "click", "1"}) &&
                       pollUntil([&] { return seen.clickCount() >= 1; }) &&
                       xdotool({"mousemove", "210", "310", "click", "3"});
  const bool seenBoth = clicked && pollUntil([&] { return seen.clickCount() >= 2; });
  xcb_disconnect(other);
  ASSERT_TRUE(clicked);
  ASSERT_TRUE(seenBoth) << seen.clickCount() << " of 2 clicks seen";
  std::lock_guard g(seen.lock);
  EXPECT_EQ(seen.clicks, (std::vector<std::string>{"left 200,300", "right 210,310"}));
}

TEST_F(InputMonitor, KeyPressesComeWithTheirModifiersAndText) {
  ASSERT_TRUE(xdotool({"key", "a", "ctrl+c", "super+alt+space", "Escape"}));
  // Modifier keys themselves arrive too, without text.
  ASSERT_TRUE(pollUntil([&] {
    std::lock_guard g(seen.lock);
    // Escape is sent last, so once its text is there the earlier keys have been recorded too.
    return std::count(seen.keys.begin(), seen.keys.end(), std::optional<QString>(QStringLiteral("Esc"))) == 1;
  }));
  std::lock_guard g(seen.lock);
  std::vector<QString> texts;
  for (const auto& k : seen.keys)
    if (k) texts.push_back(*k);
  // The modifier order in the text is fixed, not typed: super+alt+space reads "Alt+Super+Space". A
  // plain "a" is shown as the capital letter on the key.
  EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("A"), QStringLiteral("Ctrl+C"), QStringLiteral("Alt+Super+Space"),
                                         QStringLiteral("Esc")}));
}

TEST_F(InputMonitor, ModifierChangesAreReportedInOrder) {
  ASSERT_TRUE(xdotool({"keydown", "alt", "keydown", "shift", "keyup", "shift", "keyup", "alt", "key", "b"}));
  // Three key presses are due: Alt, Shift and b. The four modifier changes come from two presses
  // and two releases; b adds none.
  ASSERT_TRUE(pollUntil([&] { return seen.keyCount() >= 3; }));
  ASSERT_TRUE(pollUntil([&] {
    std::lock_guard g(seen.lock);
    return seen.modifiers.size() >= 4;
  }));
  std::this_thread::sleep_for(300ms);
  // The option field stands for Alt here. Expected in turn: Alt, Alt with Shift, Alt again,
  // nothing held.
  KeyModifiers alt, altShift;
  alt.option = true;
  altShift.option = altShift.shift = true;
  std::lock_guard g(seen.lock);
  EXPECT_EQ(seen.modifiers, (std::vector<KeyModifiers>{alt, altShift, alt, KeyModifiers{}}));
}

TEST_F(InputMonitor, NothingIsReportedAfterStop) {
  // Stopped before any input is sent, so both counts must still be exactly zero after the wait.
  monitor.stop();
  ASSERT_TRUE(xdotool({"click", "1", "key", "a"}));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(seen.clickCount(), 0u);
  EXPECT_EQ(seen.keyCount(), 0u);
}

}  // namespace
}  // namespace qv
