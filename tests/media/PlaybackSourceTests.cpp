// A movie played into the call: its pictures come in real time once started,
// the last one stays, and its end or its failure reaches the main thread.

#include "media/MediaFixtures.h"

#include "media/PlaybackSource.h"
#include "media/VideoOverlayPlayer.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <future>

namespace qv {
namespace {

// The tests play small or broken movies through PlaybackSource and record how they end. watch
// comes before start, so that no end is missed; its callback fills an Ending, and the test handles
// Qt's events until the end shows there. Pictures are told apart by a number that test::redIndex
// reads from their red channel. One test drives VideoOverlayPlayer directly and learns of its end
// through a promise.
struct Ending {
  int count = 0;
  std::optional<QString> failure;
  bool onMainThread = false;
};

void watch(PlaybackSource& source, Ending& ending) {
  source.setOnFinish([&ending](const std::optional<QString>& failure) {
    // Ends are counted and not just noted, so a test can tell one from two. failure stays empty
    // for a movie that played out.
    ++ending.count;
    ending.failure = failure;
    ending.onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
  });
}

// A movie whose header is whole but whose pictures are cut off: it opens, and
// nothing of it decodes. Empty when it couldn't be made.
QString headerOnlyMovie(const test::MediaFolder& media) {
  const QString whole = media.indexedClip(QStringLiteral("whole.mp4"), 5);
  const QString headerOnly = media.path(QStringLiteral("header-only.mp4"));
  // The faststart flag moves the movie's index in front of the picture data. Without it the index
  // would sit at the end, be cut off with the pictures, and leave a file that doesn't even open.
  if (whole.isEmpty() || !test::runFfmpeg({QStringLiteral("-i"), whole, QStringLiteral("-c"), QStringLiteral("copy"),
                                           QStringLiteral("-movflags"), QStringLiteral("+faststart"), headerOnly}))
    return {};
  QFile file(headerOnly);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  file.close();
  // mdat names the box that holds the picture data. Keeping four bytes past its position leaves
  // the name and nothing of the content: found at 1000, the first 1004 bytes are written back. A
  // name that isn't found gives -1, which the test for more than 0 turns into an empty result.
  const qsizetype mdat = bytes.indexOf("mdat");
  return mdat > 0 && test::writeFile(headerOnly, bytes.left(mdat + 4)) ? headerOnly : QString();
}

// An end posted to the main thread runs only when that thread handles its events, so each look
// handles them first. The result is false when 20 seconds pass without an end.
bool waitForEnd(const Ending& ending) {
  return test::pollUntil([&] {
    QCoreApplication::processEvents();
    return ending.count > 0;
  }, std::chrono::seconds(20));
}

TEST(PlaybackSourceTest, PlaysInRealTimeFromItsStartAndEndsOnTheMainThread) {
  test::MediaFolder media;
  const QString clip = media.indexedClip(QStringLiteral("clip.mp4"), 5);  // 0.5 s
  ASSERT_FALSE(clip.isEmpty());
  PlaybackSource source(clip, nullptr);
  Ending ending;
  watch(source, ending);
  EXPECT_EQ(source.path(), clip);
  EXPECT_FALSE(source.currentFrame()) << "paused at the start";

  source.start();
  std::vector<int> seen;
  ASSERT_TRUE(test::pollUntil([&] {
    QCoreApplication::processEvents();
    if (auto frame = source.currentFrame()) {
      // Row 24, column 32: at four bytes a pixel the pixel starts at byte 128, and + 2 picks its
      // red byte, 130. The second picture of the clip gives index 1.
      const int index = test::redIndex(frame->row(24)[32 * 4 + 2]);
      // One picture may be seen on several looks and others missed between two, so only changes
      // are recorded and only the last entry is compared with a number.
      if (seen.empty() || seen.back() != index) seen.push_back(index);
    }
    return ending.count > 0;
  }, std::chrono::seconds(20)));
  EXPECT_EQ(ending.count, 1);
  EXPECT_FALSE(ending.failure);
  EXPECT_TRUE(ending.onMainThread);
  ASSERT_FALSE(seen.empty());
  // Five pictures are numbered 0 to 4. The lines after this ask the source anew, past its end, to
  // show that it still holds picture 4.
  EXPECT_EQ(seen.back(), 4) << "the last picture stays";
  auto last = source.currentFrame();
  ASSERT_TRUE(last);
  EXPECT_EQ(test::redIndex(last->row(24)[32 * 4 + 2]), 4);
}

TEST(PlaybackSourceTest, AFileThatCannotBePlayedSaysWhy) {
  test::MediaFolder media;
  const QString text = media.path(QStringLiteral("notes.mp4"));
  ASSERT_TRUE(test::writeFile(text, QByteArray("not a movie at all")));
  const QString picture = media.picture(QStringLiteral("still.png"), 16, 16);
  ASSERT_FALSE(picture.isEmpty());
  const QString headerOnly = headerOnlyMovie(media);
  ASSERT_FALSE(headerOnly.isEmpty());
  const QString unopened = QStringLiteral("The file can't be opened as a movie.");
  const QString undecoded = QStringLiteral("No picture of the file can be decoded.");
  // Text, an absent file, a relative path and a still picture all fail at opening and share one
  // reason. Only the header-only movie gets past that and fails at decoding, so it alone brings
  // the second message.
  const std::pair<QString, QString> cases[] = {{text, unopened},
                                               {media.path(QStringLiteral("missing.mov")), unopened},
                                               {QStringLiteral("relative.mov"), unopened},
                                               {picture, unopened},
                                               {headerOnly, undecoded}};
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.toStdString());
    PlaybackSource source(path, nullptr);
    Ending ending;
    watch(source, ending);
    source.start();
    ASSERT_TRUE(waitForEnd(ending));
    ASSERT_TRUE(ending.failure);
    EXPECT_EQ(*ending.failure, reason);
    EXPECT_TRUE(ending.onMainThread);
    EXPECT_FALSE(source.currentFrame());
  }
}

// A looping player of a file with no picture that decodes gives up instead of
// seeking back to the start again and again.
TEST(PlaybackSourceTest, ALoopingPlayerOfAMovieWithoutPicturesEnds) {
  test::MediaFolder media;
  const QString headerOnly = headerOnlyMovie(media);
  ASSERT_FALSE(headerOnly.isEmpty());
  std::promise<std::optional<QString>> ended;
  VideoOverlayPlayer player(headerOnly, true, 64, nullptr,
                            [&ended](const std::optional<QString>& failure) { ended.set_value(failure); });
  auto result = ended.get_future();
  // This wait handles no Qt events, so the player's callback has to come without them, unlike the
  // end of a PlaybackSource.
  ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(result.get(), QStringLiteral("No picture of the file can be decoded."));
  EXPECT_FALSE(player.latest());
}

TEST(PlaybackSourceTest, NoFinishReachesTheMainThreadOnceTheSourceIsGone) {
  test::MediaFolder media;
  const QString missing = media.path(QStringLiteral("missing.mov"));
  // It lives outside the inner scope, so the callback's reference stays valid and the count can be
  // read after the source is gone.
  Ending ending;
  {
    PlaybackSource source(missing, nullptr);
    watch(source, ending);
    source.start();
    // The failure is posted from the decoding thread while the source still lives.
    QThread::msleep(200);
  }
  // No events were handled during the sleep, so a posted end could not be delivered while the
  // source lived. It gets its chance here, and the count must still be 0.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(ending.count, 0);
}

TEST(PlaybackSourceTest, AStoppedSourceKeepsItsPictureAndNeverEnds) {
  test::MediaFolder media;
  const QString clip = media.indexedClip(QStringLiteral("clip.mp4"), 5);
  ASSERT_FALSE(clip.isEmpty());
  PlaybackSource source(clip, nullptr);
  Ending ending;
  watch(source, ending);
  source.start();
  // stop is called only once a picture has come; before that there would be nothing to keep and
  // nothing to compare.
  ASSERT_TRUE(test::pollUntil([&] { return bool(source.currentFrame()); }));
  source.stop();
  const auto held = source.currentFrame();
  QThread::msleep(700);  // longer than the clip
  QCoreApplication::processEvents();
  // A clip of 0.5 s that had gone on playing would have ended within the 700 ms, and the count
  // would be 1.
  EXPECT_EQ(ending.count, 0);
  ASSERT_TRUE(held);
  EXPECT_EQ(*source.currentFrame(), *held);
  source.start();  // stays stopped
  EXPECT_EQ(*source.currentFrame(), *held);
}

}  // namespace
}  // namespace qv
