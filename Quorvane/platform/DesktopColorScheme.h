#pragma once
// The desktop's light or dark preference, as the settings portal publishes it
// (org.freedesktop.portal.Settings, namespace "org.freedesktop.appearance", key
// "color-scheme": 0 no preference, 1 prefer dark, 2 prefer light). Qt 6.4 has no
// colour-scheme API of its own.
//
// Thread: main. The process-wide instance asks the portal once, with a short bound so
// a missing or stuck portal cannot delay launch, then follows the portal's
// SettingChanged signal and emits `changed`.

#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>

class QDBusVariant;

namespace qv {

enum class ColorSchemePreference { noPreference, dark, light };

class DesktopColorScheme : public QObject {
  Q_OBJECT
 public:
  // Created on first use; lives for the rest of the process.
  static DesktopColorScheme& instance();

  ColorSchemePreference preference() const { return preference_; }

  // The portal's "color-scheme" value as a preference: a plain number or the variant
  // that wraps it (the portal's Read wraps it twice); anything else is no preference.
  static ColorSchemePreference fromPortalValue(const QVariant& value);

  // Asks the session bus's portal now; noPreference when there is no bus, no portal,
  // or no answer within `timeout`.
  static ColorSchemePreference readFromPortal(std::chrono::milliseconds timeout);

 signals:
  void changed();

 private slots:
  void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  DesktopColorScheme();
  void setPreference(ColorSchemePreference preference);

  ColorSchemePreference preference_ = ColorSchemePreference::noPreference;
};

}  // namespace qv
