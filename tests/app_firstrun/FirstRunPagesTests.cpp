// The setup and the settings pages of this round in process, over a quiet
// engine in a private home: the setup and the Permissions page on a probe the
// test sets; the preset library and the Presets page on real files (the Trash
// on disk); the vocabulary page on the stored record; the news bell and list
// over a service fed by a fake backend.

#include "engine/PrivateHome.h"
#include "support/FakeHttpServer.h"
#include "support/QuietEngine.h"
#include "support/TestSupport.h"

#include "app/controls/ColorWell.h"
#include "app/inspector/InspectorView.h"
#include "app/controls/LabeledField.h"
#include "app/settings/NewsButton.h"
#include "app/settings/NewsList.h"
#include "app/settings/NewsService.h"
#include "app/settings/OnboardingView.h"
#include "app/settings/PermissionLine.h"
#include "app/settings/PermissionSettings.h"
#include "app/settings/PresetLibrary.h"
#include "app/settings/PresetSettings.h"
#include "app/settings/StepRow.h"
#include "app/settings/TranscriptionSettings.h"
#include "app/controls/SectionLabel.h"
#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "platform/Color.h"
#include "platform/InfoDictionary.h"
#include "platform/Trash.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include <unistd.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Status = CaptureAuthorizationStatus;

// What the test's probe answers: set by the test, read on the views' worker thread.
class Granted {
 public:
  // Swaps the whole state under the lock, so a probe running at that moment copies either the old
  // state or the new one, not a mix. Tests assign again in mid-run to play a user who changes a
  // permission.
  Granted& operator=(const PermissionState& state) {
    const std::lock_guard<std::mutex> hold(lock_);
    state_ = state;
    return *this;
  }
  // Called through the views' permission probe. It hands out a copy and notes the calling thread,
  // which lets a test prove that the probe stayed off the main thread.
  PermissionState read() const {
    const std::lock_guard<std::mutex> hold(lock_);
    readOn_ = std::this_thread::get_id();
    return state_;
  }
  // The thread of the last read.
  std::thread::id readOn() const {
    // Ask only after a read has ended: before the first one this is the default id, which equals
    // no running thread's id, so a "not the main thread" check would pass without proving
    // anything.
    const std::lock_guard<std::mutex> hold(lock_);
    return readOn_;
  }

 private:
  // Mutable, like the thread id below, because read() is const and still has to lock and to note
  // its caller.
  mutable std::mutex lock_;
  PermissionState state_;
  mutable std::thread::id readOn_;
};

// Until the read asked for last has been shown.
template <typename View>
bool settled(const View& view) {
  // Only waits and starts no read itself. It gives false after ten seconds, so callers assert on
  // it before they look at what the view shows. It fits both the setup and the Permissions page,
  // since it needs nothing but isReading().
  return test::pollUntil([&] { return !view.isReading(); }, 10s);
}

// Gives each test its own temporary folder with a private home and a defaults file in it, an
// engine made on first use, a probe the test can set and a list of the URLs that would have been
// opened.
class FirstRunPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test goes on without its own
    // folder.
    ASSERT_TRUE(dir_.isValid());
    home_ = std::make_unique<test::PrivateHome>(dir_.filePath(QStringLiteral("home")));
    // Set before the test body creates an engine or a page, so that what they store lands in this
    // test's folder and the next test starts with a fresh file.
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
  }
  void TearDown() override {
    // The engine goes first, while the home it was made in is still there; the home goes last.
    engine_.reset();
    // NewsViews points this at a file in the temporary folder. It is set through a free function,
    // so it would outlast the fixture if it were not reset here.
    setInfoDictionaryPath(QString());
    home_.reset();
  }
  StudioEngine& engine() {
    // Made on first use, after SetUp has put the home and the defaults in place, and then kept, so
    // every later call in the test sees the same settings and error message. Tests that need no
    // engine don't create one.
    if (!engine_) engine_ = test::makeQuietEngine();
    return *engine_;
  }
  // The engine's own environment with two entries replaced: the permission probe and the opener of
  // URLs. It creates the engine if there is none yet. The lambdas hold this fixture, so a page
  // built on the result must not outlive the test.
  SettingsEnvironment environment() {
    SettingsEnvironment e = settingsEnvironmentOf(engine());
    e.permissions = [this] { return permissions_.read(); };
    e.openURL = [this](const QUrl& url) {
      // Noted instead of opened, and reported as a success, so no browser or file manager starts
      // during a test.
      opened_ << url;
      return true;
    };
    return e;
  }

  // Declared first and so destroyed last: the home and the engine below live inside this folder.
  QTemporaryDir dir_;
  std::unique_ptr<test::PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
  Granted permissions_;
  QList<QUrl> opened_;
};

// ---- the setup ---------------------------------------------------------------------

TEST_F(FirstRunPages, TheSetupCountsTheRequiredStepsAndHighlightsTheNextOne) {
  // The wiring and the presented binding refer to these locals, so they are declared before the
  // setup and outlive it.
  bool extension = false;
  bool presented = true;
  OnboardingView::Wiring wiring;
  wiring.permissions = [this] { return permissions_.read(); };
  wiring.extensionReady = [&] { return extension; };
  // The first argument is a getter and setter pair on presented. The setup closes itself through
  // the setter, which is what the test looks at in the end.
  OnboardingView setup({[&] { return presented; }, [&](const bool& v) { presented = v; }}, wiring);
  setup.resize(1384, 800);
  setup.show();

  struct Row {
    const char* name;
    PermissionState permissions;
    bool extension;
    int count;
    int highlighted;  // -1: none
    const char* finish;
  };
  const PermissionState all{true, Status::authorized, Status::authorized, true};
  // The count covers three required steps: screen, camera with microphone, and the extension. The
  // fourth permission belongs to the optional step and adds nothing. In the last row the
  // microphone alone is allowed, which does not finish the shared step, so the count stays 0
  // although the optional step is done.
  const std::vector<Row> rows = {
      {"nothing", {false, Status::denied, Status::denied, false}, false, 0, -1, "Skip for now"},
      {"screen, camera and microphone", {true, Status::authorized, Status::authorized, false}, false, 2, 2, "Continue"},
      {"everything", all, true, 3, -1, "Continue"},
      {"everything but the optional step", {true, Status::authorized, Status::authorized, false}, true, 3, -1, "Continue"},
      {"only the optional step", {false, Status::denied, Status::authorized, true}, false, 0, -1, "Skip for now"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    permissions_ = row.permissions;
    extension = row.extension;
    // Asks for a read at once; settled() then waits for its result, so the checks below see this
    // row and not the one before.
    setup.recheck();
    ASSERT_TRUE(settled(setup));
    EXPECT_NE(permissions_.readOn(), std::this_thread::get_id()) << "the probe ran on the main thread";
    EXPECT_EQ(setup.doneCount(), row.count);
    // Out of three although there are four steps, because the optional one is left out of the
    // total.
    EXPECT_EQ(setup.progressText(), QString::fromUtf8("Set up · %1 of 3 done").arg(row.count));
    // Holds for each step whether or not it should be highlighted. With a row value of 2 only the
    // third step may be both highlighted and unfinished; with -1 no step may.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(setup.step(i)->highlighted() && !setup.step(i)->done(), i == row.highlighted) << i;
    EXPECT_EQ(setup.finishButton()->text(), QString::fromLatin1(row.finish));
    EXPECT_EQ(setup.step(3)->isOptional(), true);
    EXPECT_EQ(setup.note()->text(), row.permissions.screen
                                        ? QStringLiteral("Recording works now. The virtual camera needs step 3.")
                                        : QStringLiteral("If the screen can't be read, Quorvane needs an X11 session."));
  }

  // A change shows within a second or so, without anyone asking.
  permissions_ = {false, Status::denied, Status::denied, false};
  extension = false;
  // Settles on zero finished steps first. No recheck() follows the next assignment, so the count
  // of 1 can only come from a check the view started by itself.
  setup.recheck();
  ASSERT_TRUE(settled(setup));
  permissions_ = {true, Status::denied, Status::denied, false};
  // The short limit is part of the test: a view that looked again only every few seconds would
  // fail here.
  ASSERT_TRUE(test::pollUntil([&] { return setup.doneCount() == 1; }, 1500ms));
  EXPECT_EQ(setup.finishButton()->text(), QStringLiteral("Continue"));

  // "Allow" where nothing can be granted says what to change, once it has checked again.
  setup.step(1)->button()->click();
  ASSERT_TRUE(settled(setup));
  // Camera and microphone are both denied at this point, so the guidance of their shared step has
  // to cover both: the group for the camera, the sound server for the microphone.
  EXPECT_TRUE(setup.step(1)->guidance().contains(QStringLiteral("video group")));
  EXPECT_TRUE(setup.step(1)->guidance().contains(QStringLiteral("PulseAudio or PipeWire")));

  // Return closes it wherever the focus is.
  setup.step(0)->setFocus();
  // Sent to the Quit button on purpose: Return there has to finish the setup through the setter,
  // not just press the button that received the key.
  QTest::keyClick(setup.quitButton(), Qt::Key_Return);
  EXPECT_FALSE(presented);
}

TEST_F(FirstRunPages, QuitInTheSetupTakesTheQuitPathAndKeepsItOpen) {
  bool presented = true;
  // A counter and not a flag, so a click that ran the quit path twice would fail too.
  int quits = 0;
  OnboardingView::Wiring wiring;
  wiring.permissions = [this] { return permissions_.read(); };
  wiring.quit = [&] { ++quits; };
  OnboardingView setup({[&] { return presented; }, [&](const bool& v) { presented = v; }}, wiring);
  setup.quitButton()->click();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(presented);
}

// ---- permissions page -------------------------------------------------------------

TEST_F(FirstRunPages, ThePermissionsPageFollowsTheProbeAndSaysWhatToDo) {
  // Granted and denied alternate in the order of the lines (screen, camera, microphone, the
  // optional one), so a line that showed its neighbour's state would be noticed.
  permissions_ = {true, Status::denied, Status::authorized, false};
  PermissionSettings page(environment());
  // Needed for the checks on isVisible() below, which is false for every child of a window that
  // has not been shown.
  page.show();
  ASSERT_TRUE(settled(page));
  EXPECT_NE(permissions_.readOn(), std::this_thread::get_id()) << "the probe ran on the main thread";
  const std::vector<bool> expected{true, false, true, false};
  // Each line shows its Allow button exactly while its permission is missing, so the two checks
  // are opposites of each other.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(page.line(i)->granted(), expected[size_t(i)]) << i;
    EXPECT_EQ(page.line(i)->allowButton()->isVisible(), !expected[size_t(i)]) << i;
  }
  EXPECT_EQ(page.line(1)->allowButton()->toolTip(),
            QStringLiteral("Grant Camera access. Shows what to change on this computer"));
  page.line(1)->allowButton()->click();
  // Read straight after the click without waiting for a new check, unlike in the setup, where the
  // guidance comes only once the probe has run again.
  EXPECT_TRUE(page.line(1)->guidance().contains(QStringLiteral("video group")));
  EXPECT_TRUE(opened_.isEmpty()) << "nothing to open on this desktop";
  permissions_ = {true, Status::authorized, Status::authorized, true};
  // Again no recheck is asked for: the page has to find the change itself, for the line that was
  // just clicked and for the optional one.
  ASSERT_TRUE(test::pollUntil([&] { return page.line(1)->granted() && page.line(3)->granted(); }, 1500ms));
  EXPECT_TRUE(page.line(1)->allowedLabel()->isVisible());
}

// ---- preset library ------------------------------------------------------------------

TEST_F(FirstRunPages, TheSaveButtonFollowsEachKeystroke) {
  // Saved before the library is created, so "Studio" is the existing name that the rows below are
  // compared with.
  engine().projects().savePreset(QStringLiteral("Studio"));
  PresetLibrary library(engine().projects(), liveSideOf(engine()), {});
  struct Row {
    const char* typed;
    const char* label;
    bool enabled;
  };
  // The typed name is compared without the blanks around it: " Studio " counts as "Studio" and
  // offers Replace. A mere beginning such as "Stu" is a new name, and a name of nothing but blanks
  // leaves the button disabled.
  const std::vector<Row> rows = {
      {"", "Save current", false},        {"   ", "Save current", false}, {"\t", "Save current", false},
      {"Stu", "Save current", true},      {"Studio", "Replace", true},    {" Studio ", "Replace", true},
      {"Studio 2", "Save current", true},
  };
  for (const Row& row : rows) {
    // Emptied first because keyClicks() adds to what is there; without this the second name would
    // be joined to the first.
    library.nameField()->clear();
    QTest::keyClicks(library.nameField(), QString::fromLatin1(row.typed));
    EXPECT_EQ(library.saveButton()->text(), QString::fromLatin1(row.label)) << '"' << row.typed << '"';
    EXPECT_EQ(library.saveButton()->isEnabled(), row.enabled) << '"' << row.typed << '"';
  }
  // Return on a blank name saves nothing and empties the field.
  library.nameField()->setText(QStringLiteral("  "));
  QTest::keyClick(library.nameField(), Qt::Key_Return);
  EXPECT_EQ(library.nameField()->text(), QString());
  // Still only the preset saved at the start, so the blank name created no file that the list
  // would show.
  ASSERT_EQ(library.shown().size(), 1u);
  // " Studio " saves over "Studio".
  QTest::keyClicks(library.nameField(), QStringLiteral(" Studio "));
  QTest::keyClick(library.nameField(), Qt::Key_Return);
  EXPECT_EQ(library.shown().size(), 1u);
  // Typed without clearing the field. The name checked below is exactly "Second", so saving "
  // Studio " must have emptied the field.
  QTest::keyClicks(library.nameField(), QStringLiteral("Second"));
  library.saveButton()->click();
  ASSERT_EQ(library.shown().size(), 2u);
  EXPECT_EQ(library.shown()[0].name(), QStringLiteral("Second")) << "newest first";
}

TEST_F(FirstRunPages, RowsCountScenesAndRenameNeverReplaces) {
  engine().projects().savePreset(QStringLiteral("Studio"));
  // Written straight to the place where a preset of that name belongs, and before the library is
  // created, so the library meets an unreadable file when it lists the presets.
  QFile broken(presetFile(QStringLiteral("Broken")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a preset");
  broken.close();
  // A copy: cutting it to one scene leaves the engine's own settings as they are.
  StudioSettings one = engine().settings();
  one.scenes.resize(1);
  // The free function saves the settings it is given, where the project control saves the current
  // ones. The result is a variant, and holding a QString is what counts as success here.
  ASSERT_TRUE(std::holds_alternative<QString>(savePreset(one, QStringLiteral("Solo"))));
  PresetLibrary library(engine().projects(), liveSideOf(engine()), {});
  std::map<QString, QString> details;
  for (const SavedPreset& p : library.shown()) details[p.name()] = PresetLibrary::detailText(p);
  EXPECT_TRUE(details[QStringLiteral("Solo")].startsWith(QString::fromUtf8("1 scene · "))) << details[QStringLiteral("Solo")].toStdString();
  // An unreadable preset keeps its row, with a count of zero and the plural, so the user can still
  // find it and remove it.
  EXPECT_TRUE(details[QStringLiteral("Broken")].startsWith(QString::fromUtf8("0 scenes · ")));

  // Looks the name up anew on each call, because positions shift when a preset comes or goes. It
  // gives -1 for a missing row, which the wait for the Trash below relies on.
  const auto index = [&](const QString& name) {
    for (size_t i = 0; i < library.shown().size(); ++i)
      if (library.shown()[i].name() == name) return int(i);
    return -1;
  };
  // Opens the prompt for "Solo"; the new name is then passed to rename() directly instead of being
  // typed. "Studio" is taken, so the rename has to fail with a message and leave both files in
  // place.
  library.askToRename(library.shown()[size_t(index(QStringLiteral("Solo")))]);
  ASSERT_NE(library.renamePrompt(), nullptr);
  library.rename(QStringLiteral("Studio"));
  ASSERT_TRUE(engine().errorMessage().has_value());
  EXPECT_TRUE(engine().errorMessage()->startsWith(QStringLiteral("Couldn't rename the preset: ")));
  EXPECT_TRUE(QFile::exists(presetFile(QStringLiteral("Solo"))));
  EXPECT_TRUE(QFile::exists(presetFile(QStringLiteral("Studio"))));
  engine().setErrorMessage(std::nullopt);

  // Move to Trash: the file goes to the Trash on disk, the row goes away.
  QMenu* menu = library.rowMenu(index(QStringLiteral("Broken")));
  ASSERT_NE(menu, nullptr);
  QAction* trash = menu->actions().last();
  EXPECT_EQ(trash->text(), QStringLiteral("Move to Trash"));
  trash->trigger();
  // Waits for both results, since the row and the file need not disappear in the same moment.
  ASSERT_TRUE(test::pollUntil([&] { return index(QStringLiteral("Broken")) < 0 && !QFile::exists(presetFile(QStringLiteral("Broken"))); }));
  EXPECT_TRUE(QFile::exists(homeTrashFolder() + QStringLiteral("/files/Broken.qvPreset")));
}

TEST_F(FirstRunPages, LoadingAskedFirstKeepsTheAutosaveAndAnUnreadableFileIsReported) {
  engine().projects().savePreset(QStringLiteral("Studio"));
  PresetLibrary library(engine().projects(), liveSideOf(engine()), {});
  ASSERT_EQ(library.shown().size(), 1u);
  // The click only opens the question. Nothing is loaded until its button is pressed, so the list
  // still holds a single preset here.
  library.loadButton(0)->click();
  QMessageBox* ask = library.loadConfirmation();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->text(), QString::fromUtf8("Load “Studio”?"));
  EXPECT_EQ(ask->informativeText(), QString::fromUtf8("Your scenes and look will be replaced. What you have now is "
                                                      "saved as “Autosave before last load”."));
  ask->buttons().first()->click();  // Load
  // The two presets are "Studio" and the autosave written before the load.
  ASSERT_TRUE(test::pollUntil([&] { return library.shown().size() == 2; }));
  EXPECT_TRUE(QFile::exists(presetFile(ProjectControl::autosavePresetName)));

  // A file that can't be read: the message, and no new autosave.
  QFile::remove(presetFile(ProjectControl::autosavePresetName));
  // Read while the file still exists. Its record is what gets loaded further down, after the file
  // has been replaced, as happens when a preset changes on disk behind an open list.
  const SavedPreset studio = readPreset(presetFile(QStringLiteral("Studio")));
  QFile::remove(studio.url);
  ASSERT_TRUE(QDir().mkpath(studio.url));  // a folder where the file was: nothing to read
  library.askToLoad(studio);
  library.load();
  EXPECT_EQ(engine().errorMessage(), std::optional<QString>(QString::fromUtf8("Couldn't open the preset “Studio”.")));
  // Proves something only because the earlier autosave was removed above. It shows that a failed
  // load writes none, so a good autosave is not replaced for nothing.
  EXPECT_FALSE(QFile::exists(presetFile(ProjectControl::autosavePresetName)));
  if (library.loadConfirmation()) library.loadConfirmation()->close();
}

// ---- presets page ----------------------------------------------------------------------

TEST_F(FirstRunPages, ExportProposesTheProjectNameAndLeavesNoDeviceBehind) {
  // Devices are named in two places, in the settings themselves and in a scene's own sources. Both
  // are filled, so an export that cleared only one of them would fail below.
  StudioSettings s = engine().settings();
  s.cameraID = QStringLiteral("camera-of-this-machine");
  s.microphoneID = QStringLiteral("mic-of-this-machine");
  s.displayID = 7;
  SceneSources own;
  own.cameraID = QStringLiteral("scene-camera");
  own.microphoneID = QStringLiteral("scene-mic");
  own.displayID = 3;
  s.scenes.front().sources = own;
  engine().setSettings(s);
  engine().setErrorMessage(std::nullopt);  // the quiet engine finds none of these devices
  ASSERT_EQ(engine().projects().projectName(), QStringLiteral("Untitled"));

  SettingsEnvironment e = environment();
  QString proposed;
  const QString target = dir_.filePath(QStringLiteral("Untitled.qvPreset"));
  // Takes the place of the file dialog: it notes the name the page proposes and answers with that
  // name in the test's folder, which is the target read back below.
  e.chooseExportFile = [&](const QString& name) {
    proposed = name;
    return std::optional<QString>(dir_.filePath(name));
  };
  PresetSettings page(e);
  page.exportButton()->click();
  EXPECT_EQ(proposed, QStringLiteral("Untitled.qvPreset"));
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  // A key may be missing or null; either way the file names no device of this machine.
  for (const char* key : {"displayID", "windowID", "deviceScreenID", "cameraID", "microphoneID"})
    EXPECT_TRUE(root.value(QLatin1String(key)).isNull() || root.value(QLatin1String(key)).isUndefined()) << key;
  // Without this check a file with no scenes would pass the loop below, because the loop would
  // have nothing to look at.
  ASSERT_FALSE(root.value(QStringLiteral("scenes")).toArray().isEmpty());
  for (const QJsonValue& scene : root.value(QStringLiteral("scenes")).toArray()) {
    const QJsonValue sources = scene.toObject().value(QStringLiteral("sources"));
    EXPECT_TRUE(sources.isNull() || sources.isUndefined());
  }
  EXPECT_FALSE(engine().errorMessage().has_value()) << engine().errorMessage().value_or(QString()).toStdString();
}

TEST_F(FirstRunPages, AFailedExportIsShownAndLeavesNoPartialFile) {
  // A folder this user can't write to; root writes anywhere but /proc.
  QString folder = QStringLiteral("/proc");
  // Permission bits don't stop root, so a read-only folder would let the export succeed there. For
  // any other user the folder made here refuses new files.
  if (geteuid() != 0) {
    folder = dir_.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Readable and searchable but not writable: creating a file fails, while the listing at the
    // end of the test still works.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }
  SettingsEnvironment e = environment();
  e.chooseExportFile = [&](const QString& name) { return std::optional<QString>(folder + QLatin1Char('/') + name); };
  PresetSettings page(e);
  page.exportButton()->click();
  ASSERT_TRUE(engine().errorMessage().has_value());
  EXPECT_TRUE(engine().errorMessage()->startsWith(QStringLiteral("Couldn't export the preset: ")))
      << engine().errorMessage()->toStdString();
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Untitled.qvPreset")));
  // The pattern also catches a temporary file whose name begins like the target's, which the check
  // on the exact name would miss.
  EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("Untitled*")}).isEmpty());
}

TEST_F(FirstRunPages, ImportAutosavesFirstAndKeepsThisMachinesFocusCommands) {
  StudioSettings s = engine().settings();
  s.focusOnShortcut = QStringLiteral("Focus on here");
  // The accent colour serves as a marker: 0x102030 stands for the state before the import and
  // 0x405060 for the imported preset. Finding the first in the autosave proves that it was written
  // before the settings changed.
  s.accentHex = 0x102030;
  engine().setSettings(s);
  // A preset from elsewhere, naming its own focus commands.
  StudioSettings other = s;
  other.accentHex = 0x405060;
  Json json = other.toJson();
  // Set in the JSON because the copied settings still carry this machine's command. The file now
  // differs from the engine in both the colour and the command, and only the colour may come
  // across.
  json["focusOnShortcut"] = "Focus on elsewhere";
  const QString file = dir_.filePath(QStringLiteral("Studio look.qvPreset"));
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(QByteArray::fromStdString(json.dump()));
  out.close();

  SettingsEnvironment e = environment();
  e.chooseImportFile = [&] { return std::optional<QString>(file); };
  PresetSettings page(e);
  page.importButton()->click();
  EXPECT_FALSE(engine().errorMessage().has_value()) << engine().errorMessage().value_or(QString()).toStdString();
  EXPECT_EQ(engine().settings().accentHex, 0x405060u);
  EXPECT_EQ(engine().settings().focusOnShortcut, QStringLiteral("Focus on here"));
  const std::optional<QByteArray> autosave = readPresetFile(presetFile(ProjectControl::autosavePresetName));
  ASSERT_TRUE(autosave.has_value());
  // The old colour: an autosave written after the import would hold 0x405060.
  EXPECT_EQ(StudioSettings::fromJson(Json::parse(autosave->toStdString()))->accentHex, 0x102030u);

  // A file that is no preset: the engine says so and nothing else changes.
  QFile movie(dir_.filePath(QStringLiteral("clip.mov")));
  ASSERT_TRUE(movie.open(QIODevice::WriteOnly));
  // Zero bytes are not JSON, so the file fails at parsing. The message names it without its
  // extension, and the colour of the earlier import stays.
  movie.write(QByteArray(4096, '\0'));
  movie.close();
  e.chooseImportFile = [&] { return std::optional<QString>(movie.fileName()); };
  PresetSettings again(e);
  again.importButton()->click();
  EXPECT_EQ(engine().errorMessage(), std::optional<QString>(QString::fromUtf8("“clip” isn't a Quorvane preset.")));
  EXPECT_EQ(engine().settings().accentHex, 0x405060u);
}

TEST_F(FirstRunPages, TheAccentKeepsOnlyTheTruncatedColour) {
  PresetSettings page(environment());
  // The click returns with the dialog still open, which is why the test can reach it and drive it
  // from here.
  page.accentWell()->click();
  QColorDialog* dialog = page.accentWell()->dialog();
  ASSERT_NE(dialog, nullptr);
  struct Row {
    QColor chosen;
    uint32_t stored;
  };
  // The dialog reports whole 8-bit components; opacity is never stored.
  const std::vector<Row> rows = {
      {QColor(255, 0, 0, 128), 0xFF0000},
      {QColor(0x12, 0x34, 0x56, 10), 0x123456},
  };
  for (const Row& row : rows) {
    // Changing the current colour is enough. The engine has the new value before the dialog is
    // accepted, and closing it later needs no confirmation.
    dialog->setCurrentColor(row.chosen);
    EXPECT_EQ(engine().settings().accentHex, row.stored) << std::hex << row.stored;
  }
  dialog->close();
  // The conversion itself cuts toward zero: 0.5 × 255 is 0x7F, and a half-opaque colour keeps its RGB.
  EXPECT_EQ(truncatedHexValue(QColor::fromRgbF(0.5f, 0.2f, 1.0f, 0.5f)), 0x7F33FFu);
  // The other rows write through the engine too.
  page.awayField()->field()->setText(QString());
  // Real key presses, so the field's own path for typed text is tested; the engine is read at
  // once, without leaving the field or pressing Return.
  QTest::keyClicks(page.awayField()->field(), QStringLiteral("Brb"));
  EXPECT_EQ(engine().settings().awayMessage, QStringLiteral("Brb"));
  page.showFolderButton()->click();
  // The folder button went through the environment's opener, which only noted the URL. It is the
  // first one in this test, as neither the accent nor the away message opens anything.
  ASSERT_EQ(opened_.size(), 1);
  EXPECT_TRUE(QDir(opened_.front().toLocalFile()).exists()) << "the log folder is made when missing";
}

// ---- vocabulary ----------------------------------------------------------------------------

TEST_F(FirstRunPages, TheVocabularyIsStoredAfterEveryChangeAsTyped) {
  // Reads the defaults afresh on each call, so every check sees what is stored at that moment and
  // not what the page holds. A missing record gives an empty object.
  const auto stored = [] {
    const auto bytes = UserDefaults::standard().data(QStringLiteral("transcription.dictionary"));
    return bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
  };
  TranscriptionSettings page;
  page.show();
  // Blank: nothing added, the spaces stay in the field, nothing stored.
  QTest::keyClicks(page.newTermField(), QStringLiteral("   "));
  EXPECT_FALSE(page.addButton()->isEnabled());
  // Return on blanks does nothing at all here: the spaces stay and no record is created. The
  // preset name field behaves differently and is emptied.
  QTest::keyClick(page.newTermField(), Qt::Key_Return);
  EXPECT_EQ(page.newTermField()->text(), QStringLiteral("   "));
  EXPECT_TRUE(page.items().empty());
  EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("transcription.dictionary")));

  // Equal terms are accepted as separate rows. With "Orbisk" in row 0, the three "Same" fill rows
  // 1 to 3, and the edit below has to reach row 2 alone.
  for (const char* term : {"Orbisk", "Same", "Same", "Same"}) {
    page.newTermField()->setText(QString::fromLatin1(term));
    page.addButton()->click();
  }
  page.newTermField()->setText(QStringLiteral("  Quorvane\t"));
  QTest::keyClick(page.newTermField(), Qt::Key_Return);
  EXPECT_EQ(page.newTermField()->text(), QString());
  // Adding trims the term, so the two spaces and the tab are gone from the record.
  EXPECT_EQ(stored().value(QStringLiteral("terms")).toArray().last().toString(), QStringLiteral("Quorvane"));
  // The list of replacements is written along with the terms even while it is empty.
  EXPECT_TRUE(stored().contains(QStringLiteral("replacements")));

  // The middle of three equal terms, edited alone.
  QLineEdit* middle = page.termField(2);
  ASSERT_NE(middle, nullptr);
  // Added at the end of "Same", which gives "Samer " with its last space. Trimming happens when a
  // term is added, not while its row is edited; otherwise the space before a second word would
  // vanish as it was typed.
  QTest::keyClicks(middle, QStringLiteral("r "));
  QStringList terms;
  for (const QJsonValue& v : stored().value(QStringLiteral("terms")).toArray()) terms << v.toString();
  EXPECT_EQ(terms, (QStringList{"Orbisk", "Same", "Samer ", "Same", "Quorvane"}));
  // A cleared row keeps its place as "".
  page.termField(0)->selectAll();
  QTest::keyClick(page.termField(0), Qt::Key_Backspace);
  EXPECT_EQ(stored().value(QStringLiteral("terms")).toArray().first().toString(), QString());
  // Still five: clearing a row does not remove it, only its button does.
  EXPECT_EQ(page.items().size(), 5u);

  // A new replacement is stored at once, empty; its fields store each keystroke.
  page.addReplacementButton()->click();
  QJsonArray replacements = stored().value(QStringLiteral("replacements")).toArray();
  ASSERT_EQ(replacements.size(), 1);
  const QJsonObject fresh = replacements.first().toObject();
  // The "?" is returned when the value is missing or no string, so this tells a stored empty text
  // from an absent key.
  EXPECT_EQ(fresh.value(QStringLiteral("heard")).toString(QStringLiteral("?")), QString());
  EXPECT_EQ(fresh.value(QStringLiteral("correct")).toString(QStringLiteral("?")), QString());
  // QUuid is null for text that is no valid id, so this covers a missing id as well as a malformed
  // one.
  EXPECT_FALSE(QUuid(fresh.value(QStringLiteral("id")).toString()).isNull());
  QTest::keyClicks(page.heardField(0), QStringLiteral("or bisk"));
  QTest::keyClicks(page.correctField(0), QStringLiteral("Orbisk"));
  // Read again, because the array taken earlier is a copy and does not follow the record.
  replacements = stored().value(QStringLiteral("replacements")).toArray();
  EXPECT_EQ(replacements.first().toObject().value(QStringLiteral("heard")).toString(), QStringLiteral("or bisk"));
  EXPECT_EQ(replacements.first().toObject().value(QStringLiteral("correct")).toString(), QStringLiteral("Orbisk"));

  // The stored record reads back as what the recogniser uses.
  EXPECT_EQ(TranscriptionDictionary::load(UserDefaults::standard()), page.dictionary());
  // Removing stores at once.
  page.removeTermButton(1)->click();
  page.removeReplacementButton(0)->click();
  // Five terms less the one removed.
  EXPECT_EQ(stored().value(QStringLiteral("terms")).toArray().size(), 4);
  EXPECT_TRUE(stored().value(QStringLiteral("replacements")).toArray().isEmpty());
}

// ---- news views -------------------------------------------------------------------------------

class NewsViews : public FirstRunPages {
 protected:
  // Adds a fake backend to the base fixture. The address of the local server goes into an
  // information file, and the service created later in the test body finds it there.
  void SetUp() override {
    FirstRunPages::SetUp();
    QFile info(dir_.filePath(QStringLiteral("Info.json")));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.write(QStringLiteral(R"({"QVBackendURL": "%1", "QVBackendAnonKey": "k"})").arg(server_.base()).toUtf8());
    info.close();
    setInfoDictionaryPath(info.fileName());
    // Answers every request, whatever it asks for, with the current body, so a test changes the
    // news by changing body_ before the next refresh.
    server_.handler = [this](const test::RecordedRequest&) { return test::FakeReply{200, body_}; };
  }
  // Runs one whole refresh with the given answer. The spy is connected before the refresh starts,
  // so its end can't be missed. A timeout ends only this helper: the test is marked as failed but
  // goes on.
  void fetch(NewsService& news, const QByteArray& body) {
    body_ = body;
    QSignalSpy ended(&news, &NewsService::refreshEnded);
    news.refresh();
    ASSERT_TRUE(test::pollUntil([&] { return ended.count() == 1; }, 30s));
  }
  test::FakeHttpServer server_;
  QByteArray body_ = "[]";
};

TEST_F(NewsViews, TheBellCountsUnseenItemsAndClosingTheListMarksThemSeen) {
  NewsService news;
  QWidget titleBar;
  // The title bar is the parent and deletes the bell. The service is declared before the bar, so
  // it outlives the button that refers to it.
  NewsButton& bell = *new NewsButton(news, {}, &titleBar);
  titleBar.show();
  EXPECT_FALSE(bell.isVisible()) << "no items, no button";
  EXPECT_EQ(bell.sizeHint().width() > 0, true);

  // Builds the list by hand: a comma goes before each item but the first, and the day is i + 10,
  // which runs from 10 to 21 and so keeps two digits.
  QByteArray twelve = "[";
  for (int i = 0; i < 12; ++i)
    twelve += QStringLiteral(R"(%1{"id":"n%2","title":"News %2","published_at":"2026-01-%3T10:00:00Z"})")
                  .arg(i ? QStringLiteral(",") : QString())
                  .arg(i)
                  .arg(i + 10)
                  .toUtf8();
  twelve += "]";
  fetch(news, twelve);
  EXPECT_TRUE(bell.isVisible());
  EXPECT_EQ(bell.badgeText(), QStringLiteral("12"));
  EXPECT_EQ(bell.toolTip(), QStringLiteral("News from the Quorvane team (12)"));
  const int wide = bell.sizeHint().width();

  // The twelve items become seen, and the next answer repeats them with three new ones: 15 items,
  // of which 3 count as unread.
  news.markAllSeen();
  // Cuts off the closing bracket, so that three more items and a new bracket can follow.
  fetch(news, twelve.left(twelve.size() - 1) +
                  R"(,{"id":"x1","title":"A","published_at":"2026-02-01T00:00:00Z"},{"id":"x2","title":"B","published_at":"2026-02-02T00:00:00Z"},{"id":"x3","title":"C","published_at":"2026-02-03T00:00:00Z"}])");
  EXPECT_EQ(bell.toolTip(), QStringLiteral("News from the Quorvane team (3)"));
  EXPECT_EQ(bell.badgeText(), QStringLiteral("3"));
  EXPECT_LT(bell.sizeHint().width(), wide) << "the capsule widens for two digits";

  bell.click();
  ASSERT_NE(bell.popup(), nullptr);
  ASSERT_TRUE(test::pollUntil([&] { return bell.popup()->isVisible(); }));
  EXPECT_EQ(bell.list()->width(), NewsList::listWidth);
  EXPECT_LE(bell.list()->scroller()->height(), NewsList::maxListHeight);
  EXPECT_EQ(bell.list()->findChildren<QWidget*>(QStringLiteral("unseenDot")).size(), 3);
  EXPECT_EQ(news.unreadCount(), 3) << "opening marks nothing";
  bell.popup()->close();
  // The popup goes away some time after close() and not within it, so the marks are checked only
  // once the pointer is null.
  ASSERT_TRUE(test::pollUntil([&] { return bell.popup() == nullptr; }));
  EXPECT_EQ(bell.badgeText(), QString());
  EXPECT_EQ(bell.toolTip(), QStringLiteral("News from the Quorvane team"));
  // The 12 items marked earlier and the 3 marked by closing the list.
  EXPECT_EQ(UserDefaults::standard().stringList(QStringLiteral("news.seen"))->size(), 15);

  // Reopened: no dots.
  bell.click();
  ASSERT_NE(bell.popup(), nullptr);
  EXPECT_TRUE(bell.list()->findChildren<QWidget*>(QStringLiteral("unseenDot")).isEmpty());
  bell.popup()->close();

  // An empty answer hides it again.
  fetch(news, "[]");
  EXPECT_FALSE(bell.isVisible());
}

// Right to left the bell keeps to the bar's leading side of itself: its count at
// its top-left corner, its list opening with its left edge under the bell's.
TEST_F(NewsViews, RightToLeftTheBadgeAndTheListChangeSides) {
  NewsService news;
  // Fetched before any bell exists, so each bell in the loop has to take its count from the
  // service when it is created, without a refresh to tell it.
  fetch(news, R"([{"id":"a","title":"A","published_at":"2026-02-01T00:00:00Z"},{"id":"b","title":"B","published_at":"2026-02-02T00:00:00Z"}])");
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    const bool rtl = direction == Qt::RightToLeft;
    SCOPED_TRACE(rtl ? "right to left" : "left to right");
    QWidget titleBar;
    titleBar.setLayoutDirection(direction);
    titleBar.setGeometry(800, 100, 400, 60);  // room on either side for the list
    NewsButton& bell = *new NewsButton(news, {}, &titleBar);
    // Placed by hand because the bar has no layout. The size comes from the hint, which already
    // has to include the badge.
    bell.setGeometry(QRect(QPoint(180, 10), bell.sizeHint()));
    titleBar.show();
    ASSERT_TRUE(bell.isVisible());
    ASSERT_EQ(bell.badgeText(), QStringLiteral("2"));
    const QImage picture = bell.grab().toImage();
    const int w = bell.width();
    ASSERT_GT(w, 28) << "the badge widens the button";
    // The red capsule, 15 high, at the top corner on the trailing side.
    const auto red = [&](int x) {
      // Row 7 is the middle of a capsule covering rows 0 to 14. It is sampled two pixels in from
      // either edge, at 2 and at w - 3, and just one of the two may be red.
      const QColor c = picture.pixelColor(x, 7);
      return c.red() > 180 && c.green() < 120 && c.blue() < 120;
    };
    EXPECT_EQ(red(2), rtl) << "the badge at the left";
    EXPECT_EQ(red(w - 3), !rtl) << "the badge at the right";

    bell.click();
    ASSERT_NE(bell.popup(), nullptr);
    ASSERT_TRUE(test::pollUntil([&] { return bell.popup()->isVisible(); }));
    // Left to right, the right edges line up: a bell 50 wide at x 980 puts a list 300 wide at 980
    // + 50 - 300 = 730. Right to left, the left edges do, and the same list starts at 980.
    const QWidget& list = *bell.popup();
    const QPoint button = bell.mapToGlobal(QPoint(0, 0));
    // Give or take the frame a platform puts around a popup.
    EXPECT_NEAR(list.x(), rtl ? button.x() : button.x() + bell.width() - list.width(), 2);
    EXPECT_NEAR(list.y(), button.y() + bell.height() + 4, 2);
    bell.popup()->close();
    ASSERT_TRUE(test::pollUntil([&] { return bell.popup() == nullptr; }));
    news.markAllSeen();
    // Two items with new ids. Closing the list has marked the first two as seen, so without these
    // the second pass would find no badge to look at.
    fetch(news, R"([{"id":"c","title":"C","published_at":"2026-02-03T00:00:00Z"},{"id":"d","title":"D","published_at":"2026-02-04T00:00:00Z"}])");
  }
}

TEST_F(NewsViews, OnlyWebLinksOpenAndBodiesShowNoHtml) {
  NewsService news;
  QList<QUrl> links;
  // Created before the news is fetched, so the list has to build its rows when the service reports
  // them. The opener only notes the links it is given.
  NewsList list(news, [&](const QUrl& url) {
    links << url;
    return true;
  });
  fetch(news, QByteArray(R"json([{"id":"a","kind":"Feature","title":"<b>Title</b>","published_at":"2026-01-02T03:04:05Z",
    "body":"Read <b>this</b> ![x](file:///etc/hostname) [run](quorvane://record) [web](https://example.test/a)",
    "url":"file:///etc/passwd"},
    {"id":"b","kind":"tip","title":"Tip","published_at":"nope","url":"https://example.test/more"}])json"));
  const QList<QTextBrowser*> bodies = list.findChildren<QTextBrowser*>(QStringLiteral("newsBody"));
  // The second item has no body and gets no text view, yet it is listed despite its unreadable
  // date, as its lightbulb below shows.
  ASSERT_EQ(bodies.size(), 1);
  EXPECT_TRUE(bodies.front()->toPlainText().contains(QStringLiteral("<b>this</b>"))) << "HTML shows as text";
  // The kind is matched with its exact case: "Feature" is unknown and falls back to the megaphone,
  // while "tip" gets its own symbol.
  EXPECT_FALSE(list.findChildren<QLabel*>(QStringLiteral("megaphone")).isEmpty()) << "\"Feature\" is not \"feature\"";
  EXPECT_FALSE(list.findChildren<QLabel*>(QStringLiteral("lightbulb")).isEmpty());

  struct Row {
    const char* url;
    bool opens;
  };
  const std::vector<Row> rows = {{"quorvane://record", false}, {"file:///etc/passwd", false},
                                 {"javascript:alert(1)", false}, {"https://example.test/a", true}};
  // A refused link gives false and does not reach the opener, so after these four rows links holds
  // the web address alone.
  for (const Row& row : rows) EXPECT_EQ(list.openLink(QUrl(QString::fromLatin1(row.url))), row.opens) << row.url;
  // The body's own link, clicked.
  emit bodies.front()->anchorClicked(QUrl(QStringLiteral("quorvane://record")));
  // Still the one entry from the table: the body's link with the application's own scheme went
  // through the same filter and added nothing.
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(links.front(), QUrl(QStringLiteral("https://example.test/a")));
  // "Learn more" is shown for both (a file: link is a URL) but only the web one opens.
  const QList<QLabel*> more = list.findChildren<QLabel*>(QStringLiteral("learnMore"));
  ASSERT_EQ(more.size(), 2);
  // Both labels send "#", so the address opened must come from the item itself. The file: link is
  // refused and the web link is opened, which takes the list from one entry to two.
  for (QLabel* label : more) emit label->linkActivated(QStringLiteral("#"));
  ASSERT_EQ(links.size(), 2);
  EXPECT_EQ(links.back(), QUrl(QStringLiteral("https://example.test/more")));
}

}  // namespace
}  // namespace qv
