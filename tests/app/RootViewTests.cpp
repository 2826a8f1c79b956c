/*
 * Checks the main window from launch to quit: whether the engine starts at once or the onboarding
 * comes first, and how pages, alert, notice, sheets and status pill follow the engine afterwards.
 * The pure functions for tab names and the startup decision are tested with tables; the rest shows
 * a real RootView over the fixture's engine. Stored settings, faked permissions and the screen
 * answer are the inputs, and they have to be in place before the window is shown, since showing it
 * runs the startup gate. Engine starts are counted by a signal spy and by the engine's own render
 * timer counter.
 */
#include "StudioTestEngine.h"

#include "app/controls/Segmented.h"
#include "app/root/ExtensionStatusPill.h"
#include "engine/VirtualCameraControl.h"
#include "app/root/MainTab.h"
#include "app/root/RootView.h"
#include "app/root/SettingsNotice.h"
#include "app/root/StartupGate.h"
#include "app/root/TitleBar.h"
#include "app/settings/OnboardingView.h"
#include "app/settings/StepRow.h"
#include "app/drovik/PostToSocialView.h"
#include "app/library/ProjectDialogView.h"
#include "app/studio/StudioView.h"
#include "editor/EditorModel.h"
#include "engine/ProjectControl.h"
#include "model/StudioSettings.h"
#include "takes/TakeManifest.h"
#include "platform/NotificationCenter.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <QPushButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

namespace qv {
namespace {

using Status = CaptureAuthorizationStatus;

TEST(MainTab, RawValuesAreTheSegmentLabelsAndOnlyTheyNameATab) {
  EXPECT_EQ(rawValue(MainTab::studio), QStringLiteral("Studio"));
  EXPECT_EQ(rawValue(MainTab::edit), QStringLiteral("Edit"));
  EXPECT_EQ(rawValue(MainTab::library), QStringLiteral("Library"));
  // Each tab must survive the trip to its label and back, so a tab added to allMainTabs is covered
  // here without a new line.
  for (MainTab tab : allMainTabs) EXPECT_EQ(mainTabFromRaw(rawValue(tab)), tab);
  // The match is exact: other letter case, a trailing space and an empty string all give no tab
  // rather than a default one.
  for (const char* other : {"studio", "EDIT", "Library ", ""}) EXPECT_EQ(mainTabFromRaw(QString::fromUtf8(other)), std::nullopt) << other;
}

// A stored true needs only the screen: an undecided, denied or restricted camera or microphone
// doesn't hold the start back. A key never written starts only with everything granted, and a
// stored false brings the onboarding even then.
TEST(StartupGate, StartsOnceCompletedWithTheScreenAndMarksOnlyANeverWrittenKey) {
  struct Row {
    const char* name;
    std::optional<bool> stored;
    CapturePermissions permissions;
    StartupDecision expected;
  };
  // The fields are screen, camera and microphone, in that order. In the expected decisions the
  // first flag marks the onboarding completed, the second starts the engine and the third shows
  // the onboarding, so {true, true, false} remembers and starts.
  const CapturePermissions granted{true, Status::authorized, Status::authorized};
  const std::vector<Row> rows = {
      {"never written, everything granted", std::nullopt, granted, {true, true, false}},
      {"stored false, everything granted", false, granted, {false, false, true}},
      {"completed, camera undetermined", true, {true, Status::notDetermined, Status::authorized}, {false, true, false}},
      {"completed, microphone undetermined", true, {true, Status::authorized, Status::notDetermined}, {false, true, false}},
      {"completed, camera denied but decided", true, {true, Status::denied, Status::authorized}, {false, true, false}},
      {"completed, microphone restricted", true, {true, Status::authorized, Status::restricted}, {false, true, false}},
      {"completed, no screen capture", true, {false, Status::authorized, Status::authorized}, {false, false, true}},
      {"never written, camera denied", std::nullopt, {true, Status::denied, Status::authorized}, {false, false, true}},
      {"never written, no screen capture", std::nullopt, {false, Status::authorized, Status::authorized}, {false, false, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(decideStartup(row.stored, row.permissions), row.expected);
  }
}

TEST(StartupGate, TheScreenPreflightNeedsAnXDisplay) {
  // The tests run without one (DISPLAY is empty), as a Wayland-only session would.
  EXPECT_FALSE(screenCapturePreflight());
}

class RootViewTest : public test::StudioEngineTest {
 protected:
  // A root view whose screen preflight says `screen`, shown once.
  std::unique_ptr<RootView> shownRoot(bool screen = true) {
    // The answer is captured by value because the window keeps the callable after this function
    // has returned.
    auto root = std::make_unique<RootView>(engine(), [screen] { return screen; });
    // The spy is attached before show(): the start is signalled while the window is being shown,
    // and a spy made later would count 0. Each call replaces the spy, so the count belongs to the
    // newest window only.
    starts_ = std::make_unique<QSignalSpy>(root.get(), &RootView::engineStarted);
    root->resize(1384, 800);
    root->show();
    return root;
  }
  // Three answers matter here: true, false, and nothing at all for a key never written, which the
  // startup gate treats differently from false.
  std::optional<bool> storedCompleted() const { return UserDefaults::standard().boolValue(onboardingCompletedKey); }

  std::unique_ptr<QSignalSpy> starts_;
};

TEST_F(RootViewTest, AFirstLaunchWithEverythingGrantedStartsAtOnceAndRemembersIt) {
  auto root = shownRoot();
  EXPECT_EQ(starts_->count(), 1);
  EXPECT_EQ(engine().renderTimerStarts(), 1);
  // Nothing was stored beforehand, so this true was written by the launch itself.
  EXPECT_EQ(storedCompleted(), std::optional<bool>(true));
  EXPECT_FALSE(root->showSetup());
  EXPECT_EQ(root->onboarding(), nullptr);
  EXPECT_EQ(root->currentPage(), root->studio());
  EXPECT_TRUE(root->titleBar()->isVisible());
}

// A later launch shows the window again: the gate runs again but the studio's
// capture, render timer and grabs stay as they are, mid-take included.
TEST_F(RootViewTest, ShowingTheWindowAgainStartsNothingAgain) {
  auto root = shownRoot();
  ASSERT_EQ(starts_->count(), 1);
  // Two rounds, so that a guard that holds only for the first repeat would be caught as well.
  for (int again = 0; again < 2; ++again) {
    root->hide();
    root->show();
  }
  EXPECT_EQ(starts_->count(), 1);
  EXPECT_EQ(engine().renderTimerStarts(), 1);
}

TEST_F(RootViewTest, TheOnboardingComesFirstUntilItClosesThenTheEngineStartsOnce) {
  struct Row {
    const char* name;
    std::optional<bool> stored;
    bool screen;
  };
  // The rows reach the onboarding by different ways: the first by the stored false alone, the
  // second by the screen alone although the onboarding was completed before.
  const std::vector<Row> rows = {
      {"stored false, everything granted", false, true},
      {"completed, the screen can't be read", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The first row leaves its engine with one render timer start; the second expects 0 again and
    // so needs a new engine. The window of the row before is already gone, as it lives inside the
    // loop body.
    engine_.reset();
    // The first row ends with a stored true, which must not leak into the next one.
    UserDefaults::standard().remove(onboardingCompletedKey);
    if (row.stored) UserDefaults::standard().setBool(onboardingCompletedKey, *row.stored);
    auto root = shownRoot(row.screen);
    ASSERT_TRUE(root->showSetup());
    ASSERT_NE(root->onboarding(), nullptr);
    EXPECT_TRUE(root->onboarding()->isVisible());
    EXPECT_FALSE(root->titleBar()->isVisible());
    EXPECT_EQ(starts_->count(), 0);
    EXPECT_EQ(engine().renderTimerStarts(), 0);
    // Showing the onboarding leaves the stored value as it was; only finishing it writes true.
    EXPECT_EQ(storedCompleted(), row.stored);

    // Finishing is enough to start the engine: in the second row the screen check still answers
    // false at this point.
    root->onboarding()->finish();
    EXPECT_FALSE(root->showSetup());
    EXPECT_EQ(storedCompleted(), std::optional<bool>(true));
    EXPECT_EQ(starts_->count(), 1);
    EXPECT_EQ(engine().renderTimerStarts(), 1);
    EXPECT_TRUE(root->titleBar()->isVisible());
  }
}

TEST_F(RootViewTest, ADeniedButDecidedCameraStartsWithoutOnboarding) {
  UserDefaults::standard().setBool(onboardingCompletedKey, true);
  // Set before the window is shown, because the gate reads the permissions at that moment.
  access_.camera = Status::denied;
  auto root = shownRoot();
  EXPECT_FALSE(root->showSetup());
  EXPECT_EQ(starts_->count(), 1);
}

TEST_F(RootViewTest, TheOnboardingReadsTheWindowsPermissions) {
  access_.camera = Status::denied;
  auto root = shownRoot(false);
  ASSERT_NE(root->onboarding(), nullptr);
  // Permissions are read asynchronously, so the steps can be judged only once the reading has
  // ended.
  ASSERT_TRUE(test::pollUntil([&] { return !root->onboarding()->isReading(); }));
  EXPECT_EQ(root->onboarding()->doneCount(), 0);
  EXPECT_FALSE(root->onboarding()->step(0)->done());
  EXPECT_FALSE(root->onboarding()->step(1)->done()) << "a refused camera leaves step 2 to do";
  access_.camera = Status::authorized;
  // A permission changed from outside isn't noticed by itself here; the test asks for a new
  // reading and waits for it again.
  root->onboarding()->recheck();
  ASSERT_TRUE(test::pollUntil([&] { return !root->onboarding()->isReading(); }));
  EXPECT_TRUE(root->onboarding()->step(1)->done());
  // "Quit Quorvane" asks the application to quit; the setup stays until then.
  QSignalSpy quits(root.get(), &RootView::quitRequested);
  root->onboarding()->quitButton()->click();
  EXPECT_EQ(quits.count(), 1);
  EXPECT_TRUE(root->showSetup());
}

TEST_F(RootViewTest, TheTwoNotificationsSwitchTabsEvenUnderTheOnboarding) {
  UserDefaults::standard().setBool(onboardingCompletedKey, false);
  auto root = shownRoot();
  ASSERT_TRUE(root->showSetup());
  // The tab is checked right after the post without running the event loop, so the notification
  // has to be handled within the call.
  NotificationCenter::defaultCenter().post(notifications::openEditor);
  EXPECT_EQ(root->tab(), MainTab::edit);
  EXPECT_EQ(root->currentPage(), nullptr) << "the onboarding stays in front";
  // The tab chosen underneath decides which page appears now: the editor, not the studio that an
  // ordinary launch opens with.
  root->onboarding()->finish();
  EXPECT_EQ(root->currentPage()->objectName(), QStringLiteral("editor"));

  NotificationCenter::defaultCenter().post(notifications::openStudio);
  EXPECT_EQ(root->tab(), MainTab::studio);
  EXPECT_EQ(root->currentPage(), root->studio());
  // A notification of another name leaves the chosen tab alone.
  NotificationCenter::defaultCenter().post(QStringLiteral("Quorvane.somethingElse"));
  EXPECT_EQ(root->tab(), MainTab::studio);
}

TEST_F(RootViewTest, TheTabChooserSwitchesPagesWithItsHelp) {
  auto root = shownRoot();
  SegmentedTrack* chooser = root->titleBar()->tabChooser();
  ASSERT_EQ(chooser->segmentCount(), 3);
  EXPECT_EQ(chooser->width(), 240);
  EXPECT_EQ(root->titleBar()->height(), 52);
  const QStringList help{QStringLiteral("Set up scenes, record and go live"),
                         QStringLiteral("Trim, zoom and caption your takes"),
                         QStringLiteral("Browse every take you've recorded")};
  const QStringList pages{QStringLiteral("studio"), QStringLiteral("editor"), QStringLiteral("library")};
  // Runs from the last tab to the first. The studio is in front at the start, so going down makes
  // each click a real change of page, the click on index 0 included.
  for (int i = 2; i >= 0; --i) {
    chooser->segment(i)->click();
    EXPECT_EQ(chooser->segment(i)->toolTip(), help[i]);
    EXPECT_EQ(root->currentPage()->objectName(), pages[i]);
    EXPECT_EQ(chooser->selectedIndex(), i);
  }
}

TEST_F(RootViewTest, TheErrorAlertShowsTheMessageAndClearsItHoweverItCloses) {
  auto root = shownRoot();
  // Setting no message must not open an empty alert.
  engine().setErrorMessage(std::nullopt);
  ASSERT_EQ(root->errorAlert(), nullptr);

  engine().setErrorMessage(QStringLiteral("Couldn't save the project: disk full"));
  QMessageBox* alert = root->errorAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->windowTitle(), QStringLiteral("Quorvane"));
  EXPECT_EQ(alert->text(), QStringLiteral("Couldn't save the project: disk full"));
  ASSERT_EQ(alert->buttons().size(), 1);
  EXPECT_EQ(alert->buttons().front()->text(), QStringLiteral("OK"));
  // The click may do away with the alert, so from here on the test asks the window for it again
  // and no longer uses the pointer.
  alert->buttons().front()->click();
  EXPECT_EQ(engine().errorMessage(), std::nullopt);
  EXPECT_EQ(root->errorAlert(), nullptr);

  // Dismissed without its button (Escape, closing the window): cleared as well.
  engine().setErrorMessage(QStringLiteral("second"));
  ASSERT_NE(root->errorAlert(), nullptr);
  // reject() is what Escape leads to in a dialog, so this covers the way out that presses no
  // button.
  root->errorAlert()->reject();
  EXPECT_EQ(engine().errorMessage(), std::nullopt);
}

// Settings that weren't read as they were: the window says so over its pages,
// the onboarding included, and the user closes the bar.
TEST_F(RootViewTest, ABarSaysWhyTheSettingsAreTheDefaultsUntilTheUserClosesIt) {
  // This window lasts for the one statement only and is gone before the settings path changes.
  ASSERT_EQ(shownRoot(false)->settingsNotice(), nullptr) << "no bar when the settings were read";

  const QString fifo = dir_.filePath(QStringLiteral("fifo.conf"));
  // A named pipe exists at the path and its owner may read and write it, yet it is no regular
  // file. That gives settings that can't be opened without depending on file permissions, which
  // root would pass.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // The path is switched before the window is made, since the notice is expected as soon as it is
  // shown.
  UserDefaults::setStandardPath(fifo);
  auto root = shownRoot(false);
  ASSERT_NE(root->onboarding(), nullptr);
  SettingsNotice* notice = root->settingsNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->text().contains(fifo)) << notice->text().toStdString();
  EXPECT_TRUE(notice->text().contains(QStringLiteral("won't be kept")));
  notice->closeButton()->click();
  EXPECT_FALSE(notice->isVisible());

  const QString garbage = dir_.filePath(QStringLiteral("garbage.conf"));
  QFile file(garbage);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not settings at all\n");
  file.close();
  UserDefaults::setStandardPath(garbage);
  // Unlike the pipe, the damaged file is kept under another name. That name is taken from the
  // reported problem, so the expected text doesn't have to guess it.
  const QString aside = UserDefaults::standard().openProblem().value().keptAside;
  ASSERT_FALSE(aside.isEmpty());
  // The new window is made before the old one is released, so for a moment both exist on the same
  // engine.
  root = shownRoot(false);
  ASSERT_NE(root->settingsNotice(), nullptr);
  EXPECT_EQ(root->settingsNotice()->text(),
            QStringLiteral("Your settings couldn't be read, so Quorvane started with its default settings. "
                           "The old settings file is kept at %1.").arg(aside));

  // An unreadable settings entry in a readable file: told when its copy is made.
  UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("entry.conf")));
  // The JSON breaks off before its closing brace, so the file itself reads well and only this one
  // entry can't be decoded.
  UserDefaults::standard().setData(QStringLiteral("studioSettings.v1"), "{\"quality\": 72");
  root = shownRoot(false);
  ASSERT_EQ(root->settingsNotice(), nullptr);
  // Saving would overwrite the damaged entry, so it is copied aside first. The notice then turns
  // up in a window that is already open, not just at launch.
  ASSERT_TRUE(StudioSettings().save());
  ASSERT_NE(root->settingsNotice(), nullptr);
  EXPECT_TRUE(root->settingsNotice()->isVisible());
  EXPECT_TRUE(root->settingsNotice()->text().contains(dir_.filePath(QStringLiteral("studioSettings.v1.unreadable-"))))
      << root->settingsNotice()->text().toStdString();
}

TEST_F(RootViewTest, TheSheetsFollowTheEngineAndClearItsFieldWhenTheyClose) {
  auto root = shownRoot();
  engine().takes().postToSocial(QStringLiteral("/tmp/Take 1/program.mov"), QStringLiteral("Demo"));
  ASSERT_NE(root->postSheet(), nullptr);
  EXPECT_EQ(root->postSheet()->request().title, QStringLiteral("Demo"));
  // Closing the sheet has to clear the engine's field too; otherwise engine and window would
  // disagree about whether a post is still being prepared.
  root->postSheet()->reject();
  EXPECT_EQ(engine().takes().socialPost(), std::nullopt);

  engine().projects().setProjectDialog(ProjectDialog::rename);
  ASSERT_NE(root->projectSheet(), nullptr);
  EXPECT_EQ(root->projectSheet()->dialog(), ProjectDialog::rename);
  root->projectSheet()->reject();
  EXPECT_EQ(engine().projects().projectDialog(), std::nullopt);
}

TEST_F(RootViewTest, TheStatusPillReportsTheVirtualCameraSetUp) {
  using Kind = CameraExtensionManager::State::Kind;
  auto root = shownRoot();
  ExtensionStatusPill* pill = root->titleBar()->statusPill();
  CameraExtensionManager& manager = engine().virtualCamera().extensionManager();
  struct Row {
    const char* name;
    std::function<void()> arrange;
    Kind kind;
    QString text;
    QString help;
  };
  // The rows are steps of one story and can't be reordered: installing queues the command that the
  // third row answers with a refusal, and the last row needs the module and device that the fourth
  // one put in place.
  const std::vector<Row> rows = {
      {"not installed", [&] { manager.refresh(); }, Kind::notInstalled, "Camera not installed", "Camera not installed"},
      {"installing", [&] { manager.install(); }, Kind::installing, QString::fromUtf8("Installing camera…"),
       QString::fromUtf8("Installing camera…")},
      {"module refused", [&] { camera_.pendingCommands.back()(CameraExtensionManager::pkexecRefused); }, Kind::failed,
       "Camera unavailable", CameraExtensionManager::permissionRefusedMessage()},
      {"service not running",
       [&] {
         // Module and device are there but the daemon doesn't answer yet, which is the difference
         // between this state and ready.
         camera_.moduleLoaded = camera_.labelledDevice = true;
         manager.refresh();
       },
       Kind::awaitingApproval, "Camera service not running", "Camera service not running"},
      {"ready",
       [&] {
         camera_.daemonAnswers = true;
         manager.refresh();
       },
       Kind::ready, "Virtual camera ready", "Virtual camera ready"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.arrange();
    // Stops the whole test on a wrong state, as the later rows build on it.
    ASSERT_EQ(manager.state().kind, row.kind);
    EXPECT_EQ(pill->text(), row.text);
    EXPECT_EQ(pill->toolTip(), row.help);
    EXPECT_EQ(pill->height(), 28);
  }
}

// An edit made just before quitting is written by the quit itself, not lost
// with the delayed save.
TEST_F(RootViewTest, QuittingWritesTheEditorsPendingSave) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TakeManifest manifest;
  manifest.createdAt = QDateTime::currentDateTimeUtc();
  manifest.duration = 3;
  QFile file(folder.filePath(QStringLiteral("take.json")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The take is built by hand: a folder whose take.json holds just a creation time and a duration
  // of 3, which is enough for the editor to open it.
  file.write(manifest.encode());
  file.close();

  auto root = shownRoot();
  TakeSummary take;
  take.folder = folder.path();
  take.name = QStringLiteral("Take 1");
  root->editorModel().open(take);
  ASSERT_TRUE(root->editorModel().doc());
  // The edit only changes the document in memory and leaves the write to the delayed save, which
  // is still pending when the quit comes.
  root->editorModel().edit([](EditDocument& d) { d.micVolume = 0.25; });
  // Queued rather than called directly: a quit asked for before exec() runs would have no effect,
  // and the loop would then go on without end.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  QCoreApplication::exec();

  // The window and its editor model are still alive here, so the file can't have come from their
  // destruction.
  QFile saved(folder.filePath(QStringLiteral("edit.json")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const auto doc = EditDocument::decode(saved.readAll());
  ASSERT_TRUE(doc);
  // 0.25 is exact in binary, so comparing with plain equality holds after the trip through the
  // file.
  EXPECT_EQ(doc->micVolume, 0.25);
}

}  // namespace
}  // namespace qv
