/*
 * Feeds portal values to the two static fromPortalValue functions and checks what they make of
 * them, with no bus involved. wrapped() imitates the layers of D-Bus variants around a value, so
 * the tables cover plain, once-wrapped and twice-wrapped input. Both functions must unwrap first
 * and judge the type afterwards.
 */
#include "platform/DesktopColorScheme.h"
#include "platform/DesktopMotion.h"

#include <QDBusVariant>
#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

QVariant wrapped(const QVariant& value, int times) {
  QVariant v = value;
  // Each pass puts the previous result inside a new QDBusVariant, so 2 gives a variant within a
  // variant.
  for (int i = 0; i < times; ++i) v = QVariant::fromValue(QDBusVariant(v));
  return v;
}

TEST(DesktopColorScheme, PortalValuesMapToPreferences) {
  struct Case {
    const char* name;
    QVariant value;
    ColorSchemePreference expected;
  };
  // Signed and unsigned numbers count alike. Unknown numbers, text and an empty variant all fall
  // back to noPreference.
  const std::vector<Case> cases{
      {"0 plain", QVariant(0u), ColorSchemePreference::noPreference},
      {"1 plain", QVariant(1u), ColorSchemePreference::dark},
      {"2 plain", QVariant(2u), ColorSchemePreference::light},
      {"1 as the signal sends it", wrapped(QVariant(1u), 1), ColorSchemePreference::dark},
      {"2 as Read returns it", wrapped(QVariant(2u), 2), ColorSchemePreference::light},
      {"1 as a signed number", wrapped(QVariant(1), 1), ColorSchemePreference::dark},
      {"a value from a newer portal", wrapped(QVariant(7u), 2), ColorSchemePreference::noPreference},
      {"text", wrapped(QVariant(QStringLiteral("prefer-dark")), 2), ColorSchemePreference::noPreference},
      {"nothing", QVariant(), ColorSchemePreference::noPreference},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(c.value), c.expected);
  }
}

TEST(DesktopMotion, AnimationsFollowOnlyABooleanFromThePortal) {
  struct Case {
    const char* name;
    QVariant value;
    // nullopt means the portal gave no usable answer, which must stay distinct from a definite
    // false.
    std::optional<bool> enabled;
  };
  // The type has to be a boolean: 0 and the text "false" are not read as "off".
  const std::vector<Case> cases{
      {"off as Read returns it", wrapped(QVariant(false), 2), false},
      {"on as the signal sends it", wrapped(QVariant(true), 1), true},
      {"off plain", QVariant(false), false},
      {"a number", wrapped(QVariant(0u), 2), std::nullopt},
      {"text", wrapped(QVariant(QStringLiteral("false")), 2), std::nullopt},
      {"nothing", QVariant(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DesktopMotion::fromPortalValue(c.value), c.enabled);
  }
}

}  // namespace
}  // namespace qv
