// One render tick of the engine: nothing goes anywhere without a frame; a frame
// goes, as the same buffer, to every output that is on; the status reaches the
// main thread at most every quarter second.

#include "EngineFixture.h"

#include "outputs/PreviewOutput.h"

#include <QSignalSpy>

namespace qv::test {
namespace {

class EngineRenderTest : public EngineTest {};

TEST_F(EngineRenderTest, WithoutAFrameNothingIsSentOrPublished) {
  auto engine = makeEngine();
  auto stream = std::make_shared<KeepingOutput>();
  auto vcam = std::make_shared<KeepingOutput>();
  engine->setStreamOutput(stream);
  engine->setVirtualCameraOutput(vcam);
  engine->setVirtualCameraOn(true);
  engine->streamStateChanged(StreamState::live());
  StudioSettings s = engine->settings();
  s.quality = 0;  // the compositor has no buffer for an empty frame
  s.showPerformanceHUD = true;
  engine->setSettings(s);
  drainMainThread();
  QSignalSpy status(engine.get(), &StudioEngine::statusChanged);

  for (int i = 0; i < 3; ++i) {
    engine->renderTick();
    clock_.advance(0.3);
  }
  drainMainThread();
  EXPECT_TRUE(stream->frames().empty());
  EXPECT_TRUE(vcam->frames().empty());
  EXPECT_EQ(engine->previewOutput().latestFrame().sequence, 0u);
  EXPECT_EQ(status.count(), 0);
  EXPECT_EQ(engine->performance(), PerformanceMonitor::Snapshot{});

  // The same engine with a usable size produces frames again.
  s.quality = 180;
  engine->setSettings(s);
  engine->renderTick();
  EXPECT_EQ(stream->frames().size(), 1u);
}

TEST_F(EngineRenderTest, AFrameReachesEveryOutputThatIsOnAsOneBuffer) {
  struct Row {
    bool vcamOn;
    StreamState stream;
    size_t vcamFrames;
    size_t streamFrames;
  };
  const std::vector<Row> rows = {
      {false, StreamState::idle(), 0, 0},
      {true, StreamState::idle(), 1, 0},
      {false, StreamState::live(), 0, 1},
      {true, StreamState::live(), 1, 1},
      {true, StreamState::connecting(), 1, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "vcam " << row.vcamOn << " stream " << int(row.stream.kind));
    auto [engine, stream, vcam] = makeEngineKeepingOutputs();
    engine->setVirtualCameraOn(row.vcamOn);
    engine->streamStateChanged(row.stream);
    drainMainThread();

    engine->capture().screenFrameArrived(PixelBuffer::make(320, 200), clock_.nanos);
    engine->renderTick();

    const PreviewOutput::Shown shown = engine->previewOutput().latestFrame();
    ASSERT_EQ(shown.sequence, 1u);
    EXPECT_EQ(shown.hostTimeNanos, clock_.nanos.load());
    EXPECT_EQ(shown.frame.width(), 320);
    EXPECT_EQ(shown.frame.height(), 180);
    ASSERT_EQ(vcam->frames().size(), row.vcamFrames);
    ASSERT_EQ(stream->frames().size(), row.streamFrames);
    for (const auto& frame : vcam->frames()) EXPECT_EQ(frame, shown.frame);
    for (const auto& frame : stream->frames()) EXPECT_EQ(frame, shown.frame);
    for (int64_t t : stream->frameTimes()) EXPECT_EQ(t, shown.hostTimeNanos);
  }
}

TEST_F(EngineRenderTest, BeforeAnyScreenFrameTicksStillProduceFrames) {
  auto engine = makeEngine();
  useSmallProgram(*engine);
  engine->renderTick();
  EXPECT_EQ(engine->previewOutput().latestFrame().sequence, 1u);
}

TEST_F(EngineRenderTest, TheStatusIsPublishedAtMostEveryQuarterSecondAndOnlyWhenItChanged) {
  auto engine = makeEngine();
  StudioSettings s = engine->settings();
  s.quality = 180;
  s.showPerformanceHUD = true;
  engine->setSettings(s);
  QSignalSpy status(engine.get(), &StudioEngine::statusChanged);

  // The first tick publishes, but its figures equal the initial ones: no signal.
  engine->renderTick();
  drainMainThread();
  EXPECT_EQ(status.count(), 0);
  EXPECT_EQ(engine->performance(), PerformanceMonitor::Snapshot{});

  // 0.1 s apart: the monitor's figures change every tick, the published ones don't.
  for (int i = 0; i < 2; ++i) {
    clock_.advance(0.1);
    engine->renderTick();
    drainMainThread();
    EXPECT_EQ(status.count(), 0) << "published " << (i + 1) * 0.1 << " s after the last";
    EXPECT_EQ(engine->performance().fps, 0);
  }
  clock_.advance(0.1);  // 0.3 s after the last publish
  engine->renderTick();
  drainMainThread();
  EXPECT_EQ(status.count(), 1);
  EXPECT_NEAR(engine->performance().fps, 10, 1e-6);
  EXPECT_EQ(engine->performance().dropped, 3);  // 100 ms against a 33 ms budget
}

TEST_F(EngineRenderTest, WithThePerformanceDisplayOffNothingIsRepublished) {
  auto engine = makeEngine();
  useSmallProgram(*engine);
  QSignalSpy status(engine.get(), &StudioEngine::statusChanged);
  for (int i = 0; i < 4; ++i) {
    clock_.advance(0.3);
    engine->renderTick();
  }
  drainMainThread();
  EXPECT_EQ(status.count(), 0);
  EXPECT_EQ(engine->performance(), PerformanceMonitor::Snapshot{});
  EXPECT_EQ(engine->previewOutput().latestFrame().sequence, 4u);
}

TEST_F(EngineRenderTest, TheRealTimerTicksAndTheEngineStopsItWhenItGoes) {
  auto d = dependencies();
  d.makeTimerClock = {};  // the steady clock
  d.clock = {};
  auto engine = std::make_unique<StudioEngine>(d);
  StudioSettings s = engine->settings();
  s.quality = 120;
  s.fps = 60;
  engine->setSettings(s);
  engine->startRenderTimer();
  ASSERT_TRUE(waitFor([&] { return engine->previewOutput().latestFrame().sequence >= 3; }));
  auto stream = std::make_shared<KeepingOutput>();
  engine->setStreamOutput(stream);
  engine->streamStateChanged(StreamState::live());
  ASSERT_TRUE(waitFor([&] { return stream->frames().size() >= 2; }));
  engine.reset();
  // Nothing of the engine runs any more: the stream gets no frame after it went.
  const size_t frames = stream->frames().size();
  waitFor([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(stream->frames().size(), frames);
}

}  // namespace
}  // namespace qv::test
