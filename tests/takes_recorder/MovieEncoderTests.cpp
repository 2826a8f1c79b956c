#include "MovieProbe.h"
#include "RecorderFixtures.h"
#include "Synthetic.h"

#include "takes/MovieEncoder.h"
#include "takes/PictureAllowance.h"
#include "takes/TakeRecorder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

MovieSettings smallMovie() {
  MovieSettings m;
  m.video = VideoTrackSettings{VideoTrackSettings::Codec::h264, 64, 36, 30, 100000, 60};
  m.audio = {{1, 128000}};
  return m;
}

// The nice level of each thread of this process, by thread id, as the kernel
// reports it in /proc/self/task/<id>/stat.
std::map<int, int> threadNiceLevels() {
  std::map<int, int> levels;
  for (const QString& id : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly)) continue;  // the thread ended meanwhile
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold spaces; the fields after it start at
    // the third (the state), so the nice level (the 19th) is the 17th there.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 16) levels[id.toInt()] = fields[16].toInt();
  }
  return levels;
}

}  // namespace

// An encoder's own thread and the threads its codec starts run below the thread
// that made it (x265's pool lowers its workers further by itself), so the live
// program keeps its time when CPU runs short; the maker's thread keeps its
// priority. The take's program movie, made before the take starts, too; only
// its event journal's writer runs at the usual priority.
TEST(MovieEncoder, ItsThreadsAndTheCodecsRunBelowTheMaker) {
  const int makerLevel = threadNiceLevels().at(int(gettid()));
  const int lowered = std::min(makerLevel + MovieEncoder::niceSteps, 19);
  ASSERT_GT(lowered, makerLevel) << "this test can't run at the lowest priority already";
  // ThreadSanitizer's runtime starts a thread of its own at the process's first
  // thread, at the maker's priority: one thread made and joined first keeps it
  // out of the encoder's count.
  std::thread([] {}).join();

  QTemporaryDir dir;
  auto encoderFor = [&](VideoTrackSettings::Codec codec, const char* file) {
    return [&dir, codec, file]() -> std::shared_ptr<void> {
      MovieSettings m = smallMovie();
      m.video->codec = codec;
      m.video->width = 640;  // big enough for the codec to start several threads
      m.video->height = 360;
      m.video->threads = 4;
      auto encoder = std::make_shared<MovieEncoder>(
          QStringLiteral("test-encoder"),
          [path = dir.filePath(QString::fromLatin1(file)), m](QString* error) { return MovieWriter::create(path, m, error); },
          MovieEncoder::Limits{});
      QString why;
      EXPECT_TRUE(encoder->waitUntilOpened(&why)) << why.toStdString();
      return encoder;
    };
  };
  // The take leaves the program movie's thread count to the codec, which
  // starts none of its own on a single core.
  const bool oneCore = test::allowedCores().size() == 1;
  struct Row {
    const char* what;
    std::function<std::shared_ptr<void>()> make;
    size_t usualThreads;  // threads it starts that aren't the movie's
    size_t lowerThreads;  // at least: the encoder's own and the codec's
  };
  const Row rows[] = {
      {"h264", encoderFor(VideoTrackSettings::Codec::h264, "a.mov"), 0, 2},
      {"hevc", encoderFor(VideoTrackSettings::Codec::hevc, "b.mov"), 0, 2},
      {"take's program movie",
       [&dir]() -> std::shared_ptr<void> {
         AppError error;
         std::shared_ptr<TakeRecorder> take =
             TakeRecorder::create(dir.filePath(QStringLiteral("Take 1")), takeSettings(360), &error);
         EXPECT_TRUE(take) << error.description.toStdString();
         return take;
       },
       1, oneCore ? 1u : 2u},
  };
  for (const Row& row : rows) {
    const std::map<int, int> before = threadNiceLevels();
    const std::shared_ptr<void> made = row.make();
    size_t lower = 0, usual = 0;
    for (const auto& [id, level] : threadNiceLevels()) {
      if (before.count(id)) continue;
      if (level == makerLevel) ++usual;
      else if (level >= lowered) ++lower;
      else ADD_FAILURE() << row.what << ", thread " << id << " at nice " << level;
    }
    EXPECT_GE(lower, row.lowerThreads) << row.what;
    EXPECT_EQ(usual, row.usualThreads) << row.what;
    EXPECT_EQ(threadNiceLevels().at(int(gettid())), makerLevel) << row.what;
  }
}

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

// A slow start leaves more pictures waiting than the usual count. Those that
// come while the encoder works through them still have room, up to the opening
// allowance; once the queue has had room under the usual count, that count holds
// again. An encoder that never catches up is held to the allowance.
TEST(MovieEncoder, ABacklogFromASlowStartDoesNotCrowdOutTheNextPictures) {
  constexpr size_t pictureBytes = 1000;
  struct Row {
    const char* what;
    size_t waitingAtOpen;
    int takesPerPush;  // how fast the encoder goes after the open
    int dropped;
    bool caughtUp;
    int admittedWhenStuck;  // afterwards, with the encoder taking nothing
  };
  for (const Row row : {Row{"catching up", 12, 2, 0, true, 4}, Row{"never catching up", 12, 0, 12, false, 0},
                        Row{"opened before anything waited", 0, 1, 0, true, 4}}) {
    PictureAllowance allowance{4, 20 * pictureBytes};
    size_t queued = 0;
    auto push = [&] {
      if (queued >= allowance.limit(pictureBytes)) return false;
      ++queued;
      return true;
    };
    auto take = [&] {
      if (queued > 0) allowance.took(--queued);
    };
    for (size_t i = 0; i < row.waitingAtOpen; ++i) ASSERT_TRUE(push()) << row.what;
    allowance.open(queued);
    int dropped = 0;
    for (int i = 0; i < 20; ++i) {
      dropped += push() ? 0 : 1;
      for (int t = 0; t < row.takesPerPush; ++t) take();
    }
    EXPECT_EQ(dropped, row.dropped) << row.what;
    EXPECT_EQ(allowance.caughtUp, row.caughtUp) << row.what;
    int admitted = 0;
    for (int i = 0; i < 30; ++i) admitted += push() ? 1 : 0;
    EXPECT_EQ(admitted, row.admittedWhenStuck) << row.what;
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
