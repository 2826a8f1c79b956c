#pragma once
// What the settings pages reach: the stage document they read and write, the few
// live parts of the studio they show or drive (settingsEnvironmentOf fills those
// from the engine), and the desktop, where each empty member means the real one
// (its URL opener, the menu's update check, the Stream Deck installer of the
// menu, the relaunch). Tests put recorders in.
//
// Thread: main; every member is called on the main thread.

#include "capture/PermissionProbe.h"
#include "model/StreamPlatform.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace qv {

class CameraExtensionManager;
class LiveSide;
class ProjectControl;
class StageDocument;
class StudioEngine;

struct SettingsEnvironment {
  // Each write of a page one commit of it.
  StageDocument* document = nullptr;
  // Whether a take records, the error line, and changes of what the studio publishes.
  LiveSide* live = nullptr;
  // The project's name and the presets.
  ProjectControl* projects = nullptr;
  // The virtual camera's install state.
  CameraExtensionManager* cameraExtension = nullptr;
  // How many global hot keys the desktop refused.
  std::function<int()> hotkeyFailures;
  // Whether the platform has what going live needs (a key, an account).
  std::function<bool(StreamPlatform)> streamReady;
  // Forgets the YouTube account.
  std::function<void()> signOutOfYouTube;
  // The stream set-up sheet over `window`.
  std::function<void(QWidget* window)> openStreamSetup;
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

// The live members filled from the engine, the desktop's left empty; made by the
// settings window's owner (the composition root).
SettingsEnvironment settingsEnvironmentOf(StudioEngine& engine);

}  // namespace qv
