#pragma once
// One entry of an application menu as the command table describes it: what it
// does, its title, chord and enabled state. Plain values; the menu bar turns
// them into actions.

#include <QKeySequence>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace qv {

enum class Command {
  divider,
  about,
  checkForUpdates,
  newProject,
  openProject,
  saveProject,
  saveProjectAs,
  quit,
  scene,
  newScene,
  laser,
  watermarks,
  resetPositions,
  recording,
  pause,
  virtualCamera,
  streaming,
  spotlight,
  drawing,
  teleprompter,
  timer,
  performanceOverlay,
  installStreamDeckPlugin,
  showDiagnosticsFolder,
  openRecordingsFolder,
  settings,
};

struct CommandItem {
  Command command = Command::divider;
  QString title;          // localised
  QKeySequence chord;     // empty: none
  bool enabled = true;
  std::optional<bool> checked;  // set only for a check-mark toggle
  QString toolTip;        // localised; empty: none
  QUuid sceneID;          // Command::scene only

  static CommandItem divider() { return {}; }
  friend bool operator==(const CommandItem&, const CommandItem&) = default;
};

struct CommandMenu {
  QString title;  // localised
  std::vector<CommandItem> items;
};

}  // namespace qv
