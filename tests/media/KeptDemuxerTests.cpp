#include "MediaFixtures.h"

#include "media/OutsideMedia.h"
#include "media/VideoFileReader.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
}

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// Reads the movie's packets through, as measuring a take's movie does, and
// hands its demuxer back to be kept.
void readThroughAndKeep(const QString& path) {
  MediaFormatContext format = openOutsideMedia(path, "mov,mp4,m4a,3gp,3g2,mj2");
  ASSERT_TRUE(format);
  AVPacket* packet = av_packet_alloc();
  while (av_read_frame(format.get(), packet) >= 0) av_packet_unref(packet);
  av_packet_free(&packet);
  keepOutsideMediaOpen(path, std::move(format));
}

struct Seen {
  double time;
  int red;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> firstFrames(VideoFileReader& reader, int count) {
  std::vector<Seen> seen;
  while (int(seen.size()) < count) {
    const auto frame = reader.next();
    if (!frame) break;
    seen.push_back({frame->time, frame->bgra.data()[2]});
  }
  return seen;
}

// A movie's next reader goes on with the demuxer that measured it, which has
// its index already, and reads exactly what a fresh one would: the same
// frames from the start, and seeks as before.
TEST(KeptDemuxer, TheNextReaderOfAMovieGoesOnWithTheDemuxerKeptFromTheStart) {
  QTemporaryDir dir;
  const QString movie = dir.filePath(QStringLiteral("screen.mov"));
  ASSERT_TRUE(test::writeFragmentedMovie(movie, 4, 20));
  std::vector<Seen> fresh;
  {
    VideoFileReader reader;
    ASSERT_TRUE(reader.open(movie));
    fresh = firstFrames(reader, 12);
    ASSERT_EQ(fresh.size(), 12u);
  }
  readThroughAndKeep(movie);
  const int64_t before = reopenedOutsideMediaCount();
  VideoFileReader again;
  ASSERT_TRUE(again.open(movie));
  EXPECT_EQ(reopenedOutsideMediaCount(), before + 1) << "the kept demuxer was taken up";
  EXPECT_EQ(firstFrames(again, 12), fresh);
  EXPECT_NEAR(again.duration(), 4.0, 0.11);
  ASSERT_TRUE(again.seek(2.0));
  const auto middle = again.next();
  ASSERT_TRUE(middle);
  EXPECT_NEAR(middle->time, 2.0, 0.051);
  EXPECT_NEAR(middle->bgra.data()[2], 20 + 20 * 8, 2);
  // Taken once: the next reader opens the file itself.
  VideoFileReader beside;
  ASSERT_TRUE(beside.open(movie));
  EXPECT_EQ(reopenedOutsideMediaCount(), before + 1);
  EXPECT_EQ(firstFrames(beside, 12), fresh);
}

// A movie changed on disk after it was measured (written again in place, or
// replaced by another file) is read again from the file, never from the kept demuxer.
TEST(KeptDemuxer, AMovieChangedOnDiskIsReadAgain) {
  QTemporaryDir dir;
  const QString movie = dir.filePath(QStringLiteral("camera.mov"));
  const QString other = dir.filePath(QStringLiteral("other.mov"));
  ASSERT_TRUE(test::writeFragmentedMovie(movie, 4, 20));
  ASSERT_TRUE(test::writeFragmentedMovie(other, 2, 100));
  const auto bytesOf = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray otherBytes = bytesOf(other);
  ASSERT_FALSE(otherBytes.isEmpty());
  for (const bool inPlace : {true, false}) {
    SCOPED_TRACE(inPlace ? "written again in place" : "replaced");
    ASSERT_TRUE(test::writeFragmentedMovie(movie, 4, 20));
    readThroughAndKeep(movie);
    if (inPlace) {
      QFile f(movie);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(f.write(otherBytes), otherBytes.size());
    } else {
      ASSERT_TRUE(QFile::remove(movie));
      ASSERT_TRUE(QFile::copy(other, movie));
    }
    const int64_t before = reopenedOutsideMediaCount();
    VideoFileReader reader;
    ASSERT_TRUE(reader.open(movie));
    EXPECT_EQ(reopenedOutsideMediaCount(), before) << "the changed movie was read again";
    EXPECT_NEAR(reader.duration(), 2.0, 0.11);
    const auto frames = firstFrames(reader, 3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_NEAR(frames[0].red, 100, 2);
    EXPECT_NEAR(frames[2].red, 116, 2);
  }
}

}  // namespace
}  // namespace qv
