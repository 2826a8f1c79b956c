/*
 * Checks the two steps that decide between a dark and a light look. storedAppearanceMode turns the
 * text in UserDefaults into a mode, and wantsDarkAppearance combines a mode with the desktop
 * preference and the platform's own state. The first step needs the fixture's temporary store; the
 * second depends on its arguments alone.
 */
#include "model/Appearance.h"

#include "platform/UserDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qv {
namespace {

class AppearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Each test has its own fixture object and so its own file, which keeps stored modes from
    // leaking between tests.
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
  }

  static UserDefaults& defaults() { return UserDefaults::standard(); }

  QTemporaryDir dir_;
};

TEST_F(AppearanceTest, StoredModeReadsMissingOrUnknownAsDark) {
  struct Case {
    const char* name;
    std::function<void(UserDefaults&)> store;
    AppearanceMode expected;
  };
  // Anything unreadable ends at dark, not at system. Matching is case-sensitive, so "Light" gives
  // dark, and the integer 1 is not taken as an index into the modes.
  const std::vector<Case> cases{
      {"missing", [](UserDefaults&) {}, AppearanceMode::dark},
      {"system", [](UserDefaults& d) { d.setString(appearanceModeKey, QStringLiteral("system")); }, AppearanceMode::system},
      {"light", [](UserDefaults& d) { d.setString(appearanceModeKey, QStringLiteral("light")); }, AppearanceMode::light},
      {"dark", [](UserDefaults& d) { d.setString(appearanceModeKey, QStringLiteral("dark")); }, AppearanceMode::dark},
      {"unknown word", [](UserDefaults& d) { d.setString(appearanceModeKey, QStringLiteral("sepia")); }, AppearanceMode::dark},
      {"wrong case", [](UserDefaults& d) { d.setString(appearanceModeKey, QStringLiteral("Light")); }, AppearanceMode::dark},
      {"empty", [](UserDefaults& d) { d.setString(appearanceModeKey, QString()); }, AppearanceMode::dark},
      {"not text", [](UserDefaults& d) { d.setInteger(appearanceModeKey, 1); }, AppearanceMode::dark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    defaults().remove(appearanceModeKey);
    c.store(defaults());
    EXPECT_EQ(storedAppearanceMode(), c.expected);
  }
}

TEST(AppearanceRule, SystemFollowsTheDesktopThenThePlatform) {
  struct Case {
    const char* name;
    AppearanceMode mode;
    ColorSchemePreference desktop;
    bool platformIsDark;
    bool expectDark;
  };
  // The input that should be ignored contradicts the expected result. With mode system, a light
  // desktop and a dark platform the answer is false, so a rule that asked the platform first would
  // fail.
  const std::vector<Case> cases{
      {"system, desktop dark", AppearanceMode::system, ColorSchemePreference::dark, false, true},
      {"system, desktop light", AppearanceMode::system, ColorSchemePreference::light, true, false},
      {"system, no preference, dark platform", AppearanceMode::system, ColorSchemePreference::noPreference, true,
       true},
      {"system, no preference, light platform", AppearanceMode::system, ColorSchemePreference::noPreference, false,
       false},
      {"light ignores a dark desktop", AppearanceMode::light, ColorSchemePreference::dark, true, false},
      {"dark ignores a light desktop", AppearanceMode::dark, ColorSchemePreference::light, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wantsDarkAppearance(c.mode, c.desktop, c.platformIsDark), c.expectDark);
  }
}

}  // namespace
}  // namespace qv
