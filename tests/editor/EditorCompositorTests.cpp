/*
 * Checks that rendered frames show the very pictures that a composition's segment map predicts, in
 * whatever way they are asked for. The fixture makes a fresh take with a late camera and one cut;
 * the tests build a composition from it, give that to an EditorCompositor and ask for frames by
 * edited time. The recorded movies carry a frame number that can be read back from the pixels, so
 * a picture off by one shows as a wrong number. Counts of seeks, opened readers and segmentations
 * tell how much work the frames took.
 */
#include "editor/EditorCompositor.h"

#include "RecordedTake.h"
#include "editor/CompositionBuilder.h"
#include "media/ExactPictures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <future>
#include <vector>

namespace qv {
namespace {

QString in(const QString& folder, const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); }

// The installed models ($QV_MODELS_DIR, else the user's data folder worked out
// from the environment: Qt's test mode moves the application's own away).
void pinModelsFolder() {
  // A folder named by the caller wins. Otherwise the variable set below stays set for the rest of
  // the process.
  if (!qEnvironmentVariableIsEmpty("QV_MODELS_DIR")) return;
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
  qputenv("QV_MODELS_DIR", (data + QStringLiteral("/Quorvane/models")).toUtf8());
}

// Blocks until the build is done. A function that returns a value cannot use the ASSERT macros, so
// a failed build is recorded as a test failure and an empty composition goes back to the caller.
BuiltComposition buildOrFail(const TakeBundle& take, const EditDocument& doc) {
  auto result = startBuildingComposition(take, doc).get();
  if (auto* error = std::get_if<EditorError>(&result)) {
    ADD_FAILURE() << error->description.toStdString();
    return {};
  }
  return std::get<BuiltComposition>(std::move(result));
}

// Compares sizes first, so no row is read past its end, and then row by row over the visible width
// at 4 bytes a pixel. Bytes between rows, if there are any, do not count.
bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), size_t(a.width()) * 4) != 0) return false;
  return true;
}

// The take recorded with a camera 0.4 s late, cut from 1.0 s to 1.5 s.
class ExactFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = test::copyOfRecordedTake(parent, "late");
    // Copies the streams without encoding them again and shifts their timestamps, so the numbers
    // in the pictures stay as they were. The bundle is read after this, so that it describes the
    // shifted movie.
    ASSERT_TRUE(test::rewrite(in(folder, "camera.mov"), {"-c", "copy", "-output_ts_offset", "0.4"}));
    take = test::bundleOf(folder);
    doc = EditDocument::makeDefault(take.manifest, take.events);
    doc.cuts = {CutRange{QUuid::createUuid(), 1.0, 1.5, CutReason::manual}};
  }
  // Removes the copy when the fixture goes, which is after the compositors local to a test body
  // are gone.
  QTemporaryDir parent;
  QString folder;
  TakeBundle take;
  EditDocument doc;
};

struct FrameRow {
  const char* name;
  double edited;
  int screen;  // the screen's frame number the segment map predicts
  int camera;
};

TEST_F(ExactFrames, EachFrameShowsThePicturesTheSegmentMapPredicts) {
  const BuiltComposition built = buildOrFail(take, doc);
  ASSERT_EQ(built.segments.size(), 2u);
  const auto evaluator = built.video.instructions.front().evaluator;
  EditorCompositor compositor(built);
  Compositor reference(std::make_shared<ExactPictures>());
  const double f = 1.0 / 30;
  // Times sit in the middle of a frame, so rounding cannot tip them into a neighbour. The camera
  // is 0.4 s or 12 frames late and holds its first picture until then: screen 20 goes with camera
  // 8. The cut removes 15 frames, so edited frame 30 shows screen 45 and camera 33.
  const std::vector<FrameRow> rows = {
      {"first frame, camera held", 0.5 * f, 0, 0},
      {"inside the held span", 6.5 * f, 6, 0},
      {"last frame of the held span", 11.5 * f, 11, 0},
      {"the camera's own first frame", 12.5 * f, 12, 0},
      {"the camera running", 20.5 * f, 20, 8},
      {"one frame before the cut", 29.5 * f, 29, 17},
      {"one frame after the cut", 30.5 * f, 45, 33},
      {"later in the second segment", 50.5 * f, 65, 53},
      {"backwards again: a seek", 3.5 * f, 3, 0},
  };
  for (const FrameRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Has to be worked out before rendering, which replaces the last frame's take time. Only the
    // final row goes back by more than a second.
    const bool backwards = row.edited < compositor.lastFrame().takeTime - 1.0;
    EXPECT_EQ(compositor.seeks(), 0) << "forward steps, across the cut too, decode on";
    const FrameResult result = compositor.render(row.edited);
    ASSERT_TRUE(std::holds_alternative<PixelBuffer>(result));
    const PixelBuffer& frame = std::get<PixelBuffer>(result);
    const auto& last = compositor.lastFrame();
    // The first segment covers edited time 0 to 1 and the second starts at take time 1.5, so 0.5 s
    // is added after the cut.
    const Segment& segment = row.edited < 1 ? built.segments[0] : built.segments[1];
    EXPECT_NEAR(last.takeTime, row.edited + segment.take - segment.edited, 1e-9);

    // The screen's number read back from the composed picture, where the
    // layout puts the screen.
    const Rect screen = evaluator->layoutFrame(last.takeTime).screen;
    EXPECT_EQ(test::frameNumberIn(frame, {screen.x + screen.width / 4, screen.y + screen.height / 2},
                                  {screen.x + 3 * screen.width / 4, screen.y + screen.height / 2}),
              row.screen);
    ASSERT_TRUE(last.screen && last.camera);
    EXPECT_EQ(test::frameNumberIn(*last.screen), row.screen);
    EXPECT_EQ(test::frameNumberIn(*last.camera), row.camera);

    // The same compositor with the evaluator's inputs and the same pictures: bit for bit.
    const auto again = reference.compose(evaluator->inputs(last.takeTime, last.screen, last.camera, last.mask),
                                         frame.width(), frame.height());
    ASSERT_TRUE(again);
    EXPECT_TRUE(samePixels(frame, *again));
    if (backwards) {
      EXPECT_EQ(compositor.seeks(), 2) << "screen and camera each seek back once";
    }
  }
  EXPECT_EQ(compositor.seeks(), 2);
  EXPECT_EQ(compositor.segmentations(), 0) << "blur and removal are off";
}

// A compositor built after an edit goes on with the movies its predecessor
// had open where they stood: it opens no reader and shows the pictures the
// segment map predicts; a movie rewritten meanwhile is opened anew.
TEST_F(ExactFrames, TheNextCompositorGoesOnWithTheMoviesWhereTheyStood) {
  const BuiltComposition built = buildOrFail(take, doc);
  const double f = 1.0 / 30;
  // A missing picture becomes -1, which matches no expected frame number.
  const auto numbers = [](const EditorCompositor& c) {
    const auto& last = c.lastFrame();
    return std::pair{last.screen ? test::frameNumberIn(*last.screen) : -1,
                     last.camera ? test::frameNumberIn(*last.camera) : -1};
  };
  EditorCompositor first(built);
  ASSERT_TRUE(std::holds_alternative<PixelBuffer>(first.render(20.5 * f)));
  EXPECT_EQ(first.readersOpened(), 2);

  EditorCompositor second(built);
  // The readers have to arrive before the first render, or the second compositor would open its
  // own.
  second.inherit(first.handOverReaders());
  ASSERT_TRUE(std::holds_alternative<PixelBuffer>(second.render(50.5 * f)));
  EXPECT_EQ(second.readersOpened(), 0);
  EXPECT_EQ(second.seeks(), 0) << "across the cut, forward: decoded on";
  EXPECT_EQ(numbers(second), std::pair(65, 53));

  // The rewritten file keeps the camera's delay: edited frame 55 is screen 70, and the camera is
  // still 12 behind at 58. The screen's reader is carried over, so one reader is opened.
  ASSERT_TRUE(test::rewrite(in(folder, "camera.mov"), {"-c", "copy"}));
  EditorCompositor third(built);
  third.inherit(second.handOverReaders());
  ASSERT_TRUE(std::holds_alternative<PixelBuffer>(third.render(55.5 * f)));
  EXPECT_EQ(third.readersOpened(), 1) << "the camera's file is another one now";
  EXPECT_EQ(numbers(third), std::pair(70, 58));
}

// Several workers draw frames side by side; what they give is what one
// compositor gives, frame for frame, whichever order they finish in.
TEST_F(ExactFrames, FramesDrawnSideBySideEqualThoseDrawnOneByOne) {
  const BuiltComposition built = buildOrFail(take, doc);
  // Rounds up, so a last partial frame counts. At 600 ticks a second and 30 frames a second, 1500
  // ticks give 75 frames and 1501 give 76.
  const int64_t frames = (built.videoEnd * built.video.frameRate + ticksPerSecond - 1) / ticksPerSecond;
  std::vector<PixelBuffer> single;
  {
    EditorCompositor one(built);
    for (int64_t k = 0; k < frames; ++k) {
      FrameResult r = one.render(double(k) / built.video.frameRate);
      ASSERT_TRUE(std::holds_alternative<PixelBuffer>(r)) << k;
      single.push_back(std::get<PixelBuffer>(std::move(r)));
    }
  }
  EditorCompositor several(built, 4);
  // One promise for each frame, because answers may come in any order. Each is fulfilled once, by
  // the callback that captured its index.
  std::vector<std::promise<FrameResult>> answers(static_cast<size_t>(frames));
  for (int64_t k = 0; k < frames; ++k)
    several.request(double(k) / built.video.frameRate,
                    [&answers, k](FrameResult r) { answers[size_t(k)].set_value(std::move(r)); });
  for (int64_t k = 0; k < frames; ++k) {
    SCOPED_TRACE(k);
    const FrameResult r = answers[size_t(k)].get_future().get();
    ASSERT_TRUE(std::holds_alternative<PixelBuffer>(r));
    EXPECT_TRUE(samePixels(std::get<PixelBuffer>(r), single[size_t(k)])) << "bit for bit";
  }
  EXPECT_EQ(several.seeks(), 0) << "one pass forward over each movie, across the cut too";
}

// A request no longer wanted when its turn comes reads and draws nothing; the
// next wanted frame after it is still the right picture.
TEST_F(ExactFrames, ARequestNoLongerWantedIsAnsweredWithoutDrawing) {
  const BuiltComposition built = buildOrFail(take, doc);
  EditorCompositor compositor(built, 2);
  // Leaves a known last frame behind, against which the dropped request can be checked.
  ASSERT_TRUE(std::holds_alternative<PixelBuffer>(compositor.render(0.5 / 30)));
  std::promise<FrameResult> dropped;
  bool asked = false;
  // The last argument is asked when the request's turn comes. Returning false gives error 40 in
  // place of a picture, and the callback is still called.
  compositor.request(
      20.5 / 30, [&dropped](FrameResult r) { dropped.set_value(std::move(r)); },
      [&asked] {
        asked = true;
        return false;
      });
  const FrameResult answer = dropped.get_future().get();
  EXPECT_TRUE(asked);
  ASSERT_TRUE(std::holds_alternative<EditorError>(answer));
  EXPECT_EQ(std::get<EditorError>(answer), EditorError::app(40, QString()));
  EXPECT_NEAR(compositor.lastFrame().takeTime, 0.5 / 30, 1e-9) << "the dropped frame was not read";

  const FrameResult later = compositor.render(22.5 / 30);
  ASSERT_TRUE(std::holds_alternative<PixelBuffer>(later));
  ASSERT_TRUE(compositor.lastFrame().screen && compositor.lastFrame().camera);
  EXPECT_EQ(test::frameNumberIn(*compositor.lastFrame().screen), 22);
  EXPECT_EQ(test::frameNumberIn(*compositor.lastFrame().camera), 10);
  EXPECT_EQ(compositor.seeks(), 0);
}

TEST_F(ExactFrames, AnUncoveredTimeIsError40) {
  EditorCompositor compositor(buildOrFail(take, doc));
  const BuiltComposition built = buildOrFail(take, doc);
  // The covered range is half open: the end itself already has no picture. The same compositor
  // must still draw a valid time afterwards.
  for (double t : {-0.1, secondsOf(built.videoEnd), 100.0}) {
    const FrameResult result = compositor.render(t);
    ASSERT_TRUE(std::holds_alternative<EditorError>(result)) << t;
    EXPECT_EQ(std::get<EditorError>(result), EditorError::app(40, QString()));
  }
  EXPECT_TRUE(std::holds_alternative<PixelBuffer>(compositor.render(0.5)));
}

TEST_F(ExactFrames, TheTakeTimeIsTheCompositionTimePlusTheOffset) {
  // A hand-made composition without tracks: a segment from 1.5 edited at 5.0 take.
  EditDocument longDoc = doc;
  longDoc.duration = 10;
  longDoc.cuts.clear();
  BuiltComposition built;
  // Each segment holds edited start, take start and length. The second adds 5.0 - 1.5 = 3.5 to
  // edited times, so 2.0 becomes 5.5. In the instructions 900 and 2100 ticks are 1.5 s and 3.5 s.
  built.segments = {{0, 0, 1.5}, {1.5, 5.0, 2}};
  const auto evaluator = std::make_shared<const TimelineEvaluator>(longDoc, take.manifest, take.events);
  built.video.renderSize = {64, 36};
  built.video.instructions = {{0, 900, 0, evaluator, std::nullopt, std::nullopt, {}},
                              {900, 2100, 3.5, evaluator, std::nullopt, std::nullopt, {}}};
  built.videoEnd = 2100;
  EditorCompositor compositor(built);
  ASSERT_TRUE(std::holds_alternative<PixelBuffer>(compositor.render(2.0)));
  EXPECT_DOUBLE_EQ(compositor.lastFrame().takeTime, 5.5);
  EXPECT_FALSE(compositor.lastFrame().screen) << "a track without media there gives no picture";
}

TEST_F(ExactFrames, TheCameraIsSegmentedOnlyWhenTheEditAsks) {
  pinModelsFolder();
  // Making a segmenter needs the model files, so the folder is pinned first and the test is
  // skipped where they are absent.
  if (!makePersonSegmenter()) GTEST_SKIP() << "the person-segmentation models are not installed";
  doc.settings.blurBackground = true;
  {
    EditorCompositor compositor(buildOrFail(take, doc));
    for (double t : {0.1, 0.5, 1.2}) ASSERT_TRUE(std::holds_alternative<PixelBuffer>(compositor.render(t)));
    EXPECT_EQ(compositor.segmentations(), 3) << "one per frame with blur on";
    EXPECT_TRUE(compositor.lastFrame().mask);
  }
  {
    doc.settings.blurBackground = false;
    doc.settings.removeBackground = true;
    EditorCompositor compositor(buildOrFail(take, doc));
    ASSERT_TRUE(std::holds_alternative<PixelBuffer>(compositor.render(0.5)));
    EXPECT_EQ(compositor.segmentations(), 1);
  }
  {
    // No camera: nothing to segment even with blur on.
    QFile::remove(in(folder, "camera.mov"));
    doc.settings.blurBackground = true;
    // The fixture's bundle was read while the camera existed, so a new one is read from the folder
    // after the removal.
    EditorCompositor compositor(buildOrFail(test::bundleOf(folder), doc));
    ASSERT_TRUE(std::holds_alternative<PixelBuffer>(compositor.render(0.5)));
    EXPECT_EQ(compositor.segmentations(), 0);
    EXPECT_FALSE(compositor.lastFrame().mask);
  }
}

}  // namespace
}  // namespace qv
