#pragma once
// Applies the stored appearance (model/Appearance.h) to the running application as
// its palette, and keeps it applied when the choice or the desktop's preference
// changes.
//
// Thread: main (the palette belongs to the GUI thread). Changes written from another
// thread are picked up when their notification reaches the main thread.

#include "model/Appearance.h"

#include <QPalette>

namespace qv {

// Our two palettes, every role set in every colour group from the light or dark
// value of a `Palette` colour (the window is `Palette::canvas`).
QPalette darkPalette();
QPalette lightPalette();

// The palette a mode asks for; with `system` and no desktop preference, the
// lightness of the platform's own palette decides.
QPalette paletteFor(AppearanceMode mode, ColorSchemePreference desktop, const QPalette& platform);

// At launch: applies the stored mode and starts following user-defaults changes and,
// for `system`, the desktop's preference. A second call re-applies and registers
// nothing more (it re-attaches only if the standard defaults were re-opened).
void applyStoredAndObserve();

// On every user-defaults change: re-applies only when the wanted palette differs from
// the application's, so unrelated writes never touch the appearance.
void reapplyIfChanged();

}  // namespace qv
