#include "MediaFixtures.h"

#include "media/AudioFileReader.h"
#include "media/DemuxerCursor.h"
#include "media/OutsideMedia.h"
#include "media/VideoFileReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qv {
namespace {

struct Seen {
  double time;
  int red;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// One step a reader takes: `frames` frames, after a seek to `seekTo` when it is set.
struct Step {
  double seekTo = -1;
  int frames = 1;
};

void take(VideoFileReader& reader, const Step& step, std::vector<Seen>& seen) {
  if (step.seekTo >= 0) ASSERT_TRUE(reader.seek(step.seekTo));
  for (int i = 0; i < step.frames; ++i) {
    const auto frame = reader.next();
    if (!frame) return;
    seen.push_back({frame->time, frame->bgra.data()[2]});
  }
}

std::vector<Seen> alone(const QString& movie, const std::vector<Step>& steps) {
  VideoFileReader reader;
  EXPECT_TRUE(reader.open(movie));
  std::vector<Seen> seen;
  for (const Step& step : steps) take(reader, step, seen);
  return seen;
}

// Two readers of one movie open at once read its index once, in one demuxer,
// and each sees exactly what it would see alone, however their reads and
// seeks interleave: forward both, one seeking back or ahead while the other
// goes on, both at their ends.
TEST(DemuxerCursor, ReadersOfOneMovieReadItsIndexOnceAndEachSeesWhatItWouldAlone) {
  QTemporaryDir dir;
  const QString movie = dir.filePath(QStringLiteral("screen.mov"));
  ASSERT_TRUE(test::writeFragmentedMovie(movie, 4, 20, 4));
  const std::vector<Step> first = {{-1, 3}, {-1, 1}, {2.0, 4}, {-1, 2}, {0.5, 3}, {3.7, 5}, {-1, 2}};
  const std::vector<Step> second = {{-1, 1}, {-1, 5}, {-1, 2}, {3.0, 1}, {-1, 6}, {1.2, 2}, {-1, 40}};
  const std::vector<Seen> firstAlone = alone(movie, first), secondAlone = alone(movie, second);
  ASSERT_GT(firstAlone.size(), 15u);

  const int64_t indexed = indexedOutsideMediaCount(movie), joined = DemuxerCursor::joinedCount();
  VideoFileReader a, b;
  a.setSharesDemuxer(true);
  b.setSharesDemuxer(true);
  ASSERT_TRUE(a.open(movie));
  ASSERT_TRUE(b.open(movie));
  EXPECT_EQ(indexedOutsideMediaCount(movie), indexed + 1) << "the movie's index is read once";
  EXPECT_EQ(DemuxerCursor::joinedCount(), joined + 1);
  EXPECT_NEAR(b.duration(), 4.0, 0.11);
  std::vector<Seen> seenA, seenB;
  for (size_t i = 0; i < first.size(); ++i) {
    take(a, first[i], seenA);
    take(b, second[i], seenB);
  }
  EXPECT_EQ(seenA, firstAlone);
  EXPECT_EQ(seenB, secondAlone);
  EXPECT_FALSE(b.next()) << "the second reader is at its end";
}

// Sound read from its place: the chunks' times and first samples.
std::vector<std::pair<double, float>> chunks(AudioFileReader& reader, double seekTo, int count) {
  std::vector<std::pair<double, float>> seen;
  if (seekTo >= 0) EXPECT_TRUE(reader.seek(seekTo));
  for (int i = 0; i < count; ++i) {
    const auto chunk = reader.next();
    if (!chunk) break;
    seen.emplace_back(chunk->time, chunk->samples.empty() ? 0.0f : chunk->samples.front());
  }
  return seen;
}

// Two readers of a movie's sound track, as the player's mix has them, share
// its demuxer with a picture reader and hear what each would alone.
TEST(DemuxerCursor, SoundReadersOfOneMovieHearWhatEachWouldAlone) {
  QTemporaryDir dir;
  const QString movie = dir.filePath(QStringLiteral("program.mov"));
  ASSERT_TRUE(test::writeFragmentedMovie(movie, 4, 20, 4));
  const std::vector<std::pair<double, int>> plan = {{-1, 5}, {2.5, 7}, {-1, 3}, {0.2, 4}, {3.9, 20}};
  const auto run = [&](AudioFileReader& reader, size_t from) {
    std::vector<std::pair<double, float>> all;
    for (size_t i = 0; i < plan.size(); ++i) {
      const auto& [at, count] = plan[(i + from) % plan.size()];
      for (const auto& c : chunks(reader, at, count)) all.push_back(c);
    }
    return all;
  };
  std::vector<std::pair<double, float>> firstAlone, secondAlone;
  {
    AudioFileReader reader;
    ASSERT_TRUE(reader.openStream(movie, 1));
    firstAlone = run(reader, 0);
    ASSERT_TRUE(reader.openStream(movie, 1));
    secondAlone = run(reader, 2);
  }
  ASSERT_GT(firstAlone.size(), 20u);
  const int64_t indexed = indexedOutsideMediaCount(movie), joined = DemuxerCursor::joinedCount();
  AudioFileReader a, b;
  VideoFileReader picture;
  picture.setSharesDemuxer(true);
  ASSERT_TRUE(a.openStream(movie, 1));
  ASSERT_TRUE(picture.open(movie));
  ASSERT_TRUE(b.openStream(movie, 1));
  // The demuxer the readers alone had is kept for the next: it may be read anew or not.
  EXPECT_LE(indexedOutsideMediaCount(movie), indexed + 1) << "the movie's index is read once";
  EXPECT_EQ(DemuxerCursor::joinedCount(), joined + 2) << "the second and third reader joined the first";
  std::vector<std::pair<double, float>> seenA, seenB;
  for (size_t i = 0; i < plan.size(); ++i) {
    for (const auto& c : chunks(a, plan[i].first, plan[i].second)) seenA.push_back(c);
    ASSERT_TRUE(picture.next());
    const auto& [at, count] = plan[(i + 2) % plan.size()];
    for (const auto& c : chunks(b, at, count)) seenB.push_back(c);
  }
  EXPECT_EQ(seenA, firstAlone);
  EXPECT_EQ(seenB, secondAlone);
}

// A movie replaced on disk while a reader reads it is read afresh by the next
// reader, which sees the new file; the first one goes on with the file it opened.
TEST(DemuxerCursor, AReaderOfAMovieReplacedOnDiskReadsTheNewFile) {
  QTemporaryDir dir;
  const QString movie = dir.filePath(QStringLiteral("camera.mov"));
  const QString other = dir.filePath(QStringLiteral("other.mov"));
  ASSERT_TRUE(test::writeFragmentedMovie(movie, 4, 20, 4));
  ASSERT_TRUE(test::writeFragmentedMovie(other, 2, 100));
  VideoFileReader before;
  before.setSharesDemuxer(true);
  ASSERT_TRUE(before.open(movie));
  ASSERT_TRUE(QFile::remove(movie));
  ASSERT_TRUE(QFile::copy(other, movie));
  const int64_t indexed = indexedOutsideMediaCount(movie);
  VideoFileReader after;
  after.setSharesDemuxer(true);
  ASSERT_TRUE(after.open(movie));
  EXPECT_EQ(indexedOutsideMediaCount(movie), indexed + 1) << "the new file was read";
  EXPECT_NEAR(after.duration(), 2.0, 0.11);
  const auto fresh = after.next();
  const auto old = before.next();
  ASSERT_TRUE(fresh);
  ASSERT_TRUE(old);
  EXPECT_NEAR(fresh->bgra.data()[2], 100, 2);
  EXPECT_NEAR(old->bgra.data()[2], 20, 2);
  EXPECT_NEAR(before.duration(), 4.0, 0.11);
}

}  // namespace
}  // namespace qv
