// The size the tick composes at: the preview's own while it alone takes the
// frame, the stage's from the very tick a take, the virtual camera or the
// stream takes it too; and the small picture shows the stage as the full one
// does, everything at the same relative place.

#include "EngineFixture.h"
#include "ProgramPixels.h"
#include "RecordedTake.h"

#include "media/VideoFileReader.h"
#include "model/LayoutGeometry.h"
#include "outputs/PreviewOutput.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv::test {
namespace {

// A screen picture of four coloured quarters, so a misplaced screen shows.
PixelBuffer quarters(int width, int height) {
  PixelBuffer p = PixelBuffer::make(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* px = p.row(y) + 4 * x;
      const bool right = x >= width / 2, bottom = y >= height / 2;
      px[0] = right ? 220 : 20;
      px[1] = bottom ? 200 : 40;
      px[2] = right == bottom ? 230 : 30;
      px[3] = 255;
    }
  return p;
}

Size sizeOf(const PixelBuffer& f) { return {double(f.width()), double(f.height())}; }

int colourDistance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// Whether every pixel within `radius` of (x, y) has the colour of (x, y).
bool flatAround(const PixelBuffer& f, int x, int y, int radius) {
  const Rgb centre = rgbAt(f, x, y);
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int px = std::clamp(x + dx, 0, f.width() - 1), py = std::clamp(y + dy, 0, f.height() - 1);
      if (colourDistance(rgbAt(f, px, py), centre) > 3) return false;
    }
  return true;
}

Rgb at(const PixelBuffer& f, Point share) {
  return rgbAt(f, std::min(int(share.x * f.width()), f.width() - 1), std::min(int(share.y * f.height()), f.height() - 1));
}

class EnginePictureSizeTest : public EngineTest {
 protected:
  // A 640 x 360 stage with the screen of quarters and a magenta camera in its
  // bubble, every fade run to its end.
  std::unique_ptr<StudioEngine> stagedEngine() {
    auto engine = makeEngine();
    StudioSettings s = engine->settings();
    s.quality = 360;
    engine->setSettings(s);
    engine->capture().screenFrameArrived(quarters(640, 400), clock_.nanos);
    engine->capture().cameraFrameArrived({}, solidFrame(320, 180, 200, 0, 210));
    for (int i = 0; i < 40; ++i) {
      clock_.advance(0.1);
      engine->renderTick();
    }
    return engine;
  }

  PixelBuffer shown(StudioEngine& engine) { return engine.previewOutput().latestFrame().frame; }
};

TEST_F(EnginePictureSizeTest, ThePreviewAloneGetsItsOwnSizeAndAnyOtherOutputTheStageFromItsFirstTick) {
  enum class Other { take, virtualCamera, stream };
  for (const Other other : {Other::take, Other::virtualCamera, Other::stream}) {
    SCOPED_TRACE(int(other));
    auto engine = stagedEngine();
    const Size stage = engine->settings().outputSize();
    ASSERT_EQ(stage, (Size{640, 360}));
    auto vcam = std::make_shared<KeepingOutput>();
    auto stream = std::make_shared<KeepingOutput>();
    engine->setVirtualCameraOutput(vcam);
    engine->setStreamOutput(stream);
    drainMainThread();
    EXPECT_EQ(sizeOf(shown(*engine)), stage) << "the preview never said its size";

    engine->previewOutput().setViewSize(Size{250, 200});
    clock_.advance(0.04);
    engine->renderTick();
    EXPECT_EQ(sizeOf(shown(*engine)), (Size{250, 141}));

    std::optional<RecordedTake> take;
    switch (other) {
      case Other::take: take.emplace(*engine, dir_, clock_); break;
      case Other::virtualCamera: engine->setVirtualCameraOn(true); break;
      case Other::stream: engine->streamStateChanged(StreamState::live()); break;
    }
    drainMainThread();
    const int ticks = 3;
    for (int i = 0; i < ticks; ++i) {
      clock_.advance(1.0 / 30);
      engine->renderTick();
      EXPECT_EQ(sizeOf(shown(*engine)), stage) << "tick " << i;
    }
    std::vector<PixelBuffer> got;
    if (other == Other::virtualCamera) got = vcam->frames();
    if (other == Other::stream) got = stream->frames();
    if (take) {
      take->finish();
      VideoFileReader reader;
      ASSERT_TRUE(reader.open(QDir(take->recorder().folder()).filePath(QStringLiteral("program.mov"))));
      EXPECT_EQ(reader.displaySize(), stage);
      while (auto frame = reader.next()) got.push_back(frame->bgra);
    }
    ASSERT_EQ(got.size(), size_t(ticks)) << "a frame of the first ticks was lost";
    for (const PixelBuffer& f : got) EXPECT_EQ(sizeOf(f), stage);

    // Once it is off again, the preview's size.
    if (take) take.reset();
    engine->setVirtualCameraOn(false);
    engine->streamStateChanged(StreamState::idle());
    drainMainThread();
    clock_.advance(1.0 / 30);
    engine->renderTick();
    EXPECT_EQ(sizeOf(shown(*engine)), (Size{250, 141}));
  }
}

TEST_F(EnginePictureSizeTest, TheSmallPictureShowsEverythingWhereTheFullOneDoes) {
  struct Row {
    Size view, expected;
  };
  const Row rows[] = {{{320, 180}, {320, 180}}, {{250, 400}, {250, 141}}, {{480, 300}, {480, 270}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.view.width << "x" << r.view.height);
    auto engine = stagedEngine();
    const Size stage = engine->settings().outputSize();
    const PixelBuffer full = shown(*engine).deepCopy();
    ASSERT_EQ(sizeOf(full), stage);
    // The same instant again, at the preview's size: nothing moves in between.
    engine->previewOutput().setViewSize(r.view);
    engine->renderTick();
    const PixelBuffer small = shown(*engine);
    ASSERT_EQ(sizeOf(small), r.expected);

    // The camera's colour at the centre of its bubble in both.
    const LayoutFrame layout = resolvedLayoutFrame(engine->layout(), engine->settings().layoutParams(), stage);
    ASSERT_GT(layout.camera.width, 0);
    const Point bubble{layout.camera.midX() / stage.width, layout.camera.midY() / stage.height};
    const Rgb camera{210, 0, 200};
    EXPECT_LE(colourDistance(at(full, bubble), camera), 12);
    EXPECT_LE(colourDistance(at(small, bubble), camera), 12);

    // Every spot where the full picture is flat has that colour in the small one.
    const double scale = stage.width / small.width();
    const int radius = int(std::ceil(scale)) + 1;
    int compared = 0;
    for (int j = 0; j < 18; ++j)
      for (int i = 0; i < 32; ++i) {
        const Point share{(i + 0.5) / 32, (j + 0.5) / 18};
        const int x = int(share.x * stage.width), y = int(share.y * stage.height);
        if (!flatAround(full, x, y, radius)) continue;
        ++compared;
        EXPECT_LE(colourDistance(at(small, share), rgbAt(full, x, y)), 10) << "at " << share.x << ", " << share.y;
      }
    EXPECT_GT(compared, 32 * 18 / 2) << "too few flat spots to compare";
  }
}

}  // namespace
}  // namespace qv::test
