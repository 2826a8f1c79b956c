/*
 * Keeps the desktop's light or dark preference up to date from the settings portal. The
 * constructor subscribes and then reads the first value; later signals are filtered by namespace
 * and key, converted by the same fromPortalValue() and stored through setPreference(), which
 * announces real changes only.
 */
#include "platform/DesktopColorScheme.h"

#include "platform/DesktopPortal.h"

#include <QDBusVariant>

namespace qv {

namespace {

const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

constexpr std::chrono::milliseconds firstReadTimeout{1000};

}  // namespace

DesktopColorScheme& DesktopColorScheme::instance() {
  // Never destroyed: the bus connection may still deliver a signal during exit.
  static DesktopColorScheme* scheme = new DesktopColorScheme;
  return *scheme;
}

DesktopColorScheme::DesktopColorScheme() {
  // Subscribing comes before reading, so a change made between the two still arrives as a signal.
  // Without a session bus the preference stays at its default.
  if (!followPortalSettings(this, SLOT(onSettingChanged(QString, QString, QDBusVariant)))) return;
  // Set directly, without changed(): nobody can be connected during construction.
  preference_ = readFromPortal(firstReadTimeout);
}

ColorSchemePreference DesktopColorScheme::fromPortalValue(const QVariant& value) {
  // The reply is "v" holding "v" holding "u".
  const QVariant v = unwrappedPortalValue(value);
  // The type is checked first because toLongLong() would also accept the text "1" and report dark.
  switch (v.typeId()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      break;
    default:
      return ColorSchemePreference::noPreference;
  }
  switch (v.toLongLong()) {
    case 1:
      return ColorSchemePreference::dark;
    case 2:
      return ColorSchemePreference::light;
    default:
      return ColorSchemePreference::noPreference;
  }
}

ColorSchemePreference DesktopColorScheme::readFromPortal(std::chrono::milliseconds timeout) {
  const auto value = readPortalSetting(appearanceNamespace, colorSchemeKey, timeout);
  return value ? fromPortalValue(*value) : ColorSchemePreference::noPreference;
}

void DesktopColorScheme::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  // The signal is connected for the portal's settings in general, so others arrive here too.
  if (nameSpace != appearanceNamespace || key != colorSchemeKey) return;
  setPreference(fromPortalValue(QVariant::fromValue(value)));
}

void DesktopColorScheme::setPreference(ColorSchemePreference preference) {
  if (preference == preference_) return;
  preference_ = preference;
  emit changed();
}

}  // namespace qv
