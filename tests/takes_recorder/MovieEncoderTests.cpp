#include "MovieProbe.h"
#include "RecorderFixtures.h"
#include "Synthetic.h"

#include "takes/MovieEncoder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

using namespace qv;
using namespace qv::test;

namespace {

MovieSettings smallMovie() {
  MovieSettings m;
  m.video = VideoTrackSettings{VideoTrackSettings::Codec::h264, 64, 36, 30, 100000, 60};
  m.audio = {{1, 128000}};
  return m;
}

}  // namespace

// While the movie is still being opened nothing is encoded, so the queue fills:
// what doesn't fit is refused at once and counted, and the rest is written.
// Pictures may wait up to the opening allowance in bytes, else the usual count.
TEST(MovieEncoder, AFullQueueDropsAndCountsInsteadOfWaiting) {
  struct Row {
    size_t openingBytes;
    int taken;
  };
  const size_t frameBytes = 64 * 36 * 4;
  for (const Row row : {Row{0, 4}, Row{frameBytes * 8, 8}, Row{frameBytes * 2, 4}}) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.mov"));
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    MovieEncoder encoder(QStringLiteral("test-encoder"),
                         [path, released](QString* error) {
                           released.wait();
                           return MovieWriter::create(path, smallMovie(), error);
                         },
                         MovieEncoder::Limits{4, 2, row.openingBytes});
    int taken = 0;
    for (int i = 0; i < 10; ++i)
      taken += encoder.pushVideo(markedFrame(64, 36, {uint8_t(i * 20), 0, 0}, {0, 0, 0}), i * kSecond / 30);
    const auto sound = sine(1, 480, 0);
    int soundTaken = 0;
    for (int i = 0; i < 5; ++i) soundTaken += encoder.pushAudio(0, sound, 480, i * kSecond / 100);
    EXPECT_EQ(taken, row.taken) << row.openingBytes;
    EXPECT_EQ(encoder.droppedFrames(), 10 - row.taken) << row.openingBytes;
    EXPECT_EQ(soundTaken, 2);
    EXPECT_EQ(encoder.droppedAudio(), 3);
    release.set_value();
    const MovieEncoder::Outcome outcome = encoder.finish();
    EXPECT_TRUE(outcome.opened);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.framesWritten, row.taken);
    EXPECT_EQ(decodedFrames(path), row.taken);
    // Finished: nothing more is taken, and the outcome stays.
    EXPECT_FALSE(encoder.pushVideo(markedFrame(64, 36, {}, {}), kSecond));
    EXPECT_EQ(encoder.finish().framesWritten, row.taken);
  }
}

TEST(MovieEncoder, FramesThatDoNotMoveForwardAreDroppedNotFailures) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("m.mov"));
  MovieEncoder encoder(QStringLiteral("test-encoder"),
                       [path](QString* error) { return MovieWriter::create(path, smallMovie(), error); }, {});
  for (int64_t t : {int64_t(0), kSecond / 30, kSecond / 30, int64_t(0), 2 * kSecond / 30})
    EXPECT_TRUE(encoder.pushVideo(markedFrame(64, 36, {}, {}), t));
  const MovieEncoder::Outcome outcome = encoder.finish();
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.framesWritten, 3);
  EXPECT_EQ(encoder.droppedFrames(), 2);
}

TEST(MovieEncoder, AMovieThatCanNotBeMadeTakesNothingAndSaysWhy) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("no/such/folder/m.mov"));
  MovieEncoder encoder(QStringLiteral("test-encoder"),
                       [path](QString* error) { return MovieWriter::create(path, smallMovie(), error); }, {});
  const MovieEncoder::Outcome outcome = encoder.finish();
  EXPECT_FALSE(outcome.opened);
  ASSERT_TRUE(outcome.error);
  EXPECT_TRUE(outcome.error->startsWith(QStringLiteral("Couldn't create"))) << outcome.error->toStdString();
  EXPECT_TRUE(encoder.openFailed());
  EXPECT_TRUE(encoder.hasFailed());
  EXPECT_FALSE(encoder.pushVideo(markedFrame(64, 36, {}, {}), 0));
}
