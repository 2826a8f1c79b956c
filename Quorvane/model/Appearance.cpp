/*
 * Settles dark or light in a fixed order: the chosen mode, then the desktop's preference, then the
 * platform's own look.
 */
#include "model/Appearance.h"

#include "platform/UserDefaults.h"

#include <optional>

namespace qv {

AppearanceMode storedAppearanceMode() {
  const std::optional<QString> stored = UserDefaults::standard().string(appearanceModeKey);
  if (!stored) return AppearanceMode::dark;
  // Handles a string that names no mode; the check above handles an absent one.
  return enumFromRaw<AppearanceMode>(stored->toStdString()).value_or(AppearanceMode::dark);
}

bool wantsDarkAppearance(AppearanceMode mode, ColorSchemePreference desktop, bool platformIsDark) {
  switch (mode) {
    case AppearanceMode::light:
      return false;
    case AppearanceMode::dark:
      return true;
    case AppearanceMode::system:
      // Only `system` gets past this switch, so an explicit choice overrides the desktop.
      break;
  }
  switch (desktop) {
    case ColorSchemePreference::dark:
      return true;
    case ColorSchemePreference::light:
      return false;
    case ColorSchemePreference::noPreference:
      break;
  }
  return platformIsDark;
}

}  // namespace qv
