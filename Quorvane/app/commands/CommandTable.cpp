/*
 * Builds the File, Stage and Help menus as plain values from one CommandState; nothing here
 * carries out a command. Each call of commandTable makes the whole table afresh, so a changed
 * state shows up only in a newly built one. The menu functions put their entries together from
 * small helpers: item fills in the basics, toggle picks the title by state, and waiting disables
 * an entry and gives the reason.
 */
#include "app/commands/CommandTable.h"

#include "app/commands/StreamDeckInstall.h"
#include "app/shell/UpdateFeed.h"
#include "engine/DrawingTools.h"
#include "platform/Localization.h"

namespace qv {
namespace {

// Qt's ControlModifier is the Command key on macOS and Ctrl elsewhere; its MetaModifier is Control
// on macOS and the Windows or Super key elsewhere.
constexpr Qt::KeyboardModifiers commandShift = Qt::ControlModifier | Qt::ShiftModifier;

QKeySequence chord(Qt::KeyboardModifiers modifiers, Qt::Key key) { return QKeySequence(QKeyCombination(modifiers, key)); }

CommandItem item(Command command, const char* title, QKeySequence chord = {}, bool enabled = true) {
  CommandItem i;
  i.command = command;
  i.title = localized(QString::fromUtf8(title));
  i.chord = chord;
  i.enabled = enabled;
  return i;
}

// The item whose title names what pressing it does now.
CommandItem toggle(Command command, bool on, const char* onTitle, const char* offTitle, QKeySequence chord = {},
                   bool enabled = true) {
  // The title for "on" names the action that ends it, such as "Stop Recording" while recording; no
  // check mark is set.
  return item(command, on ? onTitle : offTitle, chord, enabled);
}

// An item that can't act here stays in its place, disabled, saying why.
CommandItem waiting(CommandItem item, bool ready, const QString& reason) {
  // A ready item passes through unchanged, so one that was already disabled stays disabled.
  if (ready) return item;
  item.enabled = false;
  item.toolTip = reason;
  return item;
}

bool shifted(const CommandState& s) {
  // Compared with exactly zero: a camera shift of 0.01 on one axis is enough to enable the reset.
  return s.cameraShift.x != 0 || s.cameraShift.y != 0 || s.screenShift.x != 0 || s.screenShift.y != 0;
}

CommandMenu fileMenu() {
  return {localized(QStringLiteral("File")),
          {
              item(Command::newProject, QV_TEXT("New Project…"), chord(Qt::ControlModifier, Qt::Key_N)),
              item(Command::openProject, QV_TEXT("Open Project…"), chord(Qt::ControlModifier, Qt::Key_O)),
              CommandItem::divider(),
              item(Command::saveProject, "Save Project", chord(Qt::ControlModifier, Qt::Key_S)),
              item(Command::saveProjectAs, QV_TEXT("Save Project As…"), chord(commandShift, Qt::Key_S)),
              CommandItem::divider(),
              item(Command::settings, QV_TEXT("Settings…"), QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Comma))),
              CommandItem::divider(),
              item(Command::quit, "Quit", chord(Qt::ControlModifier, Qt::Key_Q)),
          }};
}

CommandMenu stageMenu(const CommandState& s) {
  CommandMenu menu{localized(QStringLiteral("Stage")), {}};
  auto& items = menu.items;
  for (size_t i = 0; i < s.scenes.size(); ++i) {
    // Positions count from 1, so the first scene gets the digit 1. A tenth scene still gets its
    // entry, but with an empty chord.
    CommandItem scene = item(Command::scene, "", sceneChord(s.sceneHotkeys, int(i) + 1));
    // The title comes from the scene's name rather than a fixed text, so it replaces the empty one
    // given to item; the id tells scenes of the same name apart.
    scene.title = localizedName(s.scenes[i].name);
    scene.sceneID = s.scenes[i].id;
    items.push_back(std::move(scene));
  }
  items.push_back(item(Command::newScene, QV_TEXT("New Scene")));
  items.push_back(waiting(toggle(Command::laser, s.laserOn, QV_TEXT("Stop Laser Pointer"), QV_TEXT("Laser Pointer")),
                          s.hasDrawingWindow, noDrawingWindowReason()));
  // Without global overlays the entry is disabled, but unlike those made by waiting it carries no
  // tool tip.
  items.push_back(toggle(Command::watermarks, s.watermarksVisible, "Hide Watermarks", "Show Watermarks", {},
                         s.hasGlobalOverlays));
  items.push_back(item(Command::resetPositions, QV_TEXT("Reset Camera & Screen Positions"), {}, shifted(s)));
  items.push_back(CommandItem::divider());
  items.push_back(toggle(Command::recording, s.isRecording, QV_TEXT("Stop Recording"), QV_TEXT("Start Recording"),
                         chord(commandShift, Qt::Key_R)));
  // Enabled only during a recording; the title follows isPaused alone.
  items.push_back(toggle(Command::pause, s.isPaused, QV_TEXT("Resume Recording"), QV_TEXT("Pause Recording"),
                         chord(commandShift, Qt::Key_P), s.isRecording));
  items.push_back(toggle(Command::virtualCamera, s.virtualCameraOn, QV_TEXT("Turn Virtual Camera Off"),
                         QV_TEXT("Turn Virtual Camera On"), chord(commandShift, Qt::Key_V)));
  items.push_back(toggle(Command::streaming, s.isStreamActive, QV_TEXT("Stop Streaming"), QV_TEXT("Start Streaming"),
                         chord(commandShift, Qt::Key_L)));
  items.push_back(CommandItem::divider());
  // Shares its modifiers with the scene chords of controlOption, but those end in digits, so the
  // two can't collide.
  items.push_back(item(Command::spotlight, "Spotlight", chord(Qt::MetaModifier | Qt::AltModifier, Qt::Key_S)));
  items.push_back(waiting(toggle(Command::drawing, s.drawOn, QV_TEXT("Stop Drawing"), QV_TEXT("Draw on Screen"),
                                 chord(commandShift, Qt::Key_D)),
                          s.hasDrawingWindow, noDrawingWindowReason()));
  items.push_back(item(Command::teleprompter, QV_TEXT("Teleprompter Play/Pause"), chord(commandShift, Qt::Key_T)));
  items.push_back(toggle(Command::timer, s.timerRunning, QV_TEXT("Stop Timer"), QV_TEXT("Start Timer")));
  items.push_back(CommandItem::divider());
  CommandItem hud = item(Command::performanceOverlay, "Performance Overlay");
  // Set even when the overlay is off: false gives an unchecked toggle, while an empty value would
  // make this a plain entry.
  hud.checked = s.showPerformanceHUD;
  items.push_back(std::move(hud));
  return menu;
}

// The desktop keeps About and the update check in the help menu, after the
// application's own entries.
CommandMenu helpMenu(const CommandState& s) {
  // Made ahead of the list because item takes no tool tip.
  CommandItem about = item(Command::about, "About Quorvane");
  about.toolTip = localized(localizedFormat(QStringLiteral("Version %1$@"), {s.versionText}));
  return {localized(QStringLiteral("Help")),
          {
              waiting(item(Command::installStreamDeckPlugin, QV_TEXT("Install Stream Deck Plugin")), s.hasStreamDeckPlugin,
                      noStreamDeckPluginReason()),
              item(Command::showDiagnosticsFolder, QV_TEXT("Show Diagnostics Folder")),
              item(Command::openRecordingsFolder, QV_TEXT("Open Recordings Folder")),
              CommandItem::divider(),
              waiting(item(Command::checkForUpdates, "Check for Updates…"), s.updateFeedConfigured, noUpdateFeedReason()),
              std::move(about),
          }};
}

}  // namespace

QKeySequence sceneChord(SceneHotkeyModifier modifiers, int position) {
  // Only the digits 1 to 9 serve as scene keys; other positions get an empty sequence, which means
  // no chord.
  if (position < 1 || position > 9) return {};
  Qt::KeyboardModifiers held;
  // Without a default case, compilers can warn when a new modifier choice isn't handled; held
  // would then stay empty and the chord would be a bare digit.
  switch (modifiers) {
    case SceneHotkeyModifier::controlShift: held = Qt::MetaModifier | Qt::ShiftModifier; break;
    case SceneHotkeyModifier::controlOption: held = Qt::MetaModifier | Qt::AltModifier; break;
    case SceneHotkeyModifier::optionCommand: held = Qt::AltModifier | Qt::ControlModifier; break;
    case SceneHotkeyModifier::control: held = Qt::MetaModifier; break;
  }
  // Qt's digit keys have consecutive codes, so position 3 gives Key_0 + 3, which is Key_3.
  return chord(held, Qt::Key(Qt::Key_0 + position));
}

std::vector<CommandMenu> commandTable(const CommandState& state) {
  return {fileMenu(), stageMenu(state), helpMenu(state)};
}

}  // namespace qv
