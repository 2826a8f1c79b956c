/*
 * Compares the pictures of a paused EditorPlayer with those of an EditorCompositor built straight
 * from the same take and document, and with the frames of an exported movie. The compositor serves
 * as the reference: the player must match it bit for bit, the lossy export only closely. Each test
 * copies the recorded take into a temporary folder, makes a document for it and builds a
 * composition. Player and compositor deliver pictures asynchronously in places, so tests ask
 * first, poll for the wanted result and only then compare. Times given to seek and render are
 * edited time.
 */
#include "RecordedTake.h"

#include "editor/CompositionBuilder.h"
#include "editor/EditExporter.h"
#include "editor/EditorCompositor.h"
#include "editor/EditorPlayer.h"
#include "support/TestSupport.h"
#include "takes_recorder/MovieProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>

namespace qv {
namespace {

bool waitFor(const std::function<bool()>& done) {
  return test::pollUntil(done, std::chrono::seconds(20) * test::slowdown);
}

bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  // Goes row by row and compares just the four bytes of each visible pixel, so padding at the end
  // of a row can't make equal pictures differ.
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), size_t(a.width()) * 4) != 0) return false;
  return true;
}

// Packed RGB as a picture, for reading its number.
PixelBuffer pictureOf(const QByteArray& rgb, int width, int height) {
  PixelBuffer b = PixelBuffer::make(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const test::Colour c = test::pixel(rgb, width, x, y);
      uint8_t* p = b.row(y) + 4 * x;
      // The buffer's byte order is blue, green, red, alpha. The decoded picture has no alpha, so
      // it is set opaque.
      p[0] = uint8_t(c.b), p[1] = uint8_t(c.g), p[2] = uint8_t(c.r), p[3] = 255;
    }
  return b;
}

// Peak signal to noise of a decoded picture against the composed one, over R, G and B.
double psnr(const QByteArray& rgb, const PixelBuffer& bgra) {
  double sum = 0;
  for (int y = 0; y < bgra.height(); ++y)
    for (int x = 0; x < bgra.width(); ++x) {
      const test::Colour c = test::pixel(rgb, bgra.width(), x, y);
      const uint8_t* p = bgra.row(y) + 4 * x;
      // Pairs the channels by colour, since the decoded picture is in RGB order and the composed
      // one in BGRA.
      for (const auto& [a, b] : {std::pair{c.r, int(p[2])}, std::pair{c.g, int(p[1])}, std::pair{c.b, int(p[0])}})
        sum += double(a - b) * (a - b);
    }
  const double mse = sum / (3.0 * bgra.width() * bgra.height());
  // Equal pictures would divide by zero, so they get 99. An error of 1 in every channel gives
  // about 48 dB, an error of 2 about 42 dB.
  return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// The recorded take with its camera 0.4 s late, cut from 1.0 to 1.5 s and
// zoomed from 0.5 to 0.9 s: the paused player, the editor compositor and the
// exported movie at a table of frames.
TEST(ShownFrames, ThePausedPlayerShowsWhatTheExportWrites) {
  QTemporaryDir dir;
  const QString folder = test::copyOfRecordedTake(dir, QStringLiteral("Take 1"));
  // Shifts the camera's timestamps without encoding it again, so its pictures stay the same and
  // merely start 0.4 s later.
  ASSERT_TRUE(test::rewrite(QDir(folder).filePath(QStringLiteral("camera.mov")),
                            {"-c", "copy", "-output_ts_offset", "0.4"}));
  const TakeBundle take = test::bundleOf(folder);
  EditDocument doc = EditDocument::makeDefault(take.manifest, take.events);
  doc.cuts = {CutRange{QUuid::createUuid(), 1.0, 1.5, CutReason::manual}};
  ZoomBlock zoom;
  zoom.start = 0.5;
  zoom.end = 0.9;
  zoom.level = 2;
  doc.zooms = {zoom};

  auto result = buildComposition(take, doc);
  ASSERT_TRUE(std::holds_alternative<BuiltComposition>(result));
  const BuiltComposition built = std::get<BuiltComposition>(result);
  const int fps = built.video.frameRate;
  const int width = int(built.video.renderSize.width), height = int(built.video.renderSize.height);
  // Rounds up, because a started frame is written whole: 2.51 s at 30 frames a second is 75.3, so
  // 76 frames.
  const int64_t frames = (built.videoEnd * fps + ticksPerSecond - 1) / ticksPerSecond;

  const QString movie = dir.filePath(QStringLiteral("Take 1.mp4"));
  const std::atomic<bool> cancelled{false};
  const auto error = exportEdit(take, doc, {doc.settings.aspect, doc.settings.quality, false, false}, movie,
                                [](double) {}, cancelled);
  ASSERT_FALSE(error) << error->description.toStdString();
  const std::vector<QByteArray> exported = test::decodedPictures(movie, width, height);
  // The table below indexes the exported pictures by frame number, so a missing or extra frame has
  // to stop the test here.
  ASSERT_EQ(int64_t(exported.size()), frames);

  // No sound output is given; this test looks at pictures alone.
  EditorPlayer player(nullptr);
  player.rebuild(take, doc, RebuildKind::composition);
  ASSERT_TRUE(waitFor([&] { return player.hasComposition(); }));
  EditorCompositor reference(built);
  const auto evaluator = built.video.instructions.front().evaluator;

  struct Row {
    const char* name;
    int64_t frame;
    int screenNumber;  // -1: not read (the zoom moves the screen's halves)
  };
  // At 30 frames a second, frame 6 is 0.2 s, before the camera's first picture at 0.4 s, and frame
  // 21 is 0.7 s, inside the zoom. Frame 30 is the first after the cut: 1.0 s edited is 1.5 s in
  // the take, recorded frame 45. The last row adds the 15 frames cut out and wraps at 100, so
  // edited frame 90 would read 5.
  for (const Row& row : {Row{"the start", 0, 0}, Row{"the held camera picture", 6, 6}, Row{"inside the zoom", 21, -1},
                         Row{"the last frame before the cut", 29, 29}, Row{"the first frame after the cut", 30, 45},
                         Row{"the last frame", frames - 1, int((frames - 1 + 15) % 100)}}) {
    SCOPED_TRACE(row.name);
    const double at = double(row.frame) / fps;
    player.seek(at);
    // The seek's picture arrives later, and until then shown() may still hold the previous row's
    // frame, so the frame index is checked too.
    ASSERT_TRUE(waitFor([&] { return player.shown() && player.shown()->frame == row.frame; }));
    const FrameResult expected = reference.render(at);
    ASSERT_TRUE(std::holds_alternative<PixelBuffer>(expected));
    const PixelBuffer& composed = std::get<PixelBuffer>(expected);
    EXPECT_TRUE(samePixels(player.shown()->picture, composed)) << "bit for bit";
    EXPECT_FALSE(player.isRunning());

    const QByteArray& written = exported[size_t(row.frame)];
    // The export is lossy, so its pixels can't be compared exactly. 40 dB allows a mean squared
    // error of about 6.5 in a channel's 0–255 range.
    EXPECT_GE(psnr(written, composed), 40.0);
    // lastFrame() describes the reference's latest render, so this has to follow render(at). Its
    // take time gives the layout in force for that very picture.
    const Rect screen = evaluator->layoutFrame(reference.lastFrame().takeTime).screen;
    // The number is read at the middle of the screen's left and right halves: a screen 800 wide
    // starting at x 100 is sampled at 300 and 700.
    const Point left{screen.x + screen.width / 4, screen.y + screen.height / 2};
    const Point right{screen.x + 3 * screen.width / 4, screen.y + screen.height / 2};
    const int number = test::frameNumberIn(composed, left, right);
    // Checked for the zoomed row too: whatever is read there, the export and the composed picture
    // must agree on it.
    EXPECT_EQ(test::frameNumberIn(pictureOf(written, width, height), left, right), number);
    if (row.screenNumber >= 0) {
      EXPECT_EQ(number, row.screenNumber);
    }
  }
}

// Edits faster than the player builds, as typing or a drag makes them: the
// builds that run stay bounded (one runs, the newest waits), and the paused
// picture ends as the newest document's, bit for bit, and stays so.
TEST(ShownFrames, AQuickRunOfEditsShowsOnlyTheNewestDocument) {
  QTemporaryDir dir;
  const QString folder = test::copyOfRecordedTake(dir, QStringLiteral("Take 1"));
  const TakeBundle take = test::bundleOf(folder);
  EditDocument doc = EditDocument::makeDefault(take.manifest, take.events);
  EditorPlayer player(nullptr);
  player.rebuild(take, doc, RebuildKind::composition);
  ASSERT_TRUE(waitFor([&] { return player.hasComposition() && !player.isBuilding(); }));

  struct Row {
    const char* name;
    RebuildKind kind;
    std::function<void(EditDocument&, int)> change;
  };
  const std::vector<Row> rows = {
      {"cuts", RebuildKind::composition,
       [](EditDocument& d, int i) { d.cuts.push_back({QUuid::createUuid(), 0.3 + 0.1 * i, 0.34 + 0.1 * i, CutReason::manual}); }},
      {"zoom steps", RebuildKind::drawing,
       [](EditDocument& d, int i) {
         ZoomBlock zoom;
         zoom.start = 0;
         zoom.end = 2;
         // Runs from 1.2 to 2.15. Each step replaces the zoom, so a picture from an older step
         // would differ from the newest.
         zoom.level = 1.2 + 0.05 * i;
         d.zooms = {zoom};
       }},
      {"caption keys", RebuildKind::drawing,
       [](EditDocument& d, int i) {
         // The caption is made once and then grows by a letter per edit, ending as the letters a
         // to t.
         if (d.captions.empty()) d.captions.push_back({QUuid::createUuid(), 0, 2, QString(), std::nullopt});
         d.showCaptions = true;
         d.captions.front().text += QChar(u'a' + i);
       }},
  };
  // The document carries over from row to row, so zooms and captions are drawn on a take that
  // already has the 20 cuts.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int64_t built = player.compositionsBuilt(), redrawn = player.redrawsMade();
    for (int i = 0; i < 20; ++i) {
      row.change(doc, i);
      player.rebuild(take, doc, row.kind);
    }
    // An idle player isn't enough; the loaded document must also be the newest one, or a dropped
    // last edit would go unnoticed.
    ASSERT_TRUE(waitFor([&] { return !player.isBuilding() && player.loaded() && player.loaded()->doc == doc; }));
    EXPECT_LE(player.compositionsBuilt() - built + player.redrawsMade() - redrawn, 2);

    // With the 20 cuts in place, 0.5 s edited is 0.66 s in the take, inside both the zoom and the
    // caption, which run from 0 to 2 s.
    const double at = 0.5;
    const auto result = buildComposition(take, doc);
    ASSERT_TRUE(std::holds_alternative<BuiltComposition>(result));
    EditorCompositor reference(std::get<BuiltComposition>(result));
    const FrameResult expected = reference.render(at);
    ASSERT_TRUE(std::holds_alternative<PixelBuffer>(expected));
    player.seek(at);
    const auto newest = [&] { return player.shown() && samePixels(player.shown()->picture, std::get<PixelBuffer>(expected)); };
    ASSERT_TRUE(waitFor(newest)) << "the newest document's picture";
    // Gives a late picture from an older build time to arrive before the second look.
    test::pollUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(newest()) << "no older build's picture replaced it";
  }
}

// A refresh swaps the drawing while frames drawn with the old one are still
// waiting for a worker: those frames still read the old drawing's video overlay.
TEST(ShownFrames, FramesWaitingWhenTheDrawingChangesStillDrawTheirVideoOverlay) {
  QTemporaryDir dir;
  const QString folder = test::copyOfRecordedTake(dir, QStringLiteral("Take 1"));
  const TakeBundle take = test::bundleOf(folder);
  EditDocument doc = EditDocument::makeDefault(take.manifest, take.events);
  StageOverlay clip(QStringLiteral("Clip"), OverlayKind::video);
  clip.path = QDir(folder).filePath(QStringLiteral("camera.mov"));
  clip.loop = true;
  doc.settings.overlays = {clip};
  auto result = buildComposition(take, doc);
  ASSERT_TRUE(std::holds_alternative<BuiltComposition>(result));
  const BuiltComposition built = std::get<BuiltComposition>(result);

  // Declared outside the compositor's scope because its callbacks write to them, and atomic
  // because those may run on worker threads.
  std::atomic<int> drawn{0}, failed{0};
  int asked = 0;
  {
    EditorCompositor compositor(built, 3);
    for (int round = 0; round < 12; ++round) {
      for (int i = 0; i < 6; ++i, ++asked)
        compositor.request(0.1 * i, [&](FrameResult frame) { ++(std::holds_alternative<PixelBuffer>(frame) ? drawn : failed); });
      EditDocument moved = doc;
      // Each round puts the overlay at another x, from 0.1 to 0.21, so every swap brings in a
      // drawing that differs from the one before.
      moved.settings.overlays.front().x = 0.1 + 0.01 * round;
      compositor.setVideoComposition(videoCompositionFor(built, take, moved));
    }
    // Waits while the compositor is still alive, so all 72 requests are answered before it is
    // destroyed.
    ASSERT_TRUE(waitFor([&] { return drawn + failed == asked; }));
  }
  EXPECT_EQ(drawn, asked);
}

}  // namespace
}  // namespace qv
