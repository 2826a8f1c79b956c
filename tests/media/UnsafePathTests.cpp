#include "media/MediaFixtures.h"

#include "media/AnimatedImageFile.h"
#include "media/MediaProbe.h"
#include "media/OutsideMedia.h"
#include "media/VideoFileReader.h"

#include <QHostAddress>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <sys/stat.h>

namespace qv {
namespace {

using namespace std::chrono_literals;

// Every way an outside path reaches a media file: none of them may yield a
// picture, reach the network or wait on the path.
const std::vector<std::pair<const char*, std::function<bool(const QString&)>>>& openers() {
  static const std::vector<std::pair<const char*, std::function<bool(const QString&)>>> list{
      {"VideoFileReader::open", [](const QString& p) { return VideoFileReader().open(p); }},
      {"openOutsideMedia", [](const QString& p) { return bool(openOutsideMedia(p, videoContainerFormats)); }},
      {"videoAspect", [](const QString& p) { return videoAspect(p).has_value(); }},
      {"mediaAspect image", [](const QString& p) { return mediaAspect(p, MediaKind::picture).has_value(); }},
      {"isAnimatedImage", [](const QString& p) { return isAnimatedImage(p); }},
      {"AnimatedImageFile::open", [](const QString& p) { return AnimatedImageFile().open(p); }},
  };
  return list;
}

class UnsafePathTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0)); }

  QString url(const char* name) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(server.serverPort()).arg(QLatin1String(name));
  }

  test::MediaFolder media;
  QTcpServer server;
};

TEST_F(UnsafePathTest, NoPathOutsideTheLocalFilesYieldsAPictureOrAConnection) {
  const QString clip = media.clip(QStringLiteral("real.mp4"), 64, 48);
  ASSERT_FALSE(clip.isEmpty());

  // A playlist and a concat list under innocent names, pointing at the server.
  const QString playlist = media.path(QStringLiteral("playlist.mp4"));
  ASSERT_TRUE(test::writeFile(playlist, ("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\n" + url("seg.ts") +
                                         "\n#EXT-X-ENDLIST\n").toUtf8()));
  const QString concatList = media.path(QStringLiteral("list.mov"));
  ASSERT_TRUE(test::writeFile(concatList, ("ffconcat version 1.0\nfile '" + url("a.mp4") + "'\nfile '" + clip +
                                           "'\n").toUtf8()));
  const QString fifo = media.path(QStringLiteral("pipe.mp4"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

  const std::vector<std::pair<const char*, QString>> paths{
      {"http URL", url("clip.mp4")},
      {"concat protocol", QStringLiteral("concat:") + clip + u'|' + clip},
      {"file URL", QStringLiteral("file:") + clip},
      {"relative path", QStringLiteral("real.mp4")},
      {"playlist file", playlist},
      {"concat list file", concatList},
      {"FIFO without a writer", fifo},
      {"device node", QStringLiteral("/dev/zero")},
      {"folder", media.path(QString())},
      {"missing file", media.path(QStringLiteral("none.mp4"))},
  };
  for (const auto& [name, path] : paths) {
    for (const auto& [opener, open] : openers()) {
      SCOPED_TRACE(std::string(name) + " through " + opener);
      // Run on a thread of its own, so a wait on the path fails the test instead of hanging it.
      auto opened = std::async(std::launch::async, open, path);
      ASSERT_EQ(opened.wait_for(5s), std::future_status::ready);
      EXPECT_FALSE(opened.get());
    }
  }
  EXPECT_FALSE(server.waitForNewConnection(300));
  EXPECT_FALSE(server.hasPendingConnections());

  // The same helpers do open the real clip.
  EXPECT_TRUE(VideoFileReader().open(clip));
  EXPECT_TRUE(videoAspect(clip).has_value());
}

}  // namespace
}  // namespace qv
