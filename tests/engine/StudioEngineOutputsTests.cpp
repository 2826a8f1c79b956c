// Where the engine's tick sends its frame: the preview always, the take's
// program movie while recording unless a file plays into the call, the virtual
// camera while it is on and the stream while it is live; and the frames each
// output dropped, in the published performance figures.

#include "EngineFixture.h"
#include "RecordedTake.h"

#include "engine/CallPlayback.h"
#include "media/VideoFileReader.h"
#include "outputs/PreviewOutput.h"
#include "outputs/ProgramFanOut.h"
#include "outputs/QueuedOutput.h"
#include "support/TestSupport.h"

#include <QDir>

#include <future>

namespace qv::test {
namespace {

// A queued output whose delivery never ends while the test runs, as a stalled
// network would: everything past its queue is dropped.
class StalledOutput : public QueuedOutput {
 public:
  StalledOutput() : QueuedOutput(QStringLiteral("stalled.output"), Limits{.frames = 1}) {}
  ~StalledOutput() override {
    release_.set_value();
    stop();
  }

 protected:
  void deliverFrame(const PixelBuffer&, int64_t) override { released_.wait(); }

 private:
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
};

class EngineOutputsTest : public EngineTest {
 protected:
  // A minute of one red level at 10 frames a second: the file plays in real
  // time and must not end while a row runs, however slow the machine.
  QString redClip() {
    const QString path = dir_.filePath(QStringLiteral("played.mp4"));
    if (!runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=0xE00000:s=64x48:r=10", "-frames:v",
                     "600", "-c:v", "libx264", "-qp", "0", "-pix_fmt", "yuv444p", path}))
      return {};
    return path;
  }

  static int redInPreview(StudioEngine& engine) {
    const PixelBuffer f = engine.previewOutput().latestFrame().frame;
    return f ? f.row(f.height() / 2)[f.width() / 2 * 4 + 2] : -1;
  }

  static int framesIn(const QString& movie) {
    VideoFileReader reader;
    if (!reader.open(movie)) return 0;  // a take without program frames may leave no movie
    int count = 0;
    while (reader.next()) ++count;
    return count;
  }
};

TEST_F(EngineOutputsTest, TheTickFeedsEachOutputByItsRule) {
  const QString movie = redClip();
  ASSERT_FALSE(movie.isEmpty());
  struct Row {
    bool recording, vcamOn, streaming, playing;
    int toTake, toVcam, toStream;
  };
  const Row rows[] = {
      {false, false, false, false, 0, 0, 0},
      {true, false, false, false, 1, 0, 0},
      {true, true, true, false, 1, 1, 1},
      {false, true, false, false, 0, 1, 0},
      {true, false, false, true, 0, 0, 0},  // the played file never reaches the take
      {true, true, false, true, 0, 1, 0},
      {false, false, true, true, 0, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "recording " << r.recording << " vcam " << r.vcamOn << " streaming "
                                    << r.streaming << " playing " << r.playing);
    auto [engine, stream, vcam] = makeEngineKeepingOutputs();
    engine->streamStateChanged(r.streaming ? StreamState::live() : StreamState::idle());
    std::optional<RecordedTake> take;
    if (r.recording) take.emplace(*engine, dir_, clock_);
    engine->capture().screenFrameArrived(solidFrame(320, 180, 255, 0, 0), clock_.nanos);
    if (r.playing) {
      engine->callPlayback().play(movie);
      // Until the file's pictures are on stage.
      ASSERT_TRUE(waitFor([&] {
        clock_.advance(0.02);
        engine->renderTick();
        return redInPreview(*engine) > 150;
      }));
    }
    engine->setVirtualCameraOn(r.vcamOn);  // playing may have switched it on
    drainMainThread();

    const size_t vcamBefore = vcam->frames().size();
    const size_t streamBefore = stream->frames().size();
    const uint64_t shownBefore = engine->previewOutput().latestFrame().sequence;
    clock_.advance(0.05);
    engine->renderTick();
    EXPECT_EQ(engine->previewOutput().latestFrame().sequence, shownBefore + 1);
    EXPECT_EQ(vcam->frames().size() - vcamBefore, size_t(r.toVcam));
    EXPECT_EQ(stream->frames().size() - streamBefore, size_t(r.toStream));
    if (r.playing) {
      EXPECT_GT(redInPreview(*engine), 150) << "the file was still on stage";
    }
    if (take) {
      take->finish();
      EXPECT_EQ(framesIn(QDir(take->recorder().folder()).filePath(QStringLiteral("program.mov"))), r.toTake);
      QDir(take->recorder().folder()).removeRecursively();  // the next row's take goes to the same folder
    }
  }
}

TEST_F(EngineOutputsTest, WhatEachOutputDroppedIsPublishedWithThePerformance) {
  auto engine = makeEngine();
  StudioSettings s = engine->settings();
  s.quality = 180;
  s.showPerformanceHUD = true;
  engine->setSettings(s);
  auto stream = std::make_shared<StalledOutput>();
  ASSERT_TRUE(stream->start());
  engine->setStreamOutput(stream);
  engine->streamStateChanged(StreamState::live());
  drainMainThread();

  // Nobody looks at the preview and the stream is stalled: both drop. Every
  // tick is far enough from the last to publish.
  constexpr int ticks = 6;
  for (int i = 0; i < ticks; ++i) {
    clock_.advance(0.3);
    engine->renderTick();
  }
  drainMainThread();
  const std::vector<OutputDrops> published = engine->performance().outputDrops;
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(published[0], (OutputDrops{ProgramOutputName::preview, ticks - 1}));
  EXPECT_EQ(published[1].name, ProgramOutputName::stream);
  EXPECT_EQ(published[1].dropped, stream->droppedCount());
  EXPECT_GE(published[1].dropped, ticks - 2) << "one frame with the worker, one queued, the rest dropped";
  EXPECT_GT(engine->performance().fps, 0) << "published with the render figures";
}

}  // namespace
}  // namespace qv::test
