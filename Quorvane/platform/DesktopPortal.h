#pragma once
// The desktop's settings portal (org.freedesktop.portal.Settings on the
// session bus), as the settings that follow it read it: one value now, with a
// bound so a missing or stuck portal can't hold anything up, and its
// SettingChanged signal.
//
// Thread: main.

#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

class QObject;

namespace qv {

// The value of `key` in `nameSpace`, unwrapped; none without a bus, a portal,
// the setting or an answer within `timeout`.
std::optional<QVariant> readPortalSetting(const QString& nameSpace, const QString& key,
                                          std::chrono::milliseconds timeout);
// A value without the variants the portal wraps it in (Read wraps it twice).
QVariant unwrappedPortalValue(const QVariant& value);
// Connects the portal's SettingChanged(QString, QString, QDBusVariant) to
// `slot` of `receiver`; false without a session bus (then there is nothing to read).
bool followPortalSettings(QObject* receiver, const char* slot);

}  // namespace qv
