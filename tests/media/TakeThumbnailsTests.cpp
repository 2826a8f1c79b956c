// Preview frames of real movies made by ffmpeg: where each of the 24 frames is
// taken, what it shows, how it is cached, merged, forgotten and bounded.
#include "MediaFixtures.h"

#include "media/TakeThumbnails.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <limits>

namespace qv {
namespace {

using test::MediaFolder;
using test::runFfmpeg;

// 46 s in three colour slots of equal length: red, green, blue.
QString slotMovie(const MediaFolder& folder, const QString& name) {
  // Each slot lasts about 15.33 s, so red ends near 15.33 s and green near 30.67 s. A 46 s movie
  // also puts neighbouring preview frames exactly 2 s apart.
  const double slot = 46.0 / 3;
  QStringList args;
  for (const char* colour : {"red", "lime", "blue"})
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
         << QStringLiteral("color=c=%1:s=320x180:r=5:d=%2").arg(QString::fromLatin1(colour)).arg(slot);
  args << QStringLiteral("-filter_complex") << QStringLiteral("[0:v][1:v][2:v]concat=n=3:v=1:a=0")
       << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-pix_fmt")
       << QStringLiteral("yuv420p") << folder.path(name);
  // An empty path tells the caller that ffmpeg failed, which is why tests assert on it before
  // using the movie.
  return runFfmpeg(args) ? folder.path(name) : QString();
}

// Waits (running the main loop) until `done` holds, at most 30 s.
bool settle(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // The condition is evaluated once more after the loop, so a timeout reports the state at the
  // end. It is therefore called many times and must not have side effects.
  return done();
}

// Asks for one frame and waits for it; null when none came.
QImage frameOf(TakeThumbnails& store, const QString& path, int index, double duration) {
  // The optional separates "no answer yet" from "answered with a null image"; without it a failed
  // frame would keep the wait going for the full 30 s.
  std::optional<QImage> got;
  // Declared after the result so that it is destroyed first: if the wait times out, the request
  // loses its context before the variable its callback writes to goes away.
  QObject context;
  store.image(path, index, duration, &context, [&](const QImage& image) { got = image; });
  settle([&] { return got.has_value(); });
  return got.value_or(QImage());
}

// The tolerance is per channel because the colours pass through YUV and lossy H.264. For a wanted
// 255, 216 still passes and 215 does not.
bool near(QRgb pixel, QRgb want) {
  return std::abs(qRed(pixel) - qRed(want)) < 40 && std::abs(qGreen(pixel) - qGreen(want)) < 40 &&
         std::abs(qBlue(pixel) - qBlue(want)) < 40;
}

// Needs a non-null image, so callers assert that first. For 320 × 180 it reads pixel (160, 90),
// far from any edge.
QRgb centre(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }

TEST(TakeThumbnails, FractionsPickFramesAndFramesPickTimes) {
  struct Index {
    double fraction;
    int index;
  };
  // The expected indices are the fraction times 23, rounded and held to 0..23: 0.08 gives 1.84 and
  // so 2, 0.5 gives 11.5 and so 12. The 0.5 / 23 and 0.49 / 23 rows sit on either side of the
  // first rounding step.
  for (const Index& row : std::vector<Index>{{0.08, 2}, {0.5, 12}, {0, 0}, {1, 23}, {1.5, 23}, {-0.2, 0},
                                             {std::numeric_limits<double>::quiet_NaN(), 0}, {0.5 / 23, 1},
                                             {0.49 / 23, 0}, {std::numeric_limits<double>::infinity(), 23}}) {
    SCOPED_TRACE(row.fraction);
    EXPECT_EQ(thumbnailFrameIndex(row.fraction), row.index);
  }
  struct Time {
    int index;
    double duration;
    double time;
  };
  // Expected times are index × duration / 23, capped at 0.1 s before the end and never below 0.
  // Frame 12 of 46 s is at 24 s; frame 23 would be at 46 s and is pulled back to 45.9 s. Durations
  // too short for that margin, zero or negative all give 0.
  for (const Time& row : std::vector<Time>{{0, 46, 0}, {1, 46, 2}, {12, 46, 24}, {23, 46, 45.9}, {23, 0.1, 0},
                                           {5, 0.05, 0}, {23, 0, 0}, {3, -4, 0}, {22, 46, 44}}) {
    SCOPED_TRACE(testing::Message() << row.index << " of " << row.duration);
    EXPECT_NEAR(thumbnailFrameTime(row.index, row.duration), row.time, 1e-9);
  }
  // A hash in the path is not escaped, so only the last one separates the path from the index.
  EXPECT_EQ(thumbnailKey(QStringLiteral("/v/a#1.mov"), 7), QStringLiteral("/v/a#1.mov#7"));
}

TEST(TakeThumbnails, FramesOfARealMovieShowItsSlots) {
  MediaFolder folder;
  const QString movie = slotMovie(folder, QStringLiteral("program.mov"));
  ASSERT_FALSE(movie.isEmpty());
  TakeThumbnails store;
  struct Row {
    int index;
    QRgb colour;
  };
  // These frames are taken at 0 s, 24 s and 45.9 s, one inside each colour slot.
  for (const Row& row : std::vector<Row>{{0, qRgb(255, 0, 0)}, {12, qRgb(0, 255, 0)}, {23, qRgb(0, 0, 255)}}) {
    SCOPED_TRACE(row.index);
    const QImage frame = frameOf(store, movie, row.index, 46);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(320, 180));
    EXPECT_TRUE(near(centre(frame), row.colour)) << std::hex << centre(frame);
  }
  EXPECT_EQ(store.cachedCount(), 3);
}

TEST(TakeThumbnails, ACachedFrameCompletesBeforeTheCallReturnsAndRequestsInFlightAreMerged) {
  MediaFolder folder;
  const QString movie = folder.clip(QStringLiteral("clip.mp4"), 320, 180);
  ASSERT_FALSE(movie.isEmpty());
  TakeThumbnails store;
  QObject context;
  int calls = 0;
  // No events are processed between the three calls, so the later two arrive while the first is
  // still undelivered.
  for (int i = 0; i < 3; ++i) store.image(movie, 4, 1, &context, [&](const QImage& image) { calls += !image.isNull(); });
  EXPECT_EQ(calls, 0) << "a frame not cached yet arrives later, on the main loop";
  ASSERT_TRUE(settle([&] { return calls == 3; }));
  EXPECT_EQ(store.generatedCount(), 1) << "three requests for one frame made it once";
  bool now = false;
  // Nothing runs the event loop between this call and the check, so the flag can only be set from
  // inside the call itself.
  store.image(movie, 4, 1, &context, [&](const QImage& image) { now = !image.isNull(); });
  EXPECT_TRUE(now);
  EXPECT_EQ(store.generatedCount(), 1);
  EXPECT_TRUE(store.cachedImage(movie, 4).has_value());
  EXPECT_FALSE(store.cachedImage(movie, 5).has_value());
}

TEST(TakeThumbnails, FramesNobodyWaitsForAnyMoreAreNotMadeNorKept) {
  MediaFolder folder;
  const QString movie = slotMovie(folder, QStringLiteral("slots.mp4"));
  ASSERT_FALSE(movie.isEmpty());
  TakeThumbnails store;
  // Cards asking for all 24 frames, gone before the pool (two at a time) gets
  // to most of them, as when a fast scroll passes rows by.
  int delivered = 0;
  {
    std::vector<std::unique_ptr<QObject>> cards;
    for (int i = 0; i < takeThumbnailCount; ++i) {
      cards.push_back(std::make_unique<QObject>());
      store.image(movie, i, 46, cards.back().get(), [&](const QImage&) { ++delivered; });
    }
  }
  // Each request ends as either generated or skipped, so the sum reaching 24 shows that none is
  // still pending.
  ASSERT_TRUE(settle([&] { return store.generatedCount() + store.skippedCount() == takeThumbnailCount; }));
  EXPECT_EQ(delivered, 0);
  EXPECT_GE(store.skippedCount(), takeThumbnailCount - 4) << "at most the frames already started were made";
  // A frame that was already being made when its card went is still cached, though nobody receives
  // it.
  EXPECT_EQ(store.cachedCount(), store.generatedCount());

  // One asked for again by a card still there is made, whatever happened before.
  QObject card;
  std::vector<std::unique_ptr<QObject>> gone;
  std::optional<QImage> got;
  gone.push_back(std::make_unique<QObject>());
  // The first request's card is destroyed before events run, and a living card then asks for the
  // same frame. The dead request must not take the living one down with it.
  store.image(movie, 23, 46, gone.back().get(), [](const QImage&) {});
  gone.clear();
  store.image(movie, 23, 46, &card, [&](const QImage& image) { got = image; });
  ASSERT_TRUE(settle([&] { return got.has_value(); }));
  ASSERT_FALSE(got->isNull());
  EXPECT_TRUE(near(centre(*got), qRgb(0, 0, 255)));
}

TEST(TakeThumbnails, FramesComeUprightAndFitTheirBox) {
  MediaFolder folder;
  struct Row {
    int width, height, rotate;
    QSize out;
  };
  // The box turns with the picture: 1280 × 720 turned by 270 gives 360 × 640, not a picture
  // squeezed into 640 × 360. The 320 × 180 row shows that small frames are not enlarged.
  for (const Row& row : std::vector<Row>{{320, 180, 90, {180, 320}}, {1280, 720, 0, {640, 360}},
                                         {1280, 720, 270, {360, 640}}, {1920, 1080, 0, {640, 360}}}) {
    SCOPED_TRACE(testing::Message() << row.width << "x" << row.height << " turned " << row.rotate);
    // The rotation is part of the name because two rows share the width 1280 and would otherwise
    // use the same file.
    const QString movie = folder.clip(QStringLiteral("clip-%1-%2.mp4").arg(row.width).arg(row.rotate), row.width,
                                      row.height, row.rotate);
    ASSERT_FALSE(movie.isEmpty());
    EXPECT_EQ(TakeThumbnails::generate(movie, 0.5).size(), row.out);
  }
}

TEST(TakeThumbnails, AMissingMovieCachesNothingAndIsTriedAgain) {
  MediaFolder folder;
  const QString missing = folder.path(QStringLiteral("gone/program.mov"));
  TakeThumbnails store;
  EXPECT_TRUE(frameOf(store, missing, 2, 10).isNull());
  EXPECT_EQ(store.cachedCount(), 0);
  EXPECT_TRUE(frameOf(store, missing, 2, 10).isNull());
  // The count also proves that both null results came from real attempts, since frameOf returns
  // null after a timeout too.
  EXPECT_EQ(store.generatedCount(), 2) << "the failed frame was attempted again";
  // Once the file is there, the same frame is made.
  ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("gone"))));
  const QString clip = folder.clip(QStringLiteral("clip.mp4"), 160, 90);
  ASSERT_TRUE(QFile::copy(clip, missing));
  // The duration differs from the earlier calls, but the key holds only path and index, so this is
  // the same cache entry.
  EXPECT_FALSE(frameOf(store, missing, 2, 1).isNull());
  EXPECT_EQ(store.cachedCount(), 1);
}

TEST(TakeThumbnails, ForgetDropsTheMoviesFramesEvenWhenItsPathHoldsAHash) {
  MediaFolder folder;
  const QString plain = folder.clip(QStringLiteral("clip.mp4"), 160, 90);
  // Its keys look like "take #1.mp4#3"; cutting at the first hash would leave "take " and miss
  // them all.
  const QString hashed = folder.path(QStringLiteral("take #1.mp4"));
  ASSERT_TRUE(QFile::copy(plain, hashed));
  TakeThumbnails store;
  for (const QString& movie : {plain, hashed})
    for (int i = 0; i < takeThumbnailCount; ++i) ASSERT_FALSE(frameOf(store, movie, i, 1).isNull());
  EXPECT_EQ(store.cachedCount(), 2 * takeThumbnailCount);
  store.forget(hashed);
  EXPECT_EQ(store.cachedCount(), takeThumbnailCount);
  for (int i = 0; i < takeThumbnailCount; ++i) {
    EXPECT_FALSE(store.cachedImage(hashed, i)) << i;
    EXPECT_TRUE(store.cachedImage(plain, i)) << i;
  }
  const int before = store.generatedCount();
  EXPECT_FALSE(frameOf(store, hashed, 3, 1).isNull());
  EXPECT_EQ(store.generatedCount(), before + 1) << "a forgotten frame is made anew";
}

TEST(TakeThumbnails, TheCacheKeepsToItsByteBudgetAndCountDroppingTheLeastRecentlyUsed) {
  MediaFolder folder;
  const QString movie = folder.clip(QStringLiteral("clip.mp4"), 320, 180);
  const std::size_t frameBytes = 320 * 180 * 4;
  // The budget is 576000 bytes, two and a half frames of 230400: two fit with 460800, a third
  // would need 691200.
  TakeThumbnails byBytes({1500, frameBytes * 5 / 2});
  for (int i = 0; i < 4; ++i) ASSERT_FALSE(frameOf(byBytes, movie, i, 1).isNull());
  EXPECT_EQ(byBytes.cachedCount(), 2);
  EXPECT_LE(byBytes.cachedBytes(), frameBytes * 5 / 2);
  // The order of these two lookups matters, because a lookup counts as a use. Asking for 3 and
  // then 2 leaves 3 as the oldest.
  EXPECT_TRUE(byBytes.cachedImage(movie, 3));
  EXPECT_TRUE(byBytes.cachedImage(movie, 2));
  // Frame 2 was used last: the next frame pushes out 3.
  ASSERT_FALSE(frameOf(byBytes, movie, 5, 1).isNull());
  EXPECT_TRUE(byBytes.cachedImage(movie, 2));
  EXPECT_FALSE(byBytes.cachedImage(movie, 3));

  // A byte limit of 1 GiB is far out of reach here, so only the count of three can push frames
  // out.
  TakeThumbnails byCount({3, std::size_t(1) << 30});
  for (int i = 0; i < 5; ++i) ASSERT_FALSE(frameOf(byCount, movie, i, 1).isNull());
  EXPECT_EQ(byCount.cachedCount(), 3);
  // The default budget: 1500 frames of 640 × 360 would be 1.4 GB; 256 MiB holds.
  EXPECT_EQ(TakeThumbnails::Limits{}.bytes, std::size_t(256) << 20);
  // At 921600 bytes for a 640 × 360 frame, the byte limit is reached after 291 frames. The count
  // takes over only for small ones: 1500 frames of 160 × 90 need about 86 MB.
  EXPECT_EQ(TakeThumbnails::Limits{}.count, 1500);
}

}  // namespace
}  // namespace qv
