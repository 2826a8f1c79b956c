/*
 * Builds the studio's menus on the menu bar of a bare main window, over a real engine that
 * captures nothing, and checks what the items show and do. Tests find an item by the title a user
 * would see, trigger it and then read the engine's state; changes made to the engine must in turn
 * show in the menus. Opening URLs, quitting, alerts and beeps go through callbacks that the
 * fixture fills with recorders, so a test can count them. commands() has to run before an item can
 * be looked up.
 */
#include "app/AppDelegate.h"
#include "app/commands/StudioCommands.h"

#include "support/QuietEngine.h"
#include "app/presenter/TeleprompterWindow.h"
#include "presenter/Teleprompter.h"
#include "engine/DrawingTools.h"
#include "engine/LinkHandler.h"
#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qv {
namespace {

// A real engine that captures nothing, with its menu bar on a main window.
class StudioCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Set before the engine is made, so that the settings it reads and stores stay in this test's
    // folder.
    UserDefaults::setStandardPath(dir_.filePath("defaults.conf"));
    engine_ = test::makeQuietEngine();
    window_ = std::make_unique<QMainWindow>();
  }
  void TearDown() override {
    // The window goes first because its menus work on the engine. Objects left to deleteLater()
    // are then deleted here, as no event loop is running to do it.
    window_.reset();
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Callbacks that the caller has set are kept; an empty one of these four gets a recorder. The
  // callbacks for the plug-in and the Stream Deck folder are passed on as they came.
  StudioCommands& commands(StudioCommands::Desktop desktop = {}) {
    if (!desktop.openURL) desktop.openURL = [this](const QUrl& url) {
      opened_.push_back(url);
      return true;
    };
    if (!desktop.quit) desktop.quit = [this] { ++quits_; };
    if (!desktop.alert) desktop.alert = [this](const StreamDeckInstall::Alert& a) {
      alerts_.push_back(a.message);
      informative_.push_back(a.informativeText);
    };
    if (!desktop.beep) desktop.beep = [this] { ++beeps_; };
    // No delete here: the commands belong to the menu bar and go with it when the window is
    // destroyed.
    return *new StudioCommands(studioCommandParts(*engine_), window_->menuBar(), std::move(desktop));
  }

  // Compares the raw text, without the mnemonic handling of action(), and gives null when no menu
  // has that title.
  QMenu* menu(const QString& title) const {
    for (QAction* a : window_->menuBar()->actions()) {
      if (a->menu() && a->text() == title) return a->menu();
    }
    return nullptr;
  }
  // The item of that menu that shows `title` (exactly), or null.
  QAction* action(const QString& menuTitle, const QString& title) const {
    QMenu* m = menu(menuTitle);
    if (!m) return nullptr;
    for (QAction* a : m->actions()) {
      if (shown(a->text()) == title) return a;
    }
    return nullptr;
  }
  // What a menu shows of an item's text: a single "&" marks a mnemonic and is
  // hidden (such a text shows as "<mnemonic>", never as its title), "&&" is one "&".
  static QString shown(QString text) {
    // An unescaped "Q&A" would show as QA with a mnemonic letter; returning a marker makes the
    // lookup by title fail instead of accepting it.
    if (!QKeySequence::mnemonic(text).isEmpty()) return QStringLiteral("<mnemonic>");
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
  }
  QAction* stage(const QString& title) const { return action(QStringLiteral("Stage"), title); }

  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
  std::unique_ptr<QMainWindow> window_;
  std::vector<QUrl> opened_;
  std::vector<QString> alerts_;
  std::vector<QString> informative_;
  int beeps_ = 0;
  int quits_ = 0;
};

TEST_F(StudioCommandsTest, MenuBarHoldsTheMenusInOrder) {
  commands();
  QStringList titles;
  for (QAction* a : window_->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"File", "Stage", "Help"}));
  ASSERT_TRUE(action("File", "Save Project As…"));
  EXPECT_EQ(action("File", "Save Project As…")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  ASSERT_TRUE(stage("Start Recording"));
  EXPECT_EQ(stage("Start Recording")->shortcut().toString(QKeySequence::NativeText), "Ctrl+Shift+R");
  ASSERT_TRUE(stage("Pause Recording"));
  // Nothing is being recorded, so the item is there but off.
  EXPECT_FALSE(stage("Pause Recording")->isEnabled());
  ASSERT_TRUE(action("Help", "Check for Updates…"));
  EXPECT_FALSE(action("Help", "Check for Updates…")->isEnabled());
}

TEST_F(StudioCommandsTest, ScenesFollowTheSettingsAndSwitchTheStage) {
  commands();
  const QUuid demo = engine_->document().addScene(QStringLiteral("Demo"));
  engine_->document().addScene(QStringLiteral("Close-up"));
  ASSERT_TRUE(stage("Demo"));
  ASSERT_TRUE(stage("Close-up"));
  const auto& scenes = engine_->settings().scenes;
  const auto at = std::find_if(scenes.begin(), scenes.end(), [](const StudioScene& s) { return s.name == "Close-up"; });
  ASSERT_NE(at, scenes.end());
  // The number is the scene's place in the settings counted from 1, so index 2 gives Meta+Shift+3.
  // The place is looked up because the engine may already hold scenes of its own.
  EXPECT_EQ(stage("Close-up")->shortcut().toString(QKeySequence::PortableText),
            QStringLiteral("Meta+Shift+%1").arg(at - scenes.begin() + 1));

  stage("Demo")->trigger();
  EXPECT_EQ(engine_->settings().activeSceneID, std::optional(demo));

  // New Scene rebuilds the menu from inside its own action.
  const size_t before = engine_->settings().scenes.size();
  stage("New Scene")->trigger();
  // Runs pending deletions now, so that an item dropped by the rebuild with deleteLater() is
  // really gone before the menu is read again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(engine_->settings().scenes.size(), before + 1);
  // The scenes are the first items of the menu, in the order of the settings.
  const QList<QAction*> items = menu("Stage")->actions();
  for (size_t i = 0; i < engine_->settings().scenes.size(); ++i)
    EXPECT_EQ(shown(items[qsizetype(i)]->text()), engine_->settings().scenes[i].name);

  // A change of settings with no scene added or removed must also give the items their new
  // shortcuts.
  StudioSettings s = engine_->settings();
  s.sceneHotkeys = SceneHotkeyModifier::optionCommand;
  engine_->setSettings(s);
  EXPECT_EQ(menu("Stage")->actions().front()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+1")));
}

// Menus read a single "&" as a mnemonic; scene names and our own titles show
// as written all the same.
TEST_F(StudioCommandsTest, TitlesWithAnAmpersandShowAsWritten) {
  commands();
  // The names have the sign in the middle, doubled, first and last. "R&&D" has to be escaped to
  // "R&&&&D" for both signs to show.
  for (const char* name : {"Q&A", "R&&D", "&Intro", "Outro &"}) engine_->document().addScene(QString::fromUtf8(name));
  for (const char* name : {"Q&A", "R&&D", "&Intro", "Outro &"}) EXPECT_TRUE(stage(QString::fromUtf8(name))) << name;
  EXPECT_TRUE(stage(QStringLiteral("Reset Camera & Screen Positions")));
  for (QAction* item : menu("Stage")->actions())
    EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty()) << item->text().toStdString();
}

TEST_F(StudioCommandsTest, QuitTakesTheApplicationsQuitPath) {
  commands();
  QAction* quit = action("File", "Quit");
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  // Ends in the recorder and not in the application, so the test process keeps running.
  quit->trigger();
  EXPECT_EQ(quits_, 1);
}

// Without a drawing window (a session that isn't X11) its items are off, saying why.
TEST_F(StudioCommandsTest, DrawingItemsWithoutTheDrawingWindowAreDisabledWithTheirReason) {
  commands();
  // The premise of this test: the quiet engine has no drawing overlay.
  ASSERT_EQ(engine_->drawing().overlay(), nullptr);
  for (const char* title : {"Laser Pointer", "Draw on Screen"}) {
    QAction* item = stage(QString::fromUtf8(title));
    ASSERT_TRUE(item) << title;
    EXPECT_FALSE(item->isEnabled()) << title;
    EXPECT_EQ(item->toolTip(), QStringLiteral("Drawing on screen needs an X11 session, and this desktop session isn't one."));
  }
  // QMenu doesn't show the tool tips of its items unless this is turned on, and without it the
  // reason would stay unseen.
  EXPECT_TRUE(menu("Stage")->toolTipsVisible());
}

// With its window the teleprompter's item plays and pauses it, showing it first.
TEST_F(StudioCommandsTest, TheTeleprompterItemPlaysAndPausesTheScript) {
  // The engine gets its teleprompter before the menus are built, so the item is enabled from the
  // start.
  engine_->setTeleprompter(studioTeleprompter(*engine_));
  commands();
  QAction* item = stage(QStringLiteral("Teleprompter Play/Pause"));
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_FALSE(item->toolTip().contains(QStringLiteral("isn't available"))) << item->toolTip().toStdString();
  item->trigger();
  EXPECT_TRUE(engine_->teleprompter()->isVisible());
  EXPECT_TRUE(engine_->teleprompter()->isScrolling());
  item->trigger();
  // The second trigger pauses the script but leaves the window open.
  EXPECT_TRUE(engine_->teleprompter()->isVisible());
  EXPECT_FALSE(engine_->teleprompter()->isScrolling());
  // The link verb does the same.
  engine_->links().handle(QStringLiteral("quorvane://prompter"));
  // Polled because the link may be acted on later than the call returns.
  EXPECT_TRUE(test::pollUntil([&] { return engine_->teleprompter()->isScrolling(); }));
}

TEST_F(StudioCommandsTest, ToggledItemsActAndRetitle) {
  commands();
  // Watermarks: disabled without every-scene overlays, then hide and show.
  ASSERT_TRUE(stage("Show Watermarks"));
  EXPECT_FALSE(stage("Show Watermarks")->isEnabled());
  // The true puts the overlay on every scene, which gives the item something to hide.
  engine_->document().addOverlay(StageOverlay(QStringLiteral("Logo"), OverlayKind::text), true);
  ASSERT_TRUE(stage("Hide Watermarks"));
  // The item is looked up by title each time, since the title changes with the state.
  stage("Hide Watermarks")->trigger();
  EXPECT_FALSE(engine_->document().watermarksVisible());
  ASSERT_TRUE(stage("Show Watermarks"));
  EXPECT_TRUE(stage("Show Watermarks")->isEnabled());

  // Reset: enabled by a moved camera, and puts it back.
  QAction* reset = stage("Reset Camera & Screen Positions");
  ASSERT_TRUE(reset);
  EXPECT_FALSE(reset->isEnabled());
  // The same QAction is held through the whole check, so updates have to change it in place and
  // not replace it.
  engine_->document().setShifts({0.1, 0}, {0, 0});
  EXPECT_TRUE(reset->isEnabled());
  reset->trigger();
  EXPECT_EQ(engine_->settings().cameraShiftX, 0);
  EXPECT_FALSE(reset->isEnabled());

  // Virtual camera: the switch's own handling runs, and refuses a camera that
  // isn't installed (nothing answers in a private runtime folder).
  {
    // The variable belongs to the whole process, so it is put back right after the trigger, before
    // the later checks run.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    stage("Turn Virtual Camera On")->trigger();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
  }
  EXPECT_FALSE(engine_->virtualCameraOn());
  EXPECT_TRUE(engine_->errorMessage());
  // The refusal leaves the title as it was, still offering to turn the camera on.
  EXPECT_TRUE(stage("Turn Virtual Camera On"));

  // Streaming: offers to stop while a stream connects or is live.
  for (const auto& [state, title] : {std::pair{StreamState::connecting(), "Stop Streaming"},
                                     std::pair{StreamState::live(), "Stop Streaming"},
                                     std::pair{StreamState::failed("gone"), "Start Streaming"}}) {
    // The state is fed in directly, so the test opens no stream. A failed one counts as ended and
    // offers to start again.
    engine_->streamStateChanged(state);
    EXPECT_TRUE(test::pollUntil([&] { return stage(title) != nullptr; })) << title;
  }

  // Performance overlay: a check mark bound to the setting.
  QAction* hud = stage("Performance Overlay");
  ASSERT_TRUE(hud);
  EXPECT_TRUE(hud->isCheckable());
  EXPECT_FALSE(hud->isChecked());
  // Triggering a checkable action flips its check mark; the setting has to follow, or the two
  // would disagree.
  hud->trigger();
  EXPECT_TRUE(engine_->settings().showPerformanceHUD);
  EXPECT_TRUE(hud->isChecked());
}

TEST_F(StudioCommandsTest, ProjectItemsAskTheEngineForTheirDialog) {
  commands();
  const struct {
    const char* title;
    ProjectDialog dialog;
  } cases[] = {{"New Project…", ProjectDialog::new_},
               {"Open Project…", ProjectDialog::open},
               {"Save Project As…", ProjectDialog::saveAs}};
  for (const auto& c : cases) {
    // Cleared for each item, so the dialog asked for by the one before can't satisfy the check.
    engine_->projects().setProjectDialog(std::nullopt);
    action("File", c.title)->trigger();
    EXPECT_EQ(engine_->projects().projectDialog(), std::optional(c.dialog)) << c.title;
  }
}

TEST_F(StudioCommandsTest, OpenRecordingsFolderMakesTheFolderAndOpensIt) {
  const QByteArray savedHome = qgetenv("HOME");
  // Set before projectsFolder() is called, so that the folder is worked out inside the temporary
  // one.
  qputenv("HOME", dir_.filePath("home").toLocal8Bit());
  const QString folder = projectsFolder();
  // Stops the test before the folder is created if it lies elsewhere.
  ASSERT_TRUE(folder.startsWith(dir_.path()));
  ASSERT_FALSE(QFileInfo::exists(folder));
  commands();
  action("Help", "Open Recordings Folder")->trigger();
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(opened_, std::vector<QUrl>{QUrl::fromLocalFile(folder)});
  qputenv("HOME", savedHome);
}

// A folder nothing could open (no xdg-open on this computer) is not a silent
// failure: the alert names it and what to install.
TEST_F(StudioCommandsTest, AFolderThatCantBeOpenedIsReported) {
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", dir_.filePath("home").toLocal8Bit());
  StudioCommands::Desktop desktop;
  // Reports failure after noting the URL, so the test can compare the alert with the folder that
  // was tried.
  desktop.openURL = [this](const QUrl& url) {
    opened_.push_back(url);
    return false;
  };
  commands(std::move(desktop));
  for (const char* item : {"Open Recordings Folder", "Show Diagnostics Folder"}) {
    // Emptied for each item, so the counts of 1 below belong to this trigger alone.
    alerts_.clear();
    opened_.clear();
    action("Help", QString::fromUtf8(item))->trigger();
    ASSERT_EQ(opened_.size(), 1u) << item;
    ASSERT_EQ(alerts_.size(), 1u) << item;
    EXPECT_EQ(alerts_.front(), QString::fromUtf8("Couldn't open “%1”").arg(opened_.front().toLocalFile())) << item;
  }
  qputenv("HOME", savedHome);
}

TEST_F(StudioCommandsTest, StreamDeckItemIsOffWithoutAPluginAndAlertsWithOne) {
  const QString support = dir_.filePath("opendeck");
  QString resource;
  StudioCommands::Desktop desktop;
  // Captures by reference, so the later assignment to `resource` also reaches the copies of
  // `desktop` handed to commands().
  desktop.pluginResource = [&resource] { return resource; };
  desktop.streamDeckFolder = [support] { return support; };
  {
    StudioCommands& without = commands(desktop);
    QAction* install = action("Help", "Install Stream Deck Plugin");
    ASSERT_TRUE(install);
    EXPECT_FALSE(without.hasStreamDeckPlugin());
    EXPECT_FALSE(install->isEnabled());
    EXPECT_EQ(install->toolTip(),
              QStringLiteral("This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install."));
    // trigger() on a disabled action does nothing, hence no beep and no alert.
    install->trigger();
    EXPECT_EQ(beeps_, 0);
    EXPECT_TRUE(alerts_.empty());
  }

  resource = dir_.filePath("digital.orvel.quorvane.sdPlugin");
  // An empty folder is enough to count as a plug-in here.
  ASSERT_TRUE(QDir().mkpath(resource));
  window_ = std::make_unique<QMainWindow>();  // the earlier commands go with the earlier menu bar
  commands(desktop);
  QAction* install = action("Help", "Install Stream Deck Plugin");
  ASSERT_TRUE(install);
  EXPECT_TRUE(install->isEnabled());
  EXPECT_EQ(install->toolTip(), install->text()) << "no reason: the item's own title";
  install->trigger();
  // The support folder doesn't exist yet, so the installer reports a missing program.
  EXPECT_EQ(alerts_, std::vector<QString>{"Stream Deck isn't installed"});
  EXPECT_EQ(informative_.back(), "Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.");

  // The same item works once the folder is there, without building the menus again, so the folder
  // is looked for when the item is triggered.
  ASSERT_TRUE(QDir().mkpath(support));
  install->trigger();
  EXPECT_EQ(alerts_.back(), "Stream Deck plugin installed");
  EXPECT_TRUE(QFileInfo(support + "/plugins/digital.orvel.quorvane.sdPlugin").isDir());
  EXPECT_EQ(beeps_, 0);
}

}  // namespace
}  // namespace qv
