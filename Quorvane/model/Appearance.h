#pragma once
// The program-wide appearance: follow the desktop, always light or always dark, stored
// as "appearance.mode" in the standard user defaults and applied as the application
// palette. A missing or unknown stored value means dark.
//
// Thread: main (the palette belongs to the GUI thread). Changes written from another
// thread are picked up when their notification reaches the main thread.

#include "platform/DesktopColorScheme.h"
#include "platform/Enum.h"

#include <QPalette>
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

// Our two palettes, every role set in every colour group.
QPalette darkPalette();
QPalette lightPalette();

// The palette a mode asks for. `system` follows the desktop's preference; with none,
// the lightness of the platform's own palette decides.
QPalette paletteFor(AppearanceMode mode, ColorSchemePreference desktop, const QPalette& platform);

// At launch: applies the stored mode and starts following user-defaults changes and,
// for `system`, the desktop's preference. A second call re-applies and registers
// nothing more (it re-attaches only if the standard defaults were re-opened).
void applyStoredAndObserve();

// On every user-defaults change: re-applies only when the wanted palette differs from
// the application's, so unrelated writes never touch the appearance.
void reapplyIfChanged();

}  // namespace qv
