/*
 * Checks the menu table as a pure function of a CommandState: a test fills in a state, calls
 * commandTable and compares the menus that come back, with no window or engine involved. For
 * whole-menu checks, menuTitled picks a menu by title and rows reduces it to plain Row values
 * without dividers, which are compared as one ordered list. The Stage menu is described once in
 * its idle form, and each case lists only what differs from it. Scene identities, check marks,
 * dividers and hover help are left out of Row, so separate tests read them from the items
 * directly.
 */
#include "app/commands/CommandTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace qv {
namespace {

// What a reader of the menu sees of one item.
struct Row {
  Command command;
  QString title;
  QString chord;  // portable text; "" for none
  bool enabled = true;
  // Lets whole vectors of rows be compared in one expectation, where a wrong order or a missing
  // row fails just like a wrong title.
  friend bool operator==(const Row&, const Row&) = default;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as Row. Without it, a failed comparison would print the rows as raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
  *os << "{" << int(row.command) << ", \"" << row.title.toStdString() << "\", \"" << row.chord.toStdString()
      << "\", " << (row.enabled ? "enabled" : "disabled") << "}";
}

std::vector<Row> rows(const CommandMenu& menu) {
  std::vector<Row> out;
  for (const CommandItem& item : menu.items) {
    // Dividers have their own test, so the expected row lists don't have to place them.
    if (item.command == Command::divider) continue;
    // The portable form keeps the expected strings independent of the platform's way of writing
    // keys.
    out.push_back({item.command, item.title, item.chord.toString(QKeySequence::PortableText), item.enabled});
  }
  return out;
}

// Returns a copy, so callers may pass a temporary table and keep the menu. An unknown title
// records a failure and gives an empty menu instead of ending the test.
CommandMenu menuTitled(const std::vector<CommandMenu>& table, const QString& title) {
  for (const CommandMenu& menu : table) {
    if (menu.title == title) return menu;
  }
  ADD_FAILURE() << "no menu " << title.toStdString();
  return {};
}

std::vector<CommandState::Scene> scenesNamed(int count) {
  std::vector<CommandState::Scene> scenes;
  // Numbering starts at 1, as in the scene chords. Each scene gets a fresh identifier, so two
  // scenes can't be confused when identities are compared.
  for (int i = 1; i <= count; ++i) scenes.push_back({QUuid::createUuid(), QStringLiteral("Scene %1").arg(i)});
  return scenes;
}

// A state in which the drawing window and the Stream Deck plug-in exist.
CommandState withLaterWork() {
  CommandState state;
  // With either flag off, some items are disabled and would differ from the idle rows below.
  state.hasDrawingWindow = state.hasStreamDeckPlugin = true;
  return state;
}

// The Stage menu's fixed items of an idle engine with nothing to reset and no
// every-scene overlays.
std::vector<Row> idleStageRows() {
  // The order is part of the expectation. Scene rows aren't included, because each case puts its
  // own in front.
  return {
      {Command::newScene, "New Scene", "", true},
      {Command::laser, "Laser Pointer", "", true},
      {Command::watermarks, "Show Watermarks", "", false},
      {Command::resetPositions, "Reset Camera & Screen Positions", "", false},
      {Command::recording, "Start Recording", "Ctrl+Shift+R", true},
      {Command::pause, "Pause Recording", "Ctrl+Shift+P", false},
      {Command::virtualCamera, "Turn Virtual Camera On", "Ctrl+Shift+V", true},
      {Command::streaming, "Start Streaming", "Ctrl+Shift+L", true},
      {Command::spotlight, "Spotlight", "Meta+Alt+S", true},
      {Command::drawing, "Draw on Screen", "Ctrl+Shift+D", true},
      {Command::teleprompter, "Teleprompter Play/Pause", "Ctrl+Shift+T", true},
      {Command::timer, "Start Timer", "", true},
      {Command::performanceOverlay, "Performance Overlay", "", true},
  };
}

// One state of the Stage menu, described by how it differs from the idle one.
struct StageCase {
  const char* name;
  // Applied to a fresh state from withLaterWork, so no case inherits flags from the one before.
  std::function<void(CommandState&)> set;
  std::vector<Row> sceneRows;                // expected before "New Scene"
  // Holds no chord: an item keeps its shortcut whatever its state, so "Stop Recording" still
  // expects Ctrl+Shift+R.
  std::map<Command, std::pair<QString, bool>> changed;  // title and enabled that differ from idle
};

TEST(CommandTable, StageMenuFollowsTheEngineState) {
  // Shared by the case and its expected rows, and captured by reference below, so it must outlive
  // the case table.
  const std::vector<CommandState::Scene> ten = scenesNamed(10);
  std::vector<Row> tenRows;
  for (int i = 0; i < 10; ++i) {
    // Only the digits 1 to 9 make chords. Index 8 gives Meta+Shift+9, while index 9, the tenth
    // scene, stays in the menu without a shortcut.
    tenRows.push_back({Command::scene, ten[size_t(i)].name, i < 9 ? QStringLiteral("Meta+Shift+%1").arg(i + 1) : "",
                       true});
  }
  // The shift cases pin down an exact comparison with zero. Any of the four coordinates enables
  // the reset item, and even 1e-9 counts as moved, but -0.0 equals 0.0 and leaves it disabled. The
  // overlay cases separate having overlays, which enables the item, from showing them, which
  // decides between "Hide" and "Show".
  const StageCase cases[] = {
      {"idle, no scenes", [](CommandState&) {}, {}, {}},
      {"recording",
       [](CommandState& s) { s.isRecording = true; },
       {},
       {{Command::recording, {"Stop Recording", true}}, {Command::pause, {"Pause Recording", true}}}},
      {"recording and paused",
       [](CommandState& s) { s.isRecording = s.isPaused = true; },
       {},
       {{Command::recording, {"Stop Recording", true}}, {Command::pause, {"Resume Recording", true}}}},
      {"ten scenes", [&ten](CommandState& s) { s.scenes = ten; }, tenRows, {}},
      {"every-scene overlays shown",
       [](CommandState& s) { s.hasGlobalOverlays = s.watermarksVisible = true; },
       {},
       {{Command::watermarks, {"Hide Watermarks", true}}}},
      {"every-scene overlays all hidden",
       [](CommandState& s) { s.hasGlobalOverlays = true; },
       {},
       {{Command::watermarks, {"Show Watermarks", true}}}},
      {"camera moved sideways",
       [](CommandState& s) { s.cameraShift.x = 0.1; },
       {},
       {{Command::resetPositions, {"Reset Camera & Screen Positions", true}}}},
      {"camera moved up",
       [](CommandState& s) { s.cameraShift.y = -0.02; },
       {},
       {{Command::resetPositions, {"Reset Camera & Screen Positions", true}}}},
      {"screen moved sideways",
       [](CommandState& s) { s.screenShift.x = 1e-9; },
       {},
       {{Command::resetPositions, {"Reset Camera & Screen Positions", true}}}},
      {"screen moved down",
       [](CommandState& s) { s.screenShift.y = 0.3; },
       {},
       {{Command::resetPositions, {"Reset Camera & Screen Positions", true}}}},
      {"shifts at negative zero",
       [](CommandState& s) { s.cameraShift = {-0.0, -0.0}; },
       {},
       {}},
      {"everything on",
       [](CommandState& s) {
         // Recording isn't set here, so despite the case's name both recording rows keep their
         // idle titles and Pause stays disabled.
         s.laserOn = s.virtualCameraOn = s.isStreamActive = s.drawOn = s.timerRunning = true;
       },
       {},
       {{Command::laser, {"Stop Laser Pointer", true}},
        {Command::virtualCamera, {"Turn Virtual Camera Off", true}},
        {Command::streaming, {"Stop Streaming", true}},
        {Command::drawing, {"Stop Drawing", true}},
        {Command::timer, {"Stop Timer", true}}}},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    CommandState state = withLaterWork();
    c.set(state);
    std::vector<Row> expected = c.sceneRows;
    for (Row row : idleStageRows()) {
      // Rows without an entry keep their idle title and enabled flag, so a state that disturbs an
      // unrelated item fails too.
      if (const auto it = c.changed.find(row.command); it != c.changed.end()) {
        row.title = it->second.first;
        row.enabled = it->second.second;
      }
      expected.push_back(row);
    }
    EXPECT_EQ(rows(menuTitled(commandTable(state), "Stage")), expected);
  }
}

TEST(CommandTable, SceneItemsCarryTheirSceneAndTheChosenChord) {
  CommandState state;
  state.scenes = scenesNamed(2);
  // The setting's names map to Qt's key names: control becomes Meta, option becomes Alt and
  // command becomes Ctrl. So optionCommand with scene 1 gives Ctrl+Alt+1.
  const struct {
    SceneHotkeyModifier modifiers;
    QKeySequence first;
  } chords[] = {
      {SceneHotkeyModifier::controlShift, QKeySequence(QStringLiteral("Meta+Shift+1"))},
      {SceneHotkeyModifier::controlOption, QKeySequence(QStringLiteral("Meta+Alt+1"))},
      {SceneHotkeyModifier::optionCommand, QKeySequence(QStringLiteral("Ctrl+Alt+1"))},
      {SceneHotkeyModifier::control, QKeySequence(QStringLiteral("Meta+1"))},
  };
  for (const auto& c : chords) {
    // Only the modifier choice changes between rounds; the two scenes and their identifiers stay
    // the same.
    state.sceneHotkeys = c.modifiers;
    const CommandMenu stage = menuTitled(commandTable(state), "Stage");
    // Scenes come first in the Stage menu, so the unfiltered items 0 and 1 are scenes 1 and 2.
    EXPECT_EQ(stage.items[0].chord, c.first);
    // The identifier ties an item to its scene, which a title alone couldn't do if two scenes
    // shared a name.
    EXPECT_EQ(stage.items[0].sceneID, state.scenes[0].id);
    EXPECT_EQ(stage.items[1].sceneID, state.scenes[1].id);
    // Ties the menu to sceneChord, whose numbers start at 1: the item at index 1 takes number 2.
    EXPECT_EQ(stage.items[1].chord, sceneChord(c.modifiers, 2));
  }
  EXPECT_EQ(sceneChord(SceneHotkeyModifier::optionCommand, 1).toString(QKeySequence::PortableText),
            QStringLiteral("Ctrl+Alt+1"));
  // Numbers just outside 1 to 9 give an empty sequence, not a wrapped or two-digit key.
  EXPECT_TRUE(sceneChord(SceneHotkeyModifier::control, 0).isEmpty());
  EXPECT_TRUE(sceneChord(SceneHotkeyModifier::control, 10).isEmpty());
}

TEST(CommandTable, PerformanceOverlayIsACheckMarkOfTheSetting) {
  for (const bool on : {false, true}) {
    CommandState state;
    state.showPerformanceHUD = on;
    const CommandMenu stage = menuTitled(commandTable(state), "Stage");
    EXPECT_EQ(stage.items.back().command, Command::performanceOverlay);
    // The mark is optional, so false has to mean a check mark that is off, which differs from an
    // item that has no mark at all.
    EXPECT_EQ(stage.items.back().checked, std::optional(on));
  }
}

TEST(CommandTable, DividersSplitTheStageMenuIntoItsGroups) {
  CommandState state;
  // One scene is enough to show that no divider stands between the scenes and "New Scene".
  state.scenes = scenesNamed(1);
  std::vector<Command> before;
  const CommandMenu stage = menuTitled(commandTable(state), "Stage");
  for (const CommandItem& item : stage.items) {
    if (item.command == Command::divider) {
      // A divider may not open the menu, as nothing would stand above it to separate.
      EXPECT_FALSE(before.empty());
      before.push_back(Command::divider);
    } else {
      before.push_back(item.command);
    }
  }
  // Three dividers make four groups: scenes and layout, output, live tools, and the performance
  // overlay alone.
  const std::vector<Command> expected = {
      Command::scene,     Command::newScene,    Command::laser,        Command::watermarks,
      Command::resetPositions, Command::divider, Command::recording,   Command::pause,
      Command::virtualCamera,  Command::streaming, Command::divider,   Command::spotlight,
      Command::drawing,   Command::teleprompter, Command::timer,       Command::divider,
      Command::performanceOverlay};
  EXPECT_EQ(before, expected);
}

TEST(CommandTable, FileAndHelpMenus) {
  // The feed flag may change a single row, "Check for Updates…", which stays listed but is
  // disabled without a feed. The other rows must be equal in both rounds.
  for (const bool feed : {false, true}) {
    SCOPED_TRACE(feed ? "update feed configured" : "no update feed");
    CommandState state = withLaterWork();
    state.updateFeedConfigured = feed;
    state.versionText = QStringLiteral("1.4 (212)");
    const std::vector<CommandMenu> table = commandTable(state);
    // Stops before the fixed indices below could read past the end of a shorter table.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].title, "File");
    EXPECT_EQ(table[1].title, "Stage");
    EXPECT_EQ(table[2].title, "Help");
    EXPECT_EQ(rows(table[0]), (std::vector<Row>{
                                  {Command::newProject, "New Project…", "Ctrl+N", true},
                                  {Command::openProject, "Open Project…", "Ctrl+O", true},
                                  {Command::saveProject, "Save Project", "Ctrl+S", true},
                                  {Command::saveProjectAs, "Save Project As…", "Ctrl+Shift+S", true},
                                  {Command::settings, "Settings…", "Ctrl+,", true},
                                  {Command::quit, "Quit", "Ctrl+Q", true},
                              }));
    EXPECT_EQ(rows(table[2]), (std::vector<Row>{
                                  {Command::installStreamDeckPlugin, "Install Stream Deck Plugin", "", true},
                                  {Command::showDiagnosticsFolder, "Show Diagnostics Folder", "", true},
                                  {Command::openRecordingsFolder, "Open Recordings Folder", "", true},
                                  {Command::checkForUpdates, "Check for Updates…", "", feed},
                                  {Command::about, "About Quorvane", "", true},
                              }));
    // The version is shown only as the hover help of the last Help item; its title stays the same.
    EXPECT_EQ(table[2].items.back().toolTip, QStringLiteral("Version 1.4 (212)"));
  }
}

// Items that can't work in this build or session stay in their menus, disabled,
// and say why in their hover help; the teleprompter's item never waits.
TEST(CommandTable, ItemsThatCantWorkHereAreDisabledAndSayWhy) {
  // Pairs an item with the one change of state that makes it usable and the sentence shown until
  // then.
  struct Case {
    Command command;
    const char* menu;
    std::function<void(CommandState&)> bringIt;
    const char* reason;
  };
  const Case cases[] = {
      {Command::laser, "Stage", [](CommandState& s) { s.hasDrawingWindow = true; },
       "Drawing on screen needs an X11 session, and this desktop session isn't one."},
      {Command::drawing, "Stage", [](CommandState& s) { s.hasDrawingWindow = true; },
       "Drawing on screen needs an X11 session, and this desktop session isn't one."},
      {Command::installStreamDeckPlugin, "Help", [](CommandState& s) { s.hasStreamDeckPlugin = true; },
       "This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install."},
      {Command::checkForUpdates, "Help", [](CommandState& s) { s.updateFeedConfigured = true; },
       "This build isn't connected to the update server."},
  };
  // Builds the table anew on each call, so the result reflects the state as it is at that moment.
  // It returns a copy because the table is a temporary; a missing item records a failure and
  // yields an empty one.
  const auto find = [](const CommandState& state, Command command, const char* menu) {
    for (const CommandItem& item : menuTitled(commandTable(state), menu).items)
      if (item.command == command) return item;
    ADD_FAILURE() << "no item " << int(command);
    return CommandItem{};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // A plain state, not withLaterWork, since the missing abilities are the subject here.
    CommandState state;
    const CommandItem waiting = find(state, c.command, c.menu);
    EXPECT_FALSE(waiting.enabled);
    EXPECT_EQ(waiting.toolTip, QString::fromUtf8(c.reason));
    // Changes just the one flag, which shows that it alone enables the item. The reason must then
    // vanish too, or a working item would still claim it can't be used.
    c.bringIt(state);
    const CommandItem ready = find(state, c.command, c.menu);
    EXPECT_TRUE(ready.enabled);
    EXPECT_TRUE(ready.toolTip.isEmpty());
  }
  // The same plain state that disables the four items above leaves this one enabled and without a
  // reason.
  const CommandItem prompter = find(CommandState{}, Command::teleprompter, "Stage");
  EXPECT_TRUE(prompter.enabled);
  EXPECT_TRUE(prompter.toolTip.isEmpty());
}

TEST(CommandTable, ChordsShowTheDesktopsKeyNames) {
  const std::map<Command, QString> shown = {{Command::recording, "Ctrl+Shift+R"}, {Command::spotlight, "Meta+Alt+S"}};
  // Counts the matches, because the loop would pass without checking anything if neither command
  // were in the menu.
  int seen = 0;
  const CommandMenu stage = menuTitled(commandTable(CommandState{}), "Stage");
  for (const CommandItem& item : stage.items) {
    if (const auto it = shown.find(item.command); it != shown.end()) {
      // Uses the native form, the one a user reads in the menu, where the other tests compare
      // portable text.
      EXPECT_EQ(item.chord.toString(QKeySequence::NativeText), it->second);
      ++seen;
    }
  }
  EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace qv
