// Watching a real movie made by ffmpeg: the clock runs while playing and stops
// while paused, a seek shows the picture there, the end pauses the player, and
// closing lets go of the file.
#include "MediaFixtures.h"

#include "imaging/Imaging.h"
#include "media/MoviePlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::MediaFolder;
using test::runFfmpeg;

// `seconds` seconds, red for the first half and blue for the second.
QString halvesMovie(const MediaFolder& folder, double seconds) {
  // Each colour gets half the length: for 4 seconds both inputs last 2, so red ends and blue
  // begins at 2.0 and a seek to 3 lands well inside the blue.
  const QString half = QString::number(seconds / 2);
  // An ffmpeg run that fails gives an empty string, which the test checks before it opens
  // anything.
  return runFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=160x90:r=25:d=" + half, "-f", "lavfi", "-i",
                    "color=c=blue:s=160x90:r=25:d=" + half, "-filter_complex", "[0:v][1:v]concat=n=2:v=1:a=0",
                    "-c:v", "libx264", "-pix_fmt", "yuv420p", folder.path("halves.mov")})
             ? folder.path("halves.mov")
             : QString();
}

// Whether this process holds the file open.
bool holdsOpen(const QString& path) {
  // The links under /proc/self/fd name the resolved file, so a path through a symlink has to be
  // made canonical first or it would never match.
  const QString target = QFileInfo(path).canonicalFilePath();
  for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
    if (fd.symLinkTarget() == target) return true;
  return false;
}

bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QThread::msleep(5);
  // Asked once more after the time is up, so a condition that came true during the last sleep
  // still counts.
  return done();
}

QRgb centreOf(const MoviePlayer& player) {
  auto frame = player.latest();
  // No frame yet reads as black, which fails both the red and the blue test, so the callers simply
  // keep polling.
  if (!frame) return 0;
  const QImage image = imageView(*frame);
  return image.pixel(image.width() / 2, image.height() / 2);
}

TEST(MoviePlayer, PlaysPausesSeeksAndLetsGoOfTheFile) {
  MediaFolder folder;
  const QString movie = halvesMovie(folder, 4);
  ASSERT_FALSE(movie.isEmpty());
  MoviePlayer player(nullptr);
  player.open(movie);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_TRUE(waitFor([&] { return player.position() > 0.5; }, 1500)) << player.position();
  EXPECT_TRUE(waitFor([&] { return qRed(centreOf(player)) > 200; }, 1000));
  EXPECT_TRUE(holdsOpen(movie));
  EXPECT_NEAR(player.duration(), 4, 0.1);

  player.pause();
  const double paused = player.position();
  QThread::msleep(300);
  // Exact equality is meant: 300 ms would show up in the position if the clock were still running.
  EXPECT_EQ(player.position(), paused);

  player.seek(3);
  // Red has to be low as well, so that the frame held from before the seek can't pass.
  EXPECT_TRUE(waitFor([&] { return qBlue(centreOf(player)) > 200 && qRed(centreOf(player)) < 60; }, 2000));
  EXPECT_NEAR(player.position(), 3, 0.01);
  EXPECT_FALSE(player.isPlaying());

  player.play();
  // One second is left after the seek to 3, and the end is seen as the player leaving its playing
  // state by itself.
  EXPECT_TRUE(waitFor([&] { return !player.isPlaying(); }, 3000)) << "played to its end";
  EXPECT_NEAR(player.position(), 4, 0.1);

  player.close();
  EXPECT_FALSE(holdsOpen(movie));
  EXPECT_FALSE(player.isOpen());
}

TEST(MoviePlayer, AFileThatCannotPlayFailsQuietly) {
  MediaFolder folder;
  ASSERT_TRUE(test::writeFile(folder.path("broken.mov"), "not a movie"));
  MoviePlayer player(nullptr);
  player.open(folder.path("broken.mov"));
  EXPECT_TRUE(waitFor([&] { return player.failed(); }, 5000));
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.latest(), std::nullopt);
  player.close();
}

}  // namespace
}  // namespace qv
