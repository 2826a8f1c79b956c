// The engine while a take records: the program frame and the raw screen go to
// the recorder, the take's elapsed time is published even with the performance
// display off (and stands still in a pause), and a change of overlays or look
// is logged as a layout event.

#include "EngineFixture.h"

#include "takes/TakeRecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

  engine->screenFrameArrived(PixelBuffer::make(320, 200), clock_.nanos);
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

}  // namespace
}  // namespace qv::test
