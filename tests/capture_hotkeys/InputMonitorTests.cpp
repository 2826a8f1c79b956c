#include "KeyInput.h"

#include "capture/X11InputMonitor.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::pollUntil;
using test::xdotool;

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

class InputMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    monitor.onClick = [this](bool right, int x, int y) {
      std::lock_guard g(seen.lock);
      seen.clicks.push_back((right ? "right " : "left ") + std::to_string(x) + "," + std::to_string(y));
    };
    monitor.onKey = [this](const KeyDown& key) {
      std::lock_guard g(seen.lock);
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
  ASSERT_TRUE(xdotool({"mousemove", "123", "456", "click", "1", "click", "4", "mousemove", "700", "30", "click", "3"}));
  ASSERT_TRUE(pollUntil([&] { return seen.clickCount() >= 2; }));
  std::this_thread::sleep_for(300ms);
  std::lock_guard g(seen.lock);
  EXPECT_EQ(seen.clicks, (std::vector<std::string>{"left 123,456", "right 700,30"}));
}

TEST_F(InputMonitor, KeyPressesComeWithTheirModifiersAndText) {
  ASSERT_TRUE(xdotool({"key", "a", "ctrl+c", "super+alt+space", "Escape"}));
  // Modifier keys themselves arrive too, without text.
  ASSERT_TRUE(pollUntil([&] {
    std::lock_guard g(seen.lock);
    return std::count(seen.keys.begin(), seen.keys.end(), std::optional<QString>(QStringLiteral("Esc"))) == 1;
  }));
  std::lock_guard g(seen.lock);
  std::vector<QString> texts;
  for (const auto& k : seen.keys)
    if (k) texts.push_back(*k);
  EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("A"), QStringLiteral("⌘ C"), QStringLiteral("⌃ ⌥ Space"),
                                         QStringLiteral("Esc")}));
}

TEST_F(InputMonitor, ModifierChangesAreReportedInOrder) {
  ASSERT_TRUE(xdotool({"keydown", "alt", "keydown", "shift", "keyup", "shift", "keyup", "alt", "key", "b"}));
  ASSERT_TRUE(pollUntil([&] { return seen.keyCount() >= 3; }));
  ASSERT_TRUE(pollUntil([&] {
    std::lock_guard g(seen.lock);
    return seen.modifiers.size() >= 4;
  }));
  std::this_thread::sleep_for(300ms);
  KeyModifiers alt, altShift;
  alt.option = true;
  altShift.option = altShift.shift = true;
  std::lock_guard g(seen.lock);
  EXPECT_EQ(seen.modifiers, (std::vector<KeyModifiers>{alt, altShift, alt, KeyModifiers{}}));
}

TEST_F(InputMonitor, NothingIsReportedAfterStop) {
  monitor.stop();
  ASSERT_TRUE(xdotool({"click", "1", "key", "a"}));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(seen.clickCount(), 0u);
  EXPECT_EQ(seen.keyCount(), 0u);
}

}  // namespace
}  // namespace qv
