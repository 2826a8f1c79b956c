/*
 * Turns the engine's state into a live menu bar and menu choices into engine calls. Each change
 * signal leads to render(), which takes a fresh snapshot, has the command table compute the menus
 * from it and brings the existing actions in line. A triggered action finds its item by position
 * and passes it to perform(), which handles the application's commands and hands the rest to
 * performStage(). Neither updates the menus itself; the engine's next signal does. Whatever
 * reaches the desktop goes through replaceable functions, which the constructor fills in where the
 * caller left them empty.
 */
#include "app/commands/StudioCommands.h"

#include "app/commands/CommandTable.h"
#include "app/controls/DesktopOpen.h"
#include "app/controls/LiteralText.h"
#include "app/controls/WindowAlert.h"
#include "app/shell/AboutPanel.h"
#include "app/shell/Diagnostics.h"
#include "app/shell/UpdateCheck.h"
#include "app/shell/UpdateFeed.h"
#include "engine/DrawingTools.h"
#include "engine/MeetingTimer.h"
#include "engine/ProjectControl.h"
#include "engine/LiveStreamControl.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "platform/BuildInfo.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace qv {
namespace {

// Compares only what decides which actions a menu needs, not titles, chords, checks or enabled
// states. Renaming a scene therefore keeps the actions and just relabels them, while going from
// two scenes to three, or swapping two, has the menu rebuilt.
bool sameCommands(const std::vector<CommandItem>& a, const std::vector<CommandItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].command != b[i].command || a[i].sceneID != b[i].sceneID) return false;
  }
  return true;
}

}  // namespace

// The menu bar is the parent and so ends this object. Empty desktop functions get their defaults
// before anything calls them: pluginResource is needed a few lines further on, the others once a
// command runs. openSettings gets no default, which is why perform() tests it before the call.
StudioCommands::StudioCommands(Parts parts, QMenuBar* menuBar, Desktop desktop)
    : QObject(menuBar), parts_(std::move(parts)), menuBar_(menuBar), desktop_(std::move(desktop)) {
  // The desktop's opener, watched: when it finds nothing to open the folder with, the alert says so later.
  if (!desktop_.openURL)
    desktop_.openURL = [this](const QUrl& url) {
      // The opener may give up after the menus are gone (the application quitting).
      return startDesktopOpener(url, [commands = QPointer<StudioCommands>(this), url] {
        if (!commands) return;
        const OpenFailure failure = openFailure(url);
        logOpenFailure(failure);
        commands->desktop_.alert({failure.message, failure.informativeText});
      });
    };
  if (!desktop_.alert) {
    desktop_.alert = [this](const StreamDeckInstall::Alert& alert) {
      QMessageBox box(menuBar_ ? menuBar_->window() : nullptr);
      box.setText(alert.message);
      box.setInformativeText(alert.informativeText);
      prepareWindowAlert(box);
      box.exec();
    };
  }
  if (!desktop_.quit) desktop_.quit = [] { QCoreApplication::quit(); };
  if (!desktop_.beep) desktop_.beep = [] { QApplication::beep(); };
  if (!desktop_.pluginResource) desktop_.pluginResource = streamDeckPluginResource;
  if (!desktop_.streamDeckFolder) desktop_.streamDeckFolder = streamDeckSupportFolder;
  // Whether a plug-in ships doesn't change while the program runs.
  hasStreamDeckPlugin_ = !desktop_.pluginResource().isEmpty();
  // Every group an item's title, check or enabled state reads.
  for (auto group : {&StudioStatus::recordingChanged, &StudioStatus::virtualCameraChanged, &StudioStatus::streamChanged,
                     &StudioStatus::drawingChanged, &StudioStatus::timerChanged})
    connect(&parts_.status, group, this, &StudioCommands::render);
  connect(&parts_.document, &StageDocument::changed, this, &StudioCommands::render);
  // Comes last because state() reads hasStreamDeckPlugin_ and the menus must exist before the
  // first signal arrives.
  render();
}

// Builds a complete copy on each call, so the table works on plain values and never on the engine
// itself. Only the plug-in flag comes from a stored answer; the rest is asked anew.
CommandState StudioCommands::state() const {
  const StudioSettings& settings = parts_.document.settings();
  CommandState s;
  for (const StudioScene& scene : settings.scenes) s.scenes.push_back({scene.id, scene.name});
  s.sceneHotkeys = settings.sceneHotkeys;
  s.hasGlobalOverlays = !settings.globalOverlays.empty();
  const LayoutParams layout = settings.layoutParams();
  s.cameraShift = layout.cameraShift;
  s.screenShift = layout.screenShift;
  s.showPerformanceHUD = settings.showPerformanceHUD;
  s.watermarksVisible = parts_.document.watermarksVisible();
  s.laserOn = parts_.drawing.laserOn();
  s.isRecording = parts_.status.isRecording();
  s.isPaused = parts_.status.isPaused();
  s.virtualCameraOn = parts_.status.virtualCameraOn();
  s.isStreamActive = parts_.liveStream.isActive();
  s.drawOn = parts_.drawing.drawOn();
  s.timerRunning = parts_.timer.isRunning();
  s.hasDrawingWindow = parts_.drawing.overlay() != nullptr;
  s.hasStreamDeckPlugin = hasStreamDeckPlugin_;
  s.updateFeedConfigured = updateFeedConfigured();
  s.versionText = versionWithBuild();
  return s;
}

void StudioCommands::render() {
  if (!menuBar_) return;
  const std::vector<CommandMenu> table = commandTable(state());
  // Menus are added when the table has more than the bar and are never taken away, so after the
  // first render a table of the same length adds nothing here.
  while (menus_.size() < table.size()) {
    Entry entry;
    entry.menu = menuBar_->addMenu(QString());
    // A QMenu shows no tool tips of its actions by default; without this the help set in apply()
    // would stay unseen.
    entry.menu->setToolTipsVisible(true);
    menus_.push_back(std::move(entry));
  }
  for (size_t m = 0; m < table.size(); ++m) fill(m, table[m]);
}

void StudioCommands::fill(size_t index, const CommandMenu& menu) {
  Entry& entry = menus_[index];
  entry.menu->setTitle(literalText(menu.title));
  // Compared with the items of the previous render, which are still in place here. They are empty
  // the first time, so a menu with items gets its actions built then.
  if (!sameCommands(entry.items, menu.items)) {
    // An action may be the one whose trigger led here: let it go later.
    for (QAction* action : entry.actions) {
      entry.menu->removeAction(action);
      action->deleteLater();
    }
    entry.actions.clear();
    for (size_t i = 0; i < menu.items.size(); ++i) {
      if (menu.items[i].command == Command::divider) {
        // Separators are stored too, so that actions[i] and items[i] stand for the same row.
        entry.actions.push_back(entry.menu->addSeparator());
        continue;
      }
      QAction* action = entry.menu->addAction(QString());
      // Captures positions rather than a reference to the entry, which would dangle if menus_ grew
      // and moved its storage. The item is looked up at the moment of the click, so an action that
      // was kept through several renders still runs the current one.
      connect(action, &QAction::triggered, this, [this, index, i] {
        // Copied: the action may change the menu it belongs to.
        if (i < menus_[index].items.size()) perform(CommandItem(menus_[index].items[i]));
      });
      entry.actions.push_back(action);
    }
  }
  // Stored even when the actions were kept: the click handler above reads its item from here, and
  // the next render compares against it.
  entry.items = menu.items;
  for (size_t i = 0; i < menu.items.size(); ++i) apply(entry.actions[i], menu.items[i]);
}

void StudioCommands::apply(QAction* action, const CommandItem& item) {
  // fill() passes every row, dividers included; a separator has nothing to set.
  if (item.command == Command::divider) return;
  action->setText(literalText(item.title));
  action->setShortcut(item.chord);
  action->setEnabled(item.enabled);
  action->setCheckable(item.checked.has_value());
  // This emits toggled, not triggered, so redrawing a check mark can't run the command again.
  if (item.checked) action->setChecked(*item.checked);
  // Items without help of their own show none: their title already says it.
  action->setToolTip(item.toolTip);
}

// Runs the commands that concern the application, its projects and its folders. A command not
// named here falls through to performStage(), so a new one needs a case in one of the two or
// choosing it does nothing.
void StudioCommands::perform(const CommandItem& item) {
  switch (item.command) {
    case Command::divider: return;
    case Command::about: showAboutPanel(QApplication::activeWindow()); return;
    case Command::checkForUpdates: checkForUpdates(); return;
    case Command::newProject: parts_.projects.setProjectDialog(ProjectDialog::new_); return;
    case Command::openProject: parts_.projects.setProjectDialog(ProjectDialog::open); return;
    case Command::saveProject: parts_.projects.saveProject(); return;
    case Command::saveProjectAs: parts_.projects.setProjectDialog(ProjectDialog::saveAs); return;
    case Command::quit: desktop_.quit(); return;
    case Command::installStreamDeckPlugin: installStreamDeckPlugin(); return;
    case Command::showDiagnosticsFolder: openFolder(diagnosticsFolder()); return;
    case Command::openRecordingsFolder: openRecordingsFolder(); return;
    case Command::settings:
      if (desktop_.openSettings) desktop_.openSettings();
      return;
    default: performStage(item); return;
  }
}

void StudioCommands::performStage(const CommandItem& item) {
  switch (item.command) {
    case Command::scene: parts_.document.activateScene(item.sceneID); return;
    case Command::newScene: parts_.document.addScene(QString()); return;
    case Command::laser: parts_.drawing.toggleLaser(); return;
    case Command::watermarks: parts_.document.toggleWatermarks(); return;
    case Command::resetPositions: parts_.actions.resetPositions(true, true); return;
    case Command::recording:
      // The state is read now, not taken from the title the menu showed, so the choice between
      // stopping and starting follows the engine even if it changed while the menu was open.
      if (parts_.status.isRecording()) {
        parts_.actions.stopRecording();
      } else {
        parts_.actions.startRecording();
      }
      return;
    case Command::pause: parts_.actions.togglePause(); return;
    // The assignment runs the switch's change handling, which may refuse it.
    case Command::virtualCamera: parts_.actions.setVirtualCameraOn(!parts_.status.virtualCameraOn()); return;
    case Command::streaming: parts_.liveStream.toggle(); return;
    case Command::spotlight: parts_.drawing.toggleSpotlight(); return;
    case Command::drawing:
      if (parts_.drawing.drawOn()) {
        parts_.drawing.stop();
      } else {
        parts_.drawing.start(DrawOverlayController::Mode::draw);
      }
      return;
    case Command::teleprompter: parts_.actions.toggleTeleprompterPlayback(); return;
    case Command::timer: parts_.timer.toggle(); return;
    case Command::performanceOverlay: {
      // Flips the value inside the settings that the edit hands over, so nothing read earlier is
      // written back.
      parts_.document.edit(localized(QStringLiteral("Performance Overlay")),
                              [](StudioSettings& s) { s.showPerformanceHUD = !s.showPerformanceHUD; });
      return;
    }
    default: return;
  }
}

void StudioCommands::openRecordingsFolder() {
  const QString folder = projectsFolder();
  // A folder that can't be made is opened all the same; the desktop says why.
  QDir().mkpath(folder);
  openFolder(folder);
}

void StudioCommands::openFolder(const QString& folder) {
  if (folder.isEmpty()) return;
  const QUrl url = QUrl::fromLocalFile(folder);
  // With the default opener, true means only that it was started. A failure found later is
  // reported by the callback set in the constructor, and one known at once is reported below, so
  // the two paths share the same log entry and alert.
  if (desktop_.openURL(url)) return;
  const OpenFailure failure = openFailure(url);
  logOpenFailure(failure);
  desktop_.alert({failure.message, failure.informativeText});
}

void StudioCommands::installStreamDeckPlugin() {
  // The qv:: is needed because this method's own name hides the free function. The folders are
  // asked for again on each install, so a Stream Deck program set up since the last try is found.
  // Without a plug-in the result carries no alert, which leads to the beep.
  const StreamDeckInstall result = qv::installStreamDeckPlugin(desktop_.pluginResource(), desktop_.streamDeckFolder());
  if (const auto alert = result.alert()) {
    desktop_.alert(*alert);
  } else {
    desktop_.beep();
  }
}

void StudioCommands::checkForUpdates() {
  // Tested here as well as in the menu's enabled state, since the settings pages call this method
  // directly.
  if (!updateFeedConfigured()) return;
  // Made on first use and kept, so later checks go through the same checker.
  if (!updates_) updates_ = new UpdateChecker(this);
  updates_->check(updateFeedURL(), appVersion(), [this](const UpdateCheckAlert& alert) {
    desktop_.alert({alert.message, alert.informativeText});
  });
}

}  // namespace qv
