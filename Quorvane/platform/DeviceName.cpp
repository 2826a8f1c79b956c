/*
 * Gives the machine's descriptive name from the hostname service on the system bus, or else its
 * plain host name.
 */
#include "platform/DeviceName.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QSysInfo>

namespace qv {

QString deviceName() {
  const QDBusConnection bus = QDBusConnection::systemBus();
  if (bus.isConnected()) {
    QDBusInterface hostname(QStringLiteral("org.freedesktop.hostname1"), QStringLiteral("/org/freedesktop/hostname1"),
                            QStringLiteral("org.freedesktop.hostname1"), bus);
    hostname.setTimeout(1000);
    const QString pretty = hostname.property("PrettyHostname").toString().trimmed();
    // A missing service, an unset name and blank text all end up empty here.
    if (!pretty.isEmpty()) return pretty;
  }
  return QSysInfo::machineHostName();
}

}  // namespace qv
