#pragma once
// What the settings pages reach besides the engine: each empty member means the
// real desktop (its URL opener, the menu's update check, the Stream Deck
// installer of the menu, the relaunch). Tests put recorders in.
//
// Thread: main; every member is called on the main thread.

#include "capture/PermissionProbe.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace qv {

class StudioEngine;

struct SettingsEnvironment {
  StudioEngine* engine = nullptr;
  // False when nothing could open it. Empty: the desktop's opener (xdg-open).
  std::function<bool(const QUrl&)> openURL;
  // The menu's "Check for Updates…". Empty: nothing happens.
  std::function<void()> checkForUpdates;
  // The menu's "Install Stream Deck Plugin"; set only when a plug-in ships.
  // Empty: the button is disabled, saying there is no plug-in to install.
  std::function<void()> installStreamDeckPlugin;
  // Starts the program again in a new process; false when it could not start.
  // Empty: relaunchApplication().
  std::function<bool()> relaunch;
  // What this computer grants now. Empty: the desktop's permission probe.
  std::function<PermissionState()> permissions;
  // The file a preset is exported to, `proposedName` filled in; none when the
  // user cancels. Empty: the desktop's save dialog.
  std::function<std::optional<QString>(const QString& proposedName)> chooseExportFile;
  // The file to import; none when the user cancels. Empty: the desktop's open dialog.
  std::function<std::optional<QString>()> chooseImportFile;
};

}  // namespace qv
