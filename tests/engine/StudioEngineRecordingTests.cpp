// The engine while a take records: the program frame and the raw screen go to
// the recorder, the take's elapsed time is published even with the performance
// display off (and stands still in a pause), and a change of overlays or look
// is logged as a layout event.

#include "EngineFixture.h"

#include "PrivateHome.h"

#include "engine/ProjectControl.h"
#include "platform/Paths.h"
#include "takes/EventJournal.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"
#include "takes/TakeRecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <thread>

namespace qv::test {
namespace {

class EngineRecordingTest : public EngineTest {};

TEST_F(EngineRecordingTest, ATakeGetsFramesElapsedTimeAndLayoutEvents) {
  auto engine = makeEngine();
  useSmallProgram(*engine);
  const QString folder = dir_.filePath(QStringLiteral("Take 1"));
  AppError error;
  std::shared_ptr<TakeRecorder> recorder = TakeRecorder::create(folder, engine->settings(), &error);
  ASSERT_TRUE(recorder) << error.description.toStdString();
  const int64_t start = clock_.nanos;
  recorder->start(start, engine->layout(), engine->settings().layoutParams());
  engine->liveFrames().setRecorder(recorder);

  engine->capture().screenFrameArrived(PixelBuffer::make(320, 200), clock_.nanos);
  clock_.advance(0.3);
  engine->renderTick();
  drainMainThread();
  EXPECT_NEAR(engine->recordElapsed(), 0.3, 1e-9);

  clock_.advance(0.1);  // within the quarter second: not published
  engine->renderTick();
  drainMainThread();
  EXPECT_NEAR(engine->recordElapsed(), 0.3, 1e-9);

  // A new overlay look while recording is logged.
  StudioSettings s = engine->settings();
  s.screenCornerRadius += 0.01;
  engine->setSettings(s);

  clock_.advance(0.2);
  recorder->pause(clock_.nanos);
  clock_.advance(0.4);
  engine->renderTick();
  drainMainThread();
  EXPECT_NEAR(engine->recordElapsed(), 0.6, 1e-9) << "the elapsed time moved during the pause";
  EXPECT_EQ(recorder->dropped().programFrames, 0);

  engine->liveFrames().setRecorder(nullptr);
  const TakeFinish done = recorder->finish(clock_.nanos).get();
  ASSERT_FALSE(done.failure) << done.failure->toStdString();
  EXPECT_TRUE(done.manifestWritten);
  EXPECT_GT(QFileInfo(QDir(folder).filePath(QStringLiteral("program.mov"))).size(), 0);
  EXPECT_GT(QFileInfo(QDir(folder).filePath(QStringLiteral("screen.mov"))).size(), 0);

  QFile events(QDir(folder).filePath(QStringLiteral("events.json")));
  ASSERT_TRUE(events.open(QIODevice::ReadOnly));
  bool layoutLogged = false;
  for (const auto& e : QJsonDocument::fromJson(events.readAll()).array()) {
    const QJsonObject o = e.toObject();
    if (o.value(QStringLiteral("kind")).toString() != QStringLiteral("layout")) continue;
    layoutLogged = true;
    EXPECT_NEAR(o.value(QStringLiteral("t")).toDouble(), 0.4, 1e-6);
    EXPECT_TRUE(o.contains(QStringLiteral("screenLook")));
  }
  EXPECT_TRUE(layoutLogged);
}

// A take whose recorder went away without finishing (as when its process dies)
// is finished at the next start from its side file and movies, listed, and
// announced in a notice; a take still recording is left alone.
TEST_F(EngineRecordingTest, TheNextStartRecoversATakeLeftUnfinishedAndSaysSo) {
  PrivateHome home(dir_.filePath(QStringLiteral("home")));
  auto engine = makeEngine();
  useSmallProgram(*engine);
  const QString project = projectFolder(engine->projects().projectName());
  const QString cut = QDir(project).filePath(QStringLiteral("Take 1"));
  const QString live = QDir(project).filePath(QStringLiteral("Take 2"));
  AppError error;
  {
    std::unique_ptr<TakeRecorder> dying = TakeRecorder::create(cut, engine->settings(), &error);
    ASSERT_TRUE(dying) << error.description.toStdString();
    dying->setScreenPointSize(1440, 900);
    dying->start(clock_.nanos, StageScene::screenAndCamera, engine->settings().layoutParams());
    for (int frame = 0; frame < 45; ++frame) {
      dying->appendScreen(solidFrame(320, 200, 0, 0, 255), clock_.nanos);
      dying->appendProgram(solidFrame(320, 180, 0, 255, 0), clock_.nanos);
      dying->log(TakeEvent::Kind::click, clock_.nanos, std::nullopt, 0.5, 0.5);
      clock_.advance(1.0 / 30);
      // At the pace of a live take: frames pushed faster than the encoders take
      // them are dropped from full queues, which is not what this test is about.
      std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    ASSERT_EQ(dying->dropped().programFrames, 0);
    ASSERT_EQ(dying->dropped().screenFrames, 0);
  }  // gone without a finish
  ASSERT_FALSE(QFileInfo::exists(QDir(cut).filePath(kTakeManifestFile)));
  std::unique_ptr<TakeRecorder> recording = TakeRecorder::create(live, engine->settings(), &error);
  ASSERT_TRUE(recording);
  recording->start(clock_.nanos, StageScene::screenOnly, engine->settings().layoutParams());

  const int projects = engine->projects().projectsVersion();
  engine->takes().recoverUnfinishedTakes();
  ASSERT_TRUE(waitFor([&] { return engine->takes().notice().has_value(); }));
  EXPECT_EQ(*engine->takes().notice(),
            QString::fromUtf8("Quorvane stopped while recording “Take 1” in “%1”. The take was recovered as far as it "
                              "was written and is listed with the project's takes.")
                .arg(engine->projects().projectName()));
  EXPECT_GT(engine->projects().projectsVersion(), projects);

  const auto manifest = readTakeManifest(cut);
  ASSERT_TRUE(manifest);
  // As far as it was written: at most the fragment under way (a quarter second) short.
  EXPECT_GE(manifest->duration, 1.5 - 0.25 - 1.0 / 30);
  EXPECT_LE(manifest->duration, 1.5 + 0.05);
  EXPECT_EQ(manifest->screenPointWidth, std::optional(1440.0));
  EXPECT_EQ(manifest->settings.quality, 180);
  EXPECT_EQ(manifest->files.count(QStringLiteral("screen")), 1u);
  EXPECT_EQ(manifest->files.count(QStringLiteral("camera")), 0u);
  const auto events = readTakeEvents(cut);
  ASSERT_TRUE(events);
  ASSERT_EQ(events->size(), 46u);
  EXPECT_EQ(events->front().scene, std::optional(StageScene::screenAndCamera));
  EXPECT_FALSE(QFileInfo::exists(QDir(cut).filePath(kTakeEventsJournalFile)));
  const std::vector<ProjectSummary> listed = listProjects();
  ASSERT_EQ(listed.size(), 1u);
  ASSERT_EQ(listed[0].takes.size(), 1u);
  EXPECT_EQ(listed[0].takes[0].name, QStringLiteral("Take 1"));

  // The live take kept its side file and got no manifest.
  EXPECT_TRUE(QFileInfo::exists(QDir(live).filePath(kTakeEventsJournalFile)));
  EXPECT_FALSE(QFileInfo::exists(QDir(live).filePath(kTakeManifestFile)));
  EXPECT_FALSE(recording->finish(clock_.nanos).get().failure);

  // The window's OK clears the notice.
  engine->takes().setNotice(std::nullopt);
  EXPECT_FALSE(engine->takes().notice());
}

}  // namespace
}  // namespace qv::test
