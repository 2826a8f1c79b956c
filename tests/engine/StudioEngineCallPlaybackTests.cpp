// Playing a movie file into the call: its pictures replace the live program in
// the preview and the virtual camera but never reach a running take, the live
// program returns at its end, a second file replaces the first, and a file that
// can't be played says why and gives the stage back.

#include "EngineFixture.h"
#include "RecordedTake.h"

#include "engine/CallPlayback.h"
#include "media/VideoFileReader.h"
#include "outputs/PreviewOutput.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <set>

namespace qv::test {
namespace {

class EngineCallPlaybackTest : public EngineTest {
 protected:
  // A clip of `frames` frames at 10 a second, 64 x 48, losslessly coded; its red
  // level is `red` (an ffmpeg expression of the frame number N), green 128, blue 0.
  QString clip(const QString& name, int frames, const QString& red) {
    const QString path = dir_.filePath(name);
    const QString graph = QStringLiteral("color=c=black:s=64x48:r=10,format=gbrp,geq=r='%1':g='128':b='0'").arg(red);
    if (!runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", graph, "-frames:v", QString::number(frames),
                     "-c:v", "libx264", "-qp", "0", "-pix_fmt", "yuv444p", path}))
      return {};
    return path;
  }

  // The red level in the middle of the newest preview frame; nothing without a frame.
  static std::optional<int> previewRed(StudioEngine& engine) {
    const PreviewOutput::Shown shown = engine.previewOutput().latestFrame();
    if (!shown.frame) return std::nullopt;
    const PixelBuffer& f = shown.frame;
    return f.row(f.height() / 2)[f.width() / 2 * 4 + 2];
  }

  // Ticks (moving the test clock on) until `done`, collecting the preview's red
  // levels of the ticks that showed a played file; false when it took longer
  // than `limit`.
  bool tickUntil(StudioEngine& engine, const std::function<bool()>& done, std::set<int>* reds = nullptr,
                 std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    return waitFor([&] {
      clock_.advance(0.02);
      engine.renderTick();
      // The end reaches the render side only after the main thread heard of it.
      const bool played = bool(engine.callPlayback().playing());
      if (auto red = previewRed(engine); red && reds && played) reds->insert(*red);
      return done();
    }, limit);
  }

  static int frameCount(const QString& movie) {
    VideoFileReader reader;
    if (!reader.open(movie)) return -1;
    int count = 0;
    while (reader.next()) ++count;
    return count;
  }
};

TEST_F(EngineCallPlaybackTest, AFilePlaysIntoTheOutputsButNotIntoTheTakeAndLiveReturnsAtItsEnd) {
  const QString movie = clip(QStringLiteral("played.mp4"), 30, QStringLiteral("N*8"));  // 3 s
  ASSERT_FALSE(movie.isEmpty());
  auto engine = makeEngine();
  useSmallProgram(*engine);
  auto vcam = std::make_shared<KeepingOutput>();
  engine->setVirtualCameraOutput(vcam);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  const PixelBuffer blue = solidFrame(320, 180, 255, 0, 0);
  engine->capture().screenFrameArrived(blue, clock_.nanos);
  clock_.advance(0.1);
  engine->renderTick();  // one live frame into the take
  ASSERT_FALSE(engine->virtualCameraOn());

  engine->callPlayback().play(movie);
  EXPECT_EQ(engine->callPlayback().playing(), movie);
  EXPECT_TRUE(engine->virtualCameraOn()) << "the call needs the virtual camera";

  std::set<int> reds;
  std::vector<double> elapsed;
  ASSERT_TRUE(tickUntil(*engine, [&] {
    elapsed.push_back(engine->recordElapsed());
    return !engine->callPlayback().playing();
  }, &reds));
  EXPECT_GE(reds.size(), 10u) << "the preview showed the file's frames one after another";
  EXPECT_GT(*reds.rbegin(), 200) << "up to its last frames";
  ASSERT_GE(elapsed.size(), 2u);
  EXPECT_GT(elapsed.back(), elapsed.front() + 1.0) << "the take's clock kept counting";
  const std::size_t vcamFrames = vcam->frames().size();
  EXPECT_GT(vcamFrames, 10u);
  EXPECT_TRUE(engine->virtualCameraOn()) << "stopping leaves the virtual camera on";

  // Live again: the screen is on stage and the take gets frames again.
  engine->renderTick();
  ASSERT_TRUE(previewRed(*engine));
  EXPECT_LT(*previewRed(*engine), 40);
  take.finish();
  EXPECT_EQ(frameCount(QDir(take.recorder().folder()).filePath(QStringLiteral("program.mov"))), 2)
      << "only the two live frames are in the take";
}

TEST_F(EngineCallPlaybackTest, ASecondFileReplacesTheFirstAndOnlyItsEndStopsPlaying) {
  const QString longOne = clip(QStringLiteral("long.mp4"), 200, QStringLiteral("40"));  // 20 s, dark red
  const QString shortOne = clip(QStringLiteral("short.mp4"), 15, QStringLiteral("240"));  // 1.5 s, bright red
  ASSERT_FALSE(longOne.isEmpty());
  ASSERT_FALSE(shortOne.isEmpty());
  auto engine = makeEngine();
  useSmallProgram(*engine);
  engine->callPlayback().play(longOne);
  ASSERT_TRUE(tickUntil(*engine, [&] { return previewRed(*engine).value_or(0) > 20; }));

  engine->callPlayback().play(shortOne);
  EXPECT_EQ(engine->callPlayback().playing(), shortOne);
  ASSERT_TRUE(tickUntil(*engine, [&] { return previewRed(*engine).value_or(0) > 200; }));
  std::set<int> reds;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(tickUntil(*engine, [&] { return !engine->callPlayback().playing(); }, &reds, std::chrono::seconds(15)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "the short file's end stopped it";
  for (int red : reds) EXPECT_TRUE(red > 200 || red < 20) << "the first file came back: " << red;
}

TEST_F(EngineCallPlaybackTest, AFileThatCannotBePlayedSaysWhyAndTheLiveProgramReturns) {
  const QString notAMovie = dir_.filePath(QStringLiteral("broken.mov"));
  {
    QFile file(notAMovie);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no movie");
  }
  for (const QString& path : {notAMovie, dir_.filePath(QStringLiteral("missing.mov"))}) {
    SCOPED_TRACE(path.toStdString());
    auto engine = makeEngine();
    useSmallProgram(*engine);
    engine->callPlayback().play(path);
    EXPECT_TRUE(engine->virtualCameraOn());
    ASSERT_TRUE(tickUntil(*engine, [&] { return !engine->callPlayback().playing(); }));
    ASSERT_TRUE(engine->errorMessage());
    EXPECT_TRUE(engine->errorMessage()->startsWith(QStringLiteral("Couldn't play the file: ")))
        << engine->errorMessage()->toStdString();
    EXPECT_GT(engine->errorMessage()->size(), QStringLiteral("Couldn't play the file: ").size());

    const PixelBuffer green = solidFrame(320, 180, 0, 255, 0);
    engine->capture().screenFrameArrived(green, clock_.nanos);
    clock_.advance(0.1);
    engine->renderTick();
    const PixelBuffer shown = engine->previewOutput().latestFrame().frame;
    ASSERT_TRUE(shown);
    EXPECT_GT(shown.row(shown.height() / 2)[shown.width() / 2 * 4 + 1], 200) << "the screen is on stage again";
  }
}

TEST_F(EngineCallPlaybackTest, VideoOverlaysPlayOnTheLiveStage) {
  const QString movie = clip(QStringLiteral("overlay.mp4"), 20, QStringLiteral("N*12"));
  ASSERT_FALSE(movie.isEmpty());
  auto engine = makeEngine();
  useSmallProgram(*engine);
  StageOverlay video(QStringLiteral("video"), OverlayKind::video);
  video.path = movie;
  video.x = 0.25;
  video.y = 0.25;
  video.width = 0.5;
  video.height = 0.5;
  video.volume = 0.5;
  engine->document().addOverlay(video, true);
  std::set<int> reds;
  ASSERT_TRUE(tickUntil(*engine, [&] {
    if (auto red = previewRed(*engine)) reds.insert(*red);
    return reds.size() >= 5;
  })) << "the overlay's video moves on the live stage";
}

TEST_F(EngineCallPlaybackTest, WhileAStreamIsActiveTheVirtualCameraIsLeftAlone) {
  const QString movie = clip(QStringLiteral("played.mp4"), 10, QStringLiteral("N*8"));
  ASSERT_FALSE(movie.isEmpty());
  for (const StreamState& state : {StreamState::connecting(), StreamState::live()}) {
    auto engine = makeEngine();
    engine->streamStateChanged(state);
    drainMainThread();
    engine->callPlayback().play(movie);
    EXPECT_FALSE(engine->virtualCameraOn());
    engine->callPlayback().stop();
    EXPECT_FALSE(engine->callPlayback().playing());
  }
}

}  // namespace
}  // namespace qv::test
