#pragma once
// Whether the desktop asks for less motion: its "enable-animations" setting
// (namespace "org.gnome.desktop.interface") as the settings portal publishes it
// (org.freedesktop.portal.Settings). Where no portal publishes it, animations
// stay on.
//
// Thread: main. The process-wide instance asks the portal once, with a short
// bound so a missing or stuck portal cannot delay the first paint, then follows
// the portal's SettingChanged signal and emits `changed`.

#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

class QDBusVariant;

namespace qv {

class DesktopMotion : public QObject {
  Q_OBJECT
 public:
  static DesktopMotion& instance();

  bool reduceMotion() const { return reduceMotion_; }

  // The portal's value as "animations enabled": a boolean, bare or wrapped in
  // variants; none for anything else.
  static std::optional<bool> fromPortalValue(const QVariant& value);
  // Asks the session bus's portal now; none without a bus, portal, the setting
  // or an answer within `timeout`.
  static std::optional<bool> readFromPortal(std::chrono::milliseconds timeout);

 signals:
  void changed();

 private slots:
  void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  DesktopMotion();
  void setReduceMotion(bool reduce);

  bool reduceMotion_ = false;
};

}  // namespace qv
