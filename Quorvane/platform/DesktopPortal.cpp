/*
 * Holds the D-Bus side of the settings portal: one blocking read and one signal subscription, both
 * on the session bus. Values are stripped of their variant wrappers in unwrappedPortalValue(),
 * which signal receivers can call for themselves.
 */
#include "platform/DesktopPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace qv {

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
}  // namespace

QVariant unwrappedPortalValue(const QVariant& value) {
  QVariant v = value;
  // A number wrapped twice takes two rounds. The limit of three bounds the loop; anything nested
  // deeper comes back still wrapped.
  for (int depth = 0; depth < 3 && v.typeId() == qMetaTypeId<QDBusVariant>(); ++depth)
    v = v.value<QDBusVariant>().variant();
  return v;
}

std::optional<QVariant> readPortalSetting(const QString& nameSpace, const QString& key,
                                          std::chrono::milliseconds timeout) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
  read << nameSpace << key;
  // Blocks the calling thread for at most the timeout. An error or a timeout is not a
  // ReplyMessage, so both give none below.
  const QDBusMessage reply = bus.call(read, QDBus::Block, int(timeout.count()));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  return unwrappedPortalValue(reply.arguments().constFirst());
}

bool followPortalSettings(QObject* receiver, const char* slot) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  // A portal that isn't running yet is followed once it is.
  bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), receiver, slot);
  // True means only that there is a bus, not that a portal answered.
  return true;
}

}  // namespace qv
