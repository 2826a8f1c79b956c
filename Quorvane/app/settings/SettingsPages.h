#pragma once
// The one table of the settings window's pages: which view each page shows. A
// page whose view isn't built yet shows a placeholder that says so; plugging a
// page in is one line here.
//
// Thread: main.

#include "model/SettingsPage.h"

class QWidget;

namespace qv {

struct SettingsEnvironment;

// A new view of `page` (made afresh on every switch, so its own state starts
// over), owned by the caller.
QWidget* makeSettingsPage(SettingsPage page, const SettingsEnvironment& environment);
// Whether `page` has its own view yet (otherwise it shows the placeholder).
bool settingsPageIsBuilt(SettingsPage page);

}  // namespace qv
