#pragma once
// The program-wide appearance choice: follow the desktop, always light or always
// dark, stored as "appearance.mode" in the standard user defaults. A missing or
// unknown stored value means dark. Applying it to the running application is the
// application's part (app/shell/ApplicationAppearance.h).
//
// Thread: any; reading the choice only touches the defaults.

#include "platform/DesktopColorScheme.h"
#include "platform/Enum.h"

#include <QString>

#include <array>

namespace qv {

enum class AppearanceMode { system, light, dark };

template <> struct EnumTraits<AppearanceMode> {
  static constexpr std::array cases{
      EnumCase<AppearanceMode>{AppearanceMode::system, "system"},
      EnumCase<AppearanceMode>{AppearanceMode::light, "light"},
      EnumCase<AppearanceMode>{AppearanceMode::dark, "dark"},
  };
};

inline const QString appearanceModeKey = QStringLiteral("appearance.mode");

// The stored mode; missing or not a raw value gives dark (nothing is written back).
AppearanceMode storedAppearanceMode();

// Whether a mode asks for the dark look. `system` follows the desktop's preference;
// with none, whether the platform's own look is dark decides.
bool wantsDarkAppearance(AppearanceMode mode, ColorSchemePreference desktop, bool platformIsDark);

}  // namespace qv
