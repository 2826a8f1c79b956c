// The settings window over a quiet engine on a private defaults file: which page
// it shows (stored, asked for while open, pressed in the sidebar), that a page's
// view starts over after a switch, the version line, and the pages' controls
// reading and writing the engine's settings.

#include "ControlPaint.h"
#include "StudioTestEngine.h"
#include "support/TestSupport.h"

#include "app/controls/LabeledField.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/settings/AutomationSettings.h"
#include "app/settings/GeneralSettings.h"
#include "app/settings/MarginDiagram.h"
#include "app/settings/RecordingSettings.h"
#include "app/settings/SettingsGroup.h"
#include "app/settings/SettingsPages.h"
#include "app/settings/SettingsSidebarRow.h"
#include "app/settings/SettingsWindow.h"
#include "app/settings/UpdatesSection.h"
#include "app/settings/VersionLineButton.h"
#include "app/settings/VirtualCameraSettings.h"
#include "model/AppLanguage.h"
#include "platform/InfoDictionary.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::StudioEngineHomeTest;

// Builds windows and single pages over the inherited engine and records the URLs they ask to open.
class SettingsWindowTest : public StudioEngineHomeTest {
 protected:
  // Takes the engine's own environment and replaces only the URL opener, so no browser or file
  // manager starts. The lambda holds this, so windows built from it must not outlive the fixture;
  // the tests keep them as locals.
  SettingsEnvironment environment() {
    SettingsEnvironment e = settingsEnvironmentOf(engine());
    e.openURL = [this](const QUrl& url) {
      opened_.push_back(url);
      return true;
    };
    return e;
  }
  // Returns a list rather than one row, so that no selection and a double selection both show up
  // in the count.
  std::vector<SettingsSidebarRow*> selectedRows(const SettingsWindow& window) {
    std::vector<SettingsSidebarRow*> selected;
    for (SettingsSidebarRow* row : window.rows())
      if (row->isSelected()) selected.push_back(row);
    return selected;
  }
  // Checks that the window's page, its title and the sidebar agree. An ASSERT here leaves only
  // this helper, and the calling test goes on.
  void expectShows(const SettingsWindow& window, SettingsPage page) {
    EXPECT_EQ(window.shownPage(), page);
    EXPECT_EQ(window.pageTitle()->text(), QString::fromUtf8(settingsPageLook(page).title));
    const auto selected = selectedRows(window);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0]->page(), page);
    EXPECT_TRUE(window.pageView());
  }
  std::vector<QUrl> opened_;
};

// The stored value must match exactly: "AI" falls back to recording like an unknown or absent
// value, while "ai" is a valid page in a later test.
TEST_F(SettingsWindowTest, OpensOnTheStoredPageAndRecordingOtherwise) {
  struct Case {
    std::optional<QString> stored;
    SettingsPage shown;
  };
  const Case cases[] = {
      {std::nullopt, SettingsPage::recording},       {QStringLiteral("AI"), SettingsPage::recording},
      {QStringLiteral("bogus"), SettingsPage::recording}, {QStringLiteral("streaming"), SettingsPage::streaming},
      {QStringLiteral("automation"), SettingsPage::automation}, {QStringLiteral("general"), SettingsPage::general},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(QStringLiteral("fresh")).toStdString());
    // The page is stored before the window is built, because the window picks its first page from
    // it.
    if (c.stored) UserDefaults::standard().setString(settingsPageKey, *c.stored);
    else UserDefaults::standard().remove(settingsPageKey);
    SettingsWindow window(environment());
    expectShows(window, c.shown);
    EXPECT_EQ(window.size(), QSize(720, 500));
    // The rows sit directly in the sidebar, so their parent's width is the sidebar's.
    EXPECT_EQ(window.rows().front()->parentWidget()->width(), SettingsWindow::sidebarWidth);
  }
}

// The visible text needs its "&" escaped, while the accessible name, which knows no mnemonics,
// must keep the plain title.
TEST_F(SettingsWindowTest, TheSidebarRowsShowTheirTitlesAsWrittenAndTakeNoMnemonic) {
  SettingsWindow window(environment());
  for (SettingsSidebarRow* row : window.rows()) {
    const QString title = QString::fromUtf8(settingsPageLook(row->page()).title);
    SCOPED_TRACE(title.toStdString());
    // "Shortcuts & Automation" and "Presets & Diagnostics" would both take Alt+Space.
    EXPECT_TRUE(QKeySequence::mnemonic(row->text()).isEmpty());
    EXPECT_EQ(row->accessibleName(), title);
  }
}

TEST_F(SettingsWindowTest, FollowsThePageStoredWhileOpenAndStoresARowsRawValue) {
  SettingsWindow window(environment());
  window.show();
  // Attached after construction, so the first page is not counted. The three switches below, to
  // ai, virtualCamera and general, make the count of 3.
  QSignalSpy shown(&window, &SettingsWindow::pageShown);
  // Another view asks for the AI page while the window is open.
  UserDefaults::standard().setString(settingsPageKey, QStringLiteral("ai"));
  // Nothing is awaited in between: storing the value switches the page before setString returns.
  expectShows(window, SettingsPage::ai);
  // A row's press stores its raw value, exactly.
  for (SettingsSidebarRow* row : window.rows()) {
    if (row->page() != SettingsPage::virtualCamera) continue;
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(60, 16));
  }
  // The raw value keeps its capital C; since pages are matched by exact case, another spelling
  // would not open this page again.
  EXPECT_EQ(UserDefaults::standard().string(settingsPageKey), std::optional<QString>(QStringLiteral("virtualCamera")));
  expectShows(window, SettingsPage::virtualCamera);
  // openOn stores, then shows.
  window.openOn(SettingsPage::general);
  expectShows(window, SettingsPage::general);
  EXPECT_EQ(shown.count(), 3);
  for (SettingsSidebarRow* row : window.rows())
    EXPECT_EQ(row->toolTip(), QString::fromUtf8(settingsPageLook(row->page()).subtitle));
}

TEST_F(SettingsWindowTest, APageStartsOverAfterASwitch) {
  UserDefaults::standard().setString(settingsPageKey, QStringLiteral("general"));
  SettingsWindow window(environment());
  auto* general = dynamic_cast<GeneralSettings*>(window.pageView());
  ASSERT_NE(general, nullptr);
  // The window is never shown, so isVisible would be false for every widget in it. isHidden
  // reports only whether the row itself was hidden, and so works without showing anything.
  EXPECT_TRUE(general->reopenRow()->isHidden());
  // A pick, also of the language in force, shows the reopen row and stores the choice.
  const int french = general->languageMenu()->findData(int(AppLanguage::french));
  general->languageMenu()->setCurrentIndex(french);
  // Qt sends activated only for a user's pick, not for setCurrentIndex, so the test emits it. The
  // page listens to this signal, which is how a pick of the language already in force counts too.
  emit general->languageMenu()->activated(french);
  EXPECT_FALSE(general->reopenRow()->isHidden());
  // The choice is stored as a list holding one language code.
  EXPECT_EQ(UserDefaults::standard().stringList(appLanguagesKey), std::optional<QStringList>(QStringList{"fr"}));
  // Going to another page and back builds a new view, so the old pointer must not be used after
  // this and the view is fetched again.
  window.openOn(SettingsPage::recording);
  window.openOn(SettingsPage::general);
  auto* again = dynamic_cast<GeneralSettings*>(window.pageView());
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->reopenRow()->isHidden()) << "the new view starts with the row hidden";
  // The system entry takes this desktop's wording; fifteen entries.
  EXPECT_EQ(again->languageMenu()->count(), 15);
  EXPECT_EQ(again->languageMenu()->itemText(0), QStringLiteral("Same as this computer"));
  const int system = 0;
  // Choosing the system entry removes the key instead of storing a value, so the app is back to
  // following the computer.
  emit again->languageMenu()->activated(system);
  EXPECT_FALSE(UserDefaults::standard().contains(appLanguagesKey));
}

TEST_F(SettingsWindowTest, ReopenNowSaysSoWhenTheStartFails) {
  UserDefaults::standard().setString(settingsPageKey, QStringLiteral("general"));
  // The flag is both what the relaunch reports and whether the failure text should stay hidden.
  for (const bool starts : {false, true}) {
    SCOPED_TRACE(starts ? "started" : "failed");
    SettingsEnvironment e = environment();
    // The lambda below takes this counter and the flag by reference; the window using it is
    // declared later in the same round and so is destroyed first.
    int asked = 0;
    e.relaunch = [&] {
      ++asked;
      return starts;
    };
    SettingsWindow window(e);
    auto* general = dynamic_cast<GeneralSettings*>(window.pageView());
    ASSERT_NE(general, nullptr);
    // The current choice doesn't matter here: any pick brings up the reopen row. Index 1 is the
    // first entry after the system one.
    emit general->languageMenu()->activated(1);
    general->reopenButton()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(general->reopenFailure()->isHidden(), starts);
  }
}

TEST_F(SettingsWindowTest, VersionLineAndUpdatesFollowInfoJson) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Info.json"));
  // commit is absent when the file names none, and a dirty build adds " +changes" to its text.
  // helpHasDescription follows it: the tooltip gets its introduction only along with a commit.
  // updatesEnabled needs a feed over https; no feed, or one over plain http, leaves the check
  // button off and the hint showing.
  struct Case {
    const char* name;
    const char* body;
    std::optional<QString> commit;
    bool helpHasDescription;
    bool updatesEnabled;
  };
  const Case cases[] = {
      {"no commit", R"({"QVShortVersion": "2.1", "QVBuildNumber": "57"})", std::nullopt, false, false},
      {"empty commit, dirty", R"({"QVShortVersion": "2.1", "QVBuildNumber": "57", "QVGitCommit": "", "QVGitDirty": true})",
       QStringLiteral(" +changes"), true, false},
      {"a feed over http", R"({"QVShortVersion": "2.1", "QVBuildNumber": "57", "QVUpdateFeedURL": "http://x/feed"})",
       std::nullopt, false, false},
      {"a feed over https", R"({"QVShortVersion": "2.1", "QVBuildNumber": "57", "QVUpdateFeedURL": "https://x/feed"})",
       std::nullopt, false, true},
  };
  UserDefaults::standard().setString(settingsPageKey, QStringLiteral("general"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.body);
    // Closed before the path is set, so that the whole text is on disk when it is read.
    file.close();
    // The path is the same in every round while the content differs, so setting it has to lead to
    // a fresh read. It comes before the window, whose version line is checked straight after
    // construction.
    setInfoDictionaryPath(path);
    SettingsWindow window(environment());
    const VersionLine& line = window.versionLine()->line();
    EXPECT_EQ(line.version, QStringLiteral("Version 2.1 (57)"));
    EXPECT_EQ(line.commit, c.commit);
    EXPECT_EQ(window.versionLine()->toolTip().startsWith(QStringLiteral("The version you're running. ")),
              c.helpHasDescription);
    auto* general = dynamic_cast<GeneralSettings*>(window.pageView());
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->updates()->versionText()->text(), QStringLiteral("Version 2.1 (57)"));
    EXPECT_EQ(general->updates()->checkButton()->isEnabled(), c.updatesEnabled);
    EXPECT_EQ(general->updates()->hint()->isHidden(), c.updatesEnabled);
  }
  // The path is shared by the whole process and its folder goes away with this test, so it is
  // reset for the tests that follow.
  setInfoDictionaryPath(QString());
}

TEST_F(SettingsWindowTest, TheVersionLineOpensTheAboutBoxWithTheBuildAsCredits) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Info.json"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"QVShortVersion": "2.1", "QVBuildNumber": "57", "QVGitCommit": "abc123", "QVGitBranch": "main"})");
  file.close();
  setInfoDictionaryPath(path);
  SettingsWindow window(environment());
  window.show();
  QTest::mouseClick(window.versionLine(), Qt::LeftButton);
  QMessageBox* about = nullptr;
  // The box is searched among the top-level widgets, and polled for because it need not be up as
  // soon as the click returns.
  ASSERT_TRUE(test::pollUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) about = box;
    return about != nullptr;
  }));
  EXPECT_TRUE(about->text().contains(QStringLiteral("Version 2.1 (57)")));
  // Commit and branch are joined as "abc123 on main".
  EXPECT_TRUE(about->text().contains(QStringLiteral("abc123 on main")));
  // Closed while the window still exists, so no box is left on screen for later tests that search
  // the top-level widgets.
  about->close();
  setInfoDictionaryPath(QString());
}

TEST_F(SettingsWindowTest, SavedToShowsTheHomeAsATildeAndOpensTheMadeFolder) {
  const QString home = QDir::homePath();
  // The desktop's user folders are read from the real config folder only: test
  // mode (of every test here) is off for this one, its config folder private.
  struct RealPaths {
    // Member initialisers run before the constructor's body, so this takes the old value before it
    // is overwritten.
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    explicit RealPaths(const QString& config) {
      QStandardPaths::setTestModeEnabled(false);
      qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    }
    // As a destructor it also runs when an ASSERT leaves the test early. A variable that was unset
    // comes back empty, which the XDG rules treat alike.
    ~RealPaths() {
      qputenv("XDG_CONFIG_HOME", savedConfig);
      QStandardPaths::setTestModeEnabled(true);
    }
  };
  const QString config = dir_.filePath(QStringLiteral("xdg-config"));
  QDir().mkpath(config);
  // It needs a name: a temporary would restore the old paths at the end of this line.
  const RealPaths paths(config);
  struct Case {
    const char* name;
    QString videos;
    QString title;
  };
  // A folder that merely contains the home's text stays whole.
  const QString elsewhere = dir_.filePath(QStringLiteral("mnt")) + home + QStringLiteral("/Videos");
  // With a home of /home/u the second folder ends in mnt/home/u/Videos. Replacing the home's text
  // anywhere would turn that into mnt~/Videos, so only a path that starts with the home may be
  // shortened.
  const Case cases[] = {
      {"inside the home", home + QStringLiteral("/Movies"), QStringLiteral("~/Movies/Quorvane")},
      {"outside the home", elsewhere, elsewhere + QStringLiteral("/Quorvane")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // This is the line in which a desktop names its videos folder. It is written before the page
    // is built, because the button's title is checked without any further refresh.
    dirs.write(QStringLiteral("XDG_VIDEOS_DIR=\"%1\"\n").arg(c.videos).toUtf8());
    dirs.close();
    opened_.clear();
    RecordingSettings page(environment());
    EXPECT_EQ(page.savedToButton()->text(), c.title);
    const QString folder = c.videos + QStringLiteral("/Quorvane");
    // Showing the page must not create the folder; only the click does, and it has to exist before
    // its URL is opened.
    EXPECT_FALSE(QFileInfo::exists(folder));
    page.savedToButton()->click();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(folder));
  }
}

TEST_F(SettingsWindowTest, RecordingChoicesWriteTheEngineSettings) {
  RecordingSettings page(environment());
  // The order counts below: index 0 is the resolution, index 1 the frame rate.
  const std::vector<SegmentedTrack*> tracks{page.resolutionChoice(), page.frameRateChoice()};
  EXPECT_EQ(tracks[0]->width(), 170);
  // Segments count from 0, so 1 is the second choice: 4K, stored as 2160 lines, and in the other
  // track 60 fps beside the 30 fps at 0.
  tracks[0]->segment(1)->click();
  EXPECT_EQ(engine().settings().quality, 2160);
  tracks[1]->segment(1)->click();
  EXPECT_EQ(engine().settings().fps, 60);
  EXPECT_EQ(tracks[0]->segment(1)->toolTip(),
            QStringLiteral("Record in 4K: sharpest, but bigger files and more work for your computer"));
  EXPECT_EQ(tracks[1]->segment(0)->text(), QStringLiteral("30 fps"));
  EXPECT_TRUE(page.formatGroup()->footerText().isEmpty());
}

TEST_F(SettingsWindowTest, MarginsStoreOncePerMoveFollowTheLinkAndResetInTwoStores) {
  VirtualCameraSettings page(environment());
  page.resize(600, 600);
  // Shown first so that the layout is done and the slider's track, used below to aim the mouse,
  // has its final place.
  page.show();
  // Each change of the engine's settings sends this signal once, so its count is the number of
  // stores.
  QSignalSpy stores(&engine(), &StudioEngine::settingsChanged);
  ASSERT_EQ(page.sliders().size(), 1u);
  EXPECT_TRUE(page.resetButton()->isHidden());
  // Linked: each move of the margin slider writes both margins in one store.
  SliderRow* margin = page.sliders()[0];
  const QRectF track = margin->sliderRect();
  // A quarter of the track gives about 0.05 and the centre about 0.1, so the full track covers 0
  // to 0.2. The tolerance of 0.01 allows for rounding to whole pixels.
  QTest::mousePress(margin, Qt::LeftButton, {}, QPointF(track.left() + track.width() / 4, track.center().y()).toPoint());
  EXPECT_EQ(stores.count(), 1);
  EXPECT_NEAR(engine().settings().virtualCameraMarginX, 0.05, 0.01);
  EXPECT_DOUBLE_EQ(engine().settings().virtualCameraMarginY, engine().settings().virtualCameraMarginX);
  // Released at a point other than the press, this counts as one more move and one more store.
  QTest::mouseRelease(margin, Qt::LeftButton, {}, track.center().toPoint());
  EXPECT_EQ(stores.count(), 2);
  EXPECT_NEAR(engine().settings().virtualCameraMarginX, 0.1, 0.01);
  EXPECT_DOUBLE_EQ(engine().settings().virtualCameraMarginY, engine().settings().virtualCameraMarginX);
  EXPECT_FALSE(page.resetButton()->isHidden());
  // 96 is the diagram's full width, so any margin must make the picture narrower.
  EXPECT_LT(page.diagram()->picture().width, 96);

  // Unlinked at 0.05 / 0.15, then linked again: both 0.05.
  page.linkSwitch()->click();
  ASSERT_EQ(page.sliders().size(), 2u);
  // Changing a copy of the current settings keeps the link off, as the switch has just set it.
  StudioSettings s = engine().settings();
  s.virtualCameraMarginX = 0.05;
  s.virtualCameraMarginY = 0.15;
  engine().setSettings(s);
  page.linkSwitch()->click();
  EXPECT_TRUE(engine().settings().virtualCameraMarginLinked);
  // Linking takes the horizontal margin for both: the vertical one drops from 0.15 to 0.05 and the
  // second slider goes away.
  EXPECT_DOUBLE_EQ(engine().settings().virtualCameraMarginY, 0.05);
  ASSERT_EQ(page.sliders().size(), 1u);
  EXPECT_EQ(page.sliders()[0]->accessibleValueText(), QStringLiteral("5%"));

  // Reset: two stores, the link kept, the button gone.
  stores.clear();
  // Listeners are told twice, so they must cope with the state between the two stores. The spy was
  // cleared because the steps above had stored as well.
  page.resetButton()->click();
  EXPECT_EQ(stores.count(), 2);
  EXPECT_EQ(engine().settings().virtualCameraMarginX, 0);
  EXPECT_EQ(engine().settings().virtualCameraMarginY, 0);
  EXPECT_TRUE(engine().settings().virtualCameraMarginLinked);
  EXPECT_TRUE(page.resetButton()->isHidden());

  // Safe centre without margins: the picture is the 4:3 area's width, centred.
  s = engine().settings();
  s.virtualCameraFit = VirtualCameraFit::center43;
  engine().setSettings(s);
  const Rect picture = page.diagram()->picture();
  // In the diagram of 96 by 54, a 4:3 area of full height is 54 × 4 / 3 = 72 wide. A 16:9 picture
  // of that width is 72 × 9 / 16 = 40.5 high, which leaves 13.5, or 6.75 above and below.
  EXPECT_DOUBLE_EQ(picture.width, 72);
  EXPECT_DOUBLE_EQ(picture.height, 40.5);
  EXPECT_DOUBLE_EQ(picture.y, (54 - 40.5) / 2);
  EXPECT_EQ(page.diagram()->size(), QSize(96, 54));
}

TEST_F(SettingsWindowTest, AutomationShowsTheClashAndTheChordsInThisDesktopsNames) {
  using S = SceneHotkeyModifier;
  struct Case {
    S scenes;
    LaserKey laser;
    bool clash;
  };
  // A clash means that scenes and laser use the same modifiers. Sharing only Control is no clash,
  // and a laser key that is off can't clash. The last case follows one with a clash, so it also
  // shows the warning going away again.
  const Case cases[] = {
      {S::controlShift, LaserKey::controlOption, false}, {S::controlOption, LaserKey::controlOption, true},
      {S::control, LaserKey::controlOption, false},      {S::optionCommand, LaserKey::optionCommand, true},
      {S::controlOption, LaserKey::off, false},
  };
  AutomationSettings page(environment());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(rawValue(c.scenes)) + " / " + std::string(rawValue(c.laser)));
    StudioSettings s = engine().settings();
    s.laserKey = c.laser;
    // The page already exists, so it has to follow a laser key that is changed from outside.
    engine().setSettings(s);
    // Looked up by value, so the test doesn't depend on the order of the menu's entries.
    const int index = page.chordMenu()->findData(int(c.scenes));
    // Only the signal is sent and the menu's current entry stays as it was, so the page has to use
    // the index it is given.
    emit page.chordMenu()->activated(index);
    EXPECT_EQ(engine().settings().sceneHotkeys, c.scenes);
    EXPECT_EQ(!page.clashWarning()->isHidden(), c.clash);
    // Keeps the label's text up to its first space and adds a plus: "Meta+Shift" becomes
    // "Meta+Shift+", and the row then reads "Meta+Shift+1 … Meta+Shift+9".
    const QString chord = sceneChordMenuLabel(c.scenes).section(QLatin1Char(' '), 0, 0) + QLatin1Char('+');
    EXPECT_EQ(page.shortcutKeys()[0]->text(), chord + QStringLiteral("1 … ") + chord + QStringLiteral("9"));
  }
  // The Control of the setting's name is shown as Meta on this desktop, so the enum names and the
  // visible chords differ on purpose.
  EXPECT_EQ(sceneChordMenuLabel(S::controlShift), QStringLiteral("Meta+Shift"));
  EXPECT_EQ(page.shortcutKeys()[1]->text(), QStringLiteral("Ctrl+Shift+R"));
  EXPECT_EQ(page.shortcutKeys()[6]->text(), QStringLiteral("Meta+Alt+S"));
  EXPECT_EQ(page.shortcutKeys()[7]->text(), QStringLiteral("Meta+Alt+Z"));
  EXPECT_EQ(refusedKeysText(2), QStringLiteral("2 of these are taken by another app. Try different keys."));
  // The focus fields hold commands and write the settings as typed.
  QTest::keyClicks(page.focusOnField()->field(), QStringLiteral("notify-send on"));
  // Read without Enter or a change of focus, so every key press must already have been stored.
  EXPECT_EQ(engine().settings().focusOnShortcut, QStringLiteral("notify-send on"));
  EXPECT_TRUE(page.focusOnField()->field()->placeholderText().startsWith(QStringLiteral("Command")));
  EXPECT_FALSE(page.installButton()->isEnabled()) << "no plug-in to install: disabled, saying why";
  EXPECT_EQ(page.installButton()->toolTip(),
            QStringLiteral("This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install."));
}

TEST_F(SettingsWindowTest, TheStreamDeckButtonRunsTheGivenInstaller) {
  SettingsEnvironment e = environment();
  int installs = 0;
  // Set before the page is built. Having an installer at all is what enables the button, which the
  // test above finds disabled without one.
  e.installStreamDeckPlugin = [&] { ++installs; };
  AutomationSettings page(e);
  ASSERT_TRUE(page.installButton()->isEnabled());
  page.installButton()->click();
  EXPECT_EQ(installs, 1);
}

}  // namespace
}  // namespace qv
