#pragma once
// The main window's menu bar: builds it from the command table and redraws it
// whenever the engine publishes a change, so toggled titles and enabled states
// always follow the engine. Its actions call engine operations; it holds no
// state of its own. Main thread only.
//
// Chords act only while the main window has focus. A chord the engine also
// grabs for the whole desktop (recording, pause, camera, stream, drawing,
// teleprompter, spotlight, scenes) is taken by that grab before the window
// sees it, so the two never both fire.

#include "app/commands/CommandItem.h"
#include "app/commands/CommandState.h"
#include "app/commands/StreamDeckInstall.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QUrl;

#include "engine/StudioActions.h"

namespace qv {

class DrawingTools;
class LiveStreamControl;
class MeetingTimer;
class ProjectControl;
class StageDocument;
class StudioStatus;
class UpdateChecker;

class StudioCommands : public QObject {
  Q_OBJECT
 public:
  // What the commands reach outside the engine. Empty members mean the real
  // desktop: its URL opener, a modal alert over the menu bar's window, the beep,
  // the plug-in beside the program and the Stream Deck program's folder. `quit`
  // is the application's quit path (empty: the event loop ends at once).
  struct Desktop {
    std::function<void()> quit;
    std::function<bool(const QUrl&)> openURL;  // false: nothing could open it
    std::function<void(const StreamDeckInstall::Alert&)> alert;
    std::function<void()> beep;
    std::function<QString()> pluginResource;
    std::function<QString()> streamDeckFolder;
    // Opens the settings window or brings it forward; empty: the item does nothing.
    std::function<void()> openSettings;
  };

  // The studio's parts the items read and drive; each lives as long as the studio.
  struct Parts {
    const StudioStatus& status;
    StageDocument& document;
    DrawingTools& drawing;
    LiveStreamControl& liveStream;
    ProjectControl& projects;
    MeetingTimer& timer;
    StudioActions actions;
  };

  StudioCommands(Parts parts, QMenuBar* menuBar, Desktop desktop = {});

  // The engine's state as the menus read it.
  CommandState state() const;

 private:
  struct Entry {
    QMenu* menu = nullptr;
    std::vector<QAction*> actions;
    std::vector<CommandItem> items;
  };

  void render();
  void fill(size_t index, const CommandMenu& menu);
  static void apply(QAction* action, const CommandItem& item);
  void perform(const CommandItem& item);
  void performStage(const CommandItem& item);
  void openFolder(const QString& folder);
  void openRecordingsFolder();

 public:
  // The menu's plug-in installer and update check, which the settings pages run too.
  // Without a plug-in in the program the installer's item is disabled, saying so.
  bool hasStreamDeckPlugin() const { return hasStreamDeckPlugin_; }
  void installStreamDeckPlugin();
  void checkForUpdates();

 private:
  Parts parts_;
  QPointer<QMenuBar> menuBar_;
  Desktop desktop_;
  bool hasStreamDeckPlugin_ = false;
  UpdateChecker* updates_ = nullptr;  // made at the first check
  std::vector<Entry> menus_;
};

}  // namespace qv
