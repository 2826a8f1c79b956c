#pragma once
// The one table of the settings window's pages: which view each page shows.
//
// Thread: main.

#include "model/SettingsPage.h"

class QWidget;

namespace qv {

struct SettingsEnvironment;

// A new view of `page` (made afresh on every switch, so its own state starts
// over), owned by the caller.
QWidget* makeSettingsPage(SettingsPage page, const SettingsEnvironment& environment);

}  // namespace qv
