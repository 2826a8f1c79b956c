// The engine's settings write-back: what every assignment does, what a change
// restarts, the project autosave, the project name and the stream-state and
// virtual-camera handlers.

#include "EngineFixture.h"
#include "engine/VirtualCameraControl.h"

#include "engine/ProjectControl.h"
#include "platform/UserDefaults.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUuid>

namespace qv::test {
namespace {

// The defaults key that the engine saves its settings under. It is spelled out here, so a changed
// key fails the test below instead of going unnoticed.
const QString kSettingsKey = QStringLiteral("studioSettings.v1");

class EngineSettingsTest : public EngineTest {};

TEST_F(EngineSettingsTest, AnEqualAssignmentSavesAndSchedulesTheAutosaveButRestartsNothing) {
  auto engine = makeEngine();
  engine->startRenderTimer();
  // Work queued while the engine starts has to finish before the counters are read, or a late
  // capture start would be blamed on the assignment.
  drainMainThread();
  const int captures = engine->capture().captureStarts();
  const int timers = engine->renderTimerStarts();
  const StageScene layout = engine->layout();
  // With the key gone, finding it again after the assignment proves that the settings were written
  // even though nothing in them changed.
  UserDefaults::standard().remove(kSettingsKey);
  ASSERT_FALSE(UserDefaults::standard().contains(kSettingsKey));
  ASSERT_FALSE(engine->projects().autosavePending());

  engine->setSettings(engine->settings());
  drainMainThread();

  EXPECT_TRUE(UserDefaults::standard().contains(kSettingsKey));
  EXPECT_TRUE(engine->projects().autosavePending());
  EXPECT_EQ(engine->capture().captureStarts(), captures);
  EXPECT_EQ(engine->renderTimerStarts(), timers);
  EXPECT_EQ(engine->layout(), layout);
}

// One changed setting and what it has to restart. Capture and the render timer are counted apart,
// since a new display needs only the first and a new frame rate both.
struct RestartCase {
  const char* name;
  std::function<void(StudioSettings&)> change;
  bool restartsCapture;
  bool rearmsTimer;
};

TEST_F(EngineSettingsTest, EachChangeRestartsWhatItNeedsAndNothingElse) {
  const std::vector<RestartCase> cases = {
      {"fps 30 to 60", [](StudioSettings& s) { s.fps = 60; }, true, true},
      {"window application", [](StudioSettings& s) { s.windowApp = QStringLiteral("Editor"); }, false, false},
      {"window title", [](StudioSettings& s) { s.windowTitle = QStringLiteral("notes.txt"); }, false, false},
      {"system audio", [](StudioSettings& s) { s.captureSystemAudio = !s.captureSystemAudio; }, true, false},
      {"display", [](StudioSettings& s) { s.displayID = 7; }, true, false},
      {"zoom strength", [](StudioSettings& s) { s.zoomStrength = 2.4; }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = makeEngine();
    engine->startRenderTimer();
    drainMainThread();
    const int captures = engine->capture().captureStarts();
    const int timers = engine->renderTimerStarts();

    StudioSettings s = engine->settings();
    c.change(s);
    // A change that happened to equal the starting value would test nothing. The audio case flips
    // its flag for the same reason.
    ASSERT_NE(s, engine->settings());
    engine->setSettings(s);
    drainMainThread();

    // Exactly one start, not at least one: a second start for the same change fails the row too.
    EXPECT_EQ(engine->capture().captureStarts(), captures + (c.restartsCapture ? 1 : 0));
    EXPECT_EQ(engine->renderTimerStarts(), timers + (c.rearmsTimer ? 1 : 0));
    if (c.rearmsTimer) {
      EXPECT_EQ(engine->renderTimerFps(), s.fps);
    }
  }
}

TEST_F(EngineSettingsTest, WritingTheStageBackIntoTheSceneRestartsCaptureOnceNotTwice) {
  auto engine = makeEngine();
  drainMainThread();
  ASSERT_TRUE(engine->settings().activeSceneIndex().has_value());
  const int captures = engine->capture().captureStarts();
  // Counts the notifications. If the engine stored the scene's copy of the settings through a
  // second assignment, there would be two.
  QSignalSpy assigned(engine.get(), &StudioEngine::settingsChanged);

  StudioSettings s = engine->settings();
  // Only the top-level display is set. The engine has to copy it into the active scene's sources,
  // which is checked below.
  s.displayID = 5;
  engine->setSettings(s);
  drainMainThread();

  // The write-back is part of the one commit: one notification, one restart.
  EXPECT_EQ(assigned.count(), 1);
  EXPECT_EQ(engine->capture().captureStarts(), captures + 1);
  const StudioScene& scene = engine->settings().scenes[*engine->settings().activeSceneIndex()];
  ASSERT_TRUE(scene.sources.has_value());
  EXPECT_EQ(scene.sources->displayID, 5u);
  // What was saved is the written-back value.
  EXPECT_EQ(StudioSettings::load(), engine->settings());
}

TEST_F(EngineSettingsTest, ARateOfZeroRunsTheTimerOnceASecond) {
  auto engine = makeEngine();
  StudioSettings s = engine->settings();
  // A rate of 0 has no frame interval, as that would be a division by zero, so the timer runs at 1
  // instead.
  s.fps = 0;
  engine->setSettings(s);
  EXPECT_EQ(engine->renderTimerFps(), 1);
}

TEST_F(EngineSettingsTest, ABurstOfChangesSavesTheProjectOnceTheFullDelayAfterTheLast) {
  auto engine = makeEngine();
  // A name of its own for each run, so that no folder left by an earlier run is read or
  // overwritten.
  engine->projects().setProjectName(QStringLiteral("Burst ") + QUuid::createUuid().toString(QUuid::WithoutBraces));
  const int before = engine->projects().projectsVersion();
  QElapsedTimer sinceLast;
  for (int i = 0; i < 5; ++i) {
    StudioSettings s = engine->settings();
    s.zoomStrength = 1.0 + 0.1 * i;
    engine->setSettings(s);
    // Restarted after each assignment, so in the end it measures from the last one only. An
    // autosave timed from the first change would come too early for the check below.
    sinceLast.start();
    // The condition is never true, so this just lets 150 ms pass. Each new change then has to push
    // the pending save back.
    waitFor([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_EQ(engine->projects().projectsVersion(), before) << "saved during the burst";
  }
  ASSERT_TRUE(waitFor([&] { return engine->projects().projectsVersion() != before; }));
  EXPECT_GE(sinceLast.elapsed(), qint64(ProjectControl::autosaveDelaySeconds * 1000));
  EXPECT_EQ(engine->projects().projectsVersion(), before + 1);
  EXPECT_TRUE(engine->projects().projectSavedAt().has_value());
  EXPECT_FALSE(engine->projects().autosavePending());
  // Nothing more comes after the one save.
  waitFor([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(engine->projects().projectsVersion(), before + 1);

  QFile preset(QDir(projectFolder(engine->projects().projectName())).filePath(kProjectPresetFile));
  ASSERT_TRUE(preset.open(QIODevice::ReadOnly));
  StudioSettings read;
  ASSERT_TRUE(read.applyPreset(preset.readAll()));
  // The value of the last round, 1.0 + 0.1 * 4, read back from the file rather than from the
  // engine.
  EXPECT_DOUBLE_EQ(read.zoomStrength, 1.4);
}

// Quitting within the autosave delay: the engine writes the project as it goes,
// and the settings reach the defaults file with the store's own sync.
TEST_F(EngineSettingsTest, AnEngineGoneWithinTheAutosaveDelayLeavesTheLastChangeOnDisk) {
  const QString name = QStringLiteral("Quit ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  {
    // The inner block ends the engine's life before the file is opened. Nothing here waits out the
    // delay, so the last change has to be on disk by the time the engine is gone.
    auto engine = makeEngine();
    engine->projects().setProjectName(name);
    for (int i = 1; i <= 30; ++i) {
      StudioSettings s = engine->settings();
      s.zoomStrength = 1.0 + 0.05 * i;
      engine->setSettings(s);
    }
    // Confirms that the delay has not run out yet. Otherwise an ordinary autosave could have
    // written the file and the test would prove nothing.
    ASSERT_TRUE(engine->projects().autosavePending());
  }
  QFile preset(QDir(projectFolder(name)).filePath(kProjectPresetFile));
  ASSERT_TRUE(preset.open(QIODevice::ReadOnly)) << "the pending autosave was dropped";
  StudioSettings read;
  ASSERT_TRUE(read.applyPreset(preset.readAll()));
  // The last of the thirty changes: 1.0 + 0.05 * 30.
  EXPECT_DOUBLE_EQ(read.zoomStrength, 2.5);
  // A fresh store reads the file: the last value is in it.
  UserDefaults::setStandardPath(UserDefaults::standard().filePath());
  EXPECT_DOUBLE_EQ(StudioSettings::load().zoomStrength, 2.5);
}

TEST_F(EngineSettingsTest, SavingTheProjectByHandCancelsThePendingAutosave) {
  auto engine = makeEngine();
  engine->projects().setProjectName(QStringLiteral("Manual ") + QUuid::createUuid().toString(QUuid::WithoutBraces));
  // Assigning equal settings is enough to schedule an autosave, so no real change is needed here.
  engine->setSettings(engine->settings());
  ASSERT_TRUE(engine->projects().autosavePending());
  const int before = engine->projects().projectsVersion();
  engine->projects().saveProject();
  EXPECT_FALSE(engine->projects().autosavePending());
  // One step for the save by hand. The cancelled autosave must not add another.
  EXPECT_EQ(engine->projects().projectsVersion(), before + 1);
}

TEST_F(EngineSettingsTest, AProjectThatCannotBeWrittenSaysSo) {
  auto engine = makeEngine();
  // A plain file where the project folder should be.
  const QString name = QStringLiteral("Blocked ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  // Creates the parent only. The project's own path has to stay free for the file that blocks it.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(projectFolder(name)).path()));
  QFile blocker(projectFolder(name));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  engine->projects().setProjectName(name);
  const int before = engine->projects().projectsVersion();
  engine->projects().saveProject();
  // The version counts successful saves, so a failed one leaves it alone and reports through the
  // error message instead.
  EXPECT_EQ(engine->projects().projectsVersion(), before);
  ASSERT_TRUE(engine->errorMessage().has_value());
  EXPECT_TRUE(engine->errorMessage()->startsWith(QStringLiteral("Couldn't save the project: ")));
  QFile::remove(projectFolder(name));
}

TEST_F(EngineSettingsTest, TheProjectNameComesFromTheUserDefaultsAndGoesBack) {
  {
    auto engine = makeEngine();
    EXPECT_EQ(engine->projects().projectName(), QStringLiteral("Untitled"));
    // Compared with the count on disk rather than with 1, since a project of this name may already
    // hold takes.
    EXPECT_EQ(engine->projects().takeNumber(), takeCount(QStringLiteral("Untitled")) + 1);
    engine->projects().setProjectName(QStringLiteral("Launch"));
    EXPECT_EQ(UserDefaults::standard().string(ProjectControl::projectNameKey), QStringLiteral("Launch"));
  }
  // A project with two takes already.
  const QString name = QStringLiteral("Counted ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  ASSERT_TRUE(QDir().mkpath(QDir(projectFolder(name)).filePath(kTakePrefix + QStringLiteral("1"))));
  ASSERT_TRUE(QDir().mkpath(QDir(projectFolder(name)).filePath(kTakePrefix + QStringLiteral("2"))));
  // Set before the engine is made, because the engine takes the project name from the defaults
  // when it starts.
  UserDefaults::standard().setString(ProjectControl::projectNameKey, name);
  auto engine = makeEngine();
  EXPECT_EQ(engine->projects().projectName(), name);
  EXPECT_EQ(engine->projects().takeNumber(), takeCount(name) + 1);
  EXPECT_GE(engine->projects().takeNumber(), 3);
  QDir(projectFolder(name)).removeRecursively();
}

TEST_F(EngineSettingsTest, StreamStatesArePublishedOnTheMainThreadWithTheirMessages) {
  auto engine = makeEngine();
  // A message from before the stream. Connecting, going live and stopping must leave it in place;
  // only a failure replaces it.
  engine->setErrorMessage(QStringLiteral("earlier"));

  struct Row {
    StreamState state;
    bool streaming;
    std::optional<QString> message;
  };
  const std::vector<Row> rows = {
      {StreamState::connecting(), false, QStringLiteral("earlier")},
      {StreamState::live(), true, QStringLiteral("earlier")},
      {StreamState::idle(), false, QStringLiteral("earlier")},
      {StreamState::failed(QStringLiteral("The server refused the key.")), false,
       QStringLiteral("The server refused the key.")},
      {StreamState::failed(QString()), false, QString()},
  };
  for (const auto& row : rows) {
    // From another thread, as the stream output reports.
    std::thread([&] { engine->streamStateChanged(row.state); }).join();
    // The state is reported on another thread and published on the main one, so the queue has to
    // run before the new values can be read. The rows share one engine and run in order.
    drainMainThread();
    EXPECT_EQ(engine->streamState(), row.state);
    EXPECT_EQ(engine->liveFrames().streaming(), row.streaming);
    EXPECT_EQ(engine->errorMessage(), row.message);
  }
}

TEST_F(EngineSettingsTest, TheAutomaticVirtualCameraOnlyEverTurnsItOn) {
  struct Row {
    bool autoOn;
    uint32_t readers;
    bool expectOn;
  };
  // The camera turns on only when both hold: the switch is chosen and at least one program reads.
  for (const Row row : {Row{false, 1, false}, Row{true, 0, false}, Row{true, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "auto " << row.autoOn << " readers " << row.readers);
    auto d = dependencies();
    d.virtualCameraReaders = [&] { return row.readers; };
    StudioEngine engine(d);
    StudioSettings s = engine.settings();
    s.autoVirtualCamera = row.autoOn;
    engine.setSettings(s);
    // Called directly, so the test doesn't have to wait for the engine's own interval.
    engine.virtualCamera().checkAuto();
    EXPECT_EQ(engine.virtualCameraOn(), row.expectOn);
  }
  // Once on, the check leaves it on even when nobody reads it.
  uint32_t readers = 1;
  auto d = dependencies();
  d.virtualCameraReaders = [&] { return readers; };
  StudioEngine engine(d);
  engine.virtualCamera().checkAuto();
  ASSERT_TRUE(engine.virtualCameraOn());
  readers = 0;
  engine.virtualCamera().checkAuto();
  EXPECT_TRUE(engine.virtualCameraOn());
}

// The user's Off holds while the same programs read the camera; only a program
// that starts reading afterwards switches it on again, and only when the
// automatic switch is chosen.
TEST_F(EngineSettingsTest, TheUsersOffHoldsUntilAnotherProgramStartsReading) {
  struct Step {
    uint32_t readers;
    bool userTurnsOff;  // before the check
    bool expectOn;
  };
  struct Row {
    const char* name;
    bool autoOn;
    std::vector<Step> steps;
  };
  // Off holds as long as the reader count doesn't rise above the lowest one seen since. From 1 to
  // 2 turns the camera on again, and so does 1 to 0 to 1, but going from 2 down to 1 doesn't.
  const std::vector<Row> rows = {
      {"one reader, turned off", true, {{1, false, true}, {1, true, false}, {1, false, false}, {1, false, false}}},
      {"a second reader comes", true, {{1, false, true}, {1, true, false}, {1, false, false}, {2, false, true}}},
      {"a reader leaves and another stays", true, {{2, false, true}, {2, true, false}, {1, false, false}}},
      {"the reader leaves and comes back", true, {{1, false, true}, {1, true, false}, {0, false, false}, {1, false, true}}},
      {"a second reader without the switch", false, {{1, false, false}, {2, false, false}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared before the engine, which calls the lambda that refers to it and so must be
    // destroyed first.
    uint32_t readers = 0;
    auto d = dependencies();
    d.virtualCameraReaders = [&] { return readers; };
    StudioEngine engine(d);
    StudioSettings s = engine.settings();
    s.autoVirtualCamera = row.autoOn;
    engine.setSettings(s);
    for (size_t i = 0; i < row.steps.size(); ++i) {
      const Step& step = row.steps[i];
      readers = step.readers;
      // The count is set first and the check comes last, so the check sees the user's Off together
      // with the readers of the same step.
      if (step.userTurnsOff) engine.setVirtualCameraOn(false);
      engine.virtualCamera().checkAuto();
      EXPECT_EQ(engine.virtualCameraOn(), step.expectOn) << "step " << i;
    }
  }
}

TEST_F(EngineSettingsTest, TheAutomaticCheckRunsByItselfEveryInterval) {
  // Atomic, so that the count is right whichever thread the engine asks from.
  std::atomic<int> asked{0};
  auto d = dependencies();
  d.virtualCameraReaders = [&] {
    ++asked;
    return 1u;
  };
  StudioEngine engine(d);
  // Nothing here calls checkAuto, so the camera can only come on through the engine's own repeated
  // check.
  EXPECT_TRUE(waitFor([&] { return engine.virtualCameraOn(); }));
  EXPECT_GE(asked.load(), 1);
}

}  // namespace
}  // namespace qv::test
