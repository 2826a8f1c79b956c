#pragma once
// The application's one "open the settings window" action, for views made far
// from the application delegate (the editor's tabs): the delegate installs it
// once; a view opens a page by storing it under "settings.page" and calling it.
//
// Thread: main.

#include "model/SettingsPage.h"

#include <functional>

namespace qv {

void setSettingsOpener(std::function<void()> open);
// False until the application installed its action (offscreen views, tests).
bool canOpenSettings();
// Stores `page` under "settings.page", then opens or raises the window.
void openSettingsOn(SettingsPage page);

}  // namespace qv
