#include "platform/DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace qv {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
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
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
              SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  preference_ = readFromPortal(firstReadTimeout);
}

ColorSchemePreference DesktopColorScheme::fromPortalValue(const QVariant& value) {
  QVariant v = value;
  // Unwrap at most a few levels: the reply is "v" holding "v" holding "u".
  for (int depth = 0; depth < 3 && v.typeId() == qMetaTypeId<QDBusVariant>(); ++depth)
    v = v.value<QDBusVariant>().variant();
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
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return ColorSchemePreference::noPreference;
  QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
  read << appearanceNamespace << colorSchemeKey;
  const QDBusMessage reply = bus.call(read, QDBus::Block, int(timeout.count()));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return ColorSchemePreference::noPreference;
  return fromPortalValue(reply.arguments().constFirst());
}

void DesktopColorScheme::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  if (nameSpace != appearanceNamespace || key != colorSchemeKey) return;
  setPreference(fromPortalValue(QVariant::fromValue(value)));
}

void DesktopColorScheme::setPreference(ColorSchemePreference preference) {
  if (preference == preference_) return;
  preference_ = preference;
  emit changed();
}

}  // namespace qv
