// The project screen's playback holder over real movies made by ffmpeg, from
// files and from a real nginx on 127.0.0.1 (byte ranges, and https with a
// test CA): it reads as playing soon after play, swaps the movie in the same
// player and starts at the time asked for, restarts a played-out movie from
// the start, stops at once with its decoding threads gone, and drops status
// news that arrives after the holder went.
#include "MediaFixtures.h"

#include "media/RYHeroPlayer.h"
#include "support/MediaWebServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <thread>

namespace qv {
namespace {

using test::MediaFolder;
using test::runFfmpeg;

// Small movies are encoded with ffmpeg and played through RYHeroPlayer by play, toggle and stop;
// movie gives an empty URL when encoding fails, which its callers check first. Most results arrive
// later as news for the main thread, so the tests wait with settle, which handles Qt's events
// until a condition holds. The holder keeps one MoviePlayer across calls of play and lets it go in
// stop, so a pointer taken from player() is good only until then. Thread counts before and after
// show that stop has ended the decoding.
QUrl movie(const MediaFolder& folder, const QString& name, double seconds) {
  const QString path = folder.path(name);
  const bool made = runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=160x90:r=30:d=" + QString::number(seconds), "-c:v",
                               "libx264", "-g", "30", "-pix_fmt", "yuv420p", path});
  return made ? QUrl::fromLocalFile(path) : QUrl();
}

// Runs the event loop until `done` or `ms` pass.
bool settle(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  // The condition is looked at before the clock, so one that already holds returns without
  // handling any event. It is asked once more after the loop, so one met in the last round still
  // counts.
  while (!done() && timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return done();
}

// The threads of this process. A sanitizer's runtime starts a thread of its own
// with the process's first thread, so one is made and joined before counting.
int threadCount() {
  // The initialiser of a static local runs once, at the first call, so the extra thread is made
  // and joined only then.
  static const bool runtimeThreadsStarted = [] {
    std::thread([] {}).join();
    return true;
  }();
  (void)runtimeThreadsStarted;
  // Linux shows each thread of the process as a directory here. With the two dot entries left out,
  // the number of directories is the number of threads.
  return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(RYHeroPlayer, PlaysSwapsRestartsAndStops) {
  MediaFolder folder;
  const QUrl first = movie(folder, "first.mp4", 2), second = movie(folder, "second.mp4", 16);
  ASSERT_FALSE(first.isEmpty() || second.isEmpty());
  // The count is taken before the first play; stop has to bring it back to this number.
  const int before = threadCount();

  RYHeroPlayer hero(nullptr);
  int changes = 0;
  QObject::connect(&hero, &RYHeroPlayer::changed, [&] { ++changes; });
  EXPECT_EQ(hero.player(), nullptr);
  hero.toggle();
  EXPECT_EQ(hero.player(), nullptr) << "toggle without a player does nothing";

  hero.play(first, 0);
  ASSERT_NE(hero.player(), nullptr);
  EXPECT_GE(changes, 1) << "the player's arrival is published";
  EXPECT_TRUE(settle([&] { return hero.isPlaying(); }, 2000));
  EXPECT_TRUE(settle([&] { return hero.player()->latest().has_value(); }, 2000));
  // The movie runs while the test waits for its first picture, so the position is near the start
  // but not exactly 0.
  EXPECT_LT(hero.player()->position(), 1.0) << "start 0 plays from the beginning";

  // The address is kept to compare after the swap: an equal pointer means that play used the same
  // player again.
  MoviePlayer* player = hero.player();
  hero.play(second, 12);
  EXPECT_EQ(hero.player(), player) << "the movie is swapped in the same player";
  ASSERT_TRUE(settle([&] { return player->latest().has_value(); }, 3000));
  // 12 lies past the end of the first movie, which lasts 2 seconds, so this position can't be left
  // over from it. The duration of 16 confirms which movie is loaded.
  EXPECT_NEAR(player->position(), 12, 0.1);
  EXPECT_NEAR(player->duration(), 16, 0.1);

  hero.toggle();
  EXPECT_TRUE(settle([&] { return !hero.isPlaying(); }, 1000)) << "toggle pauses a running movie";
  // The seek happens while paused and leaves 0.2 of the 16 seconds, so the end comes soon after
  // the next toggle.
  player->seek(15.8);
  hero.toggle();
  EXPECT_TRUE(settle([&] { return hero.isPlaying(); }, 1000));
  ASSERT_TRUE(settle([&] { return !hero.isPlaying(); }, 3000)) << "played out, it stops by itself";
  EXPECT_NEAR(player->position(), 16, 0.1);
  hero.toggle();
  EXPECT_TRUE(settle([&] { return hero.isPlaying(); }, 1000));
  EXPECT_LT(player->position(), 0.5) << "toggle at the end restarts from the start";

  // stop must finish its work before it returns: the three checks after it handle no events. The
  // local player pointer is not used again from here on.
  hero.stop();
  EXPECT_FALSE(hero.isPlaying()) << "at once, before any event is handled";
  EXPECT_EQ(hero.player(), nullptr);
  EXPECT_EQ(threadCount(), before) << "the decoding thread has ended";

  hero.play(first, -3);
  ASSERT_NE(hero.player(), nullptr) << "a stopped holder makes a new player";
  EXPECT_TRUE(settle([&] { return hero.player()->latest().has_value(); }, 2000));
  EXPECT_LT(hero.player()->position(), 1.0) << "a negative start plays from the beginning";
  hero.stop();
}

TEST(RYHeroPlayer, NewsForAHolderThatIsGoneIsDropped) {
  MediaFolder folder;
  const QUrl url = movie(folder, "short.mp4", 1);
  ASSERT_FALSE(url.isEmpty());
  // How much news is queued when the holder goes depends on the timing of the decoding thread. One
  // round could miss the case; three give it more chances.
  for (int round = 0; round < 3; ++round) {
    auto hero = std::make_unique<RYHeroPlayer>(nullptr);
    int changes = 0;
    QObject::connect(hero.get(), &RYHeroPlayer::changed, [&] { ++changes; });
    hero->play(url, 0);
    hero->toggle();  // pause: news queued for the main thread
    hero->toggle();
    // Changes published so far are counted as seen, so only news delivered after the holder is
    // gone could make the numbers differ.
    const int seen = changes;
    hero.reset();  // gone with its news still queued
    // The first round handles what was already queued. The sleep gives late news time to be
    // posted, and the second round handles that.
    QCoreApplication::processEvents();
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, seen) << "nothing reaches a holder that is gone";
  }
}

TEST(RYHeroPlayer, AMovieThatCannotPlayEndsAsStopped) {
  MediaFolder folder;
  ASSERT_TRUE(test::writeFile(folder.path("broken.mp4"), "not a movie"));
  RYHeroPlayer hero(nullptr);
  hero.play(QUrl::fromLocalFile(folder.path("broken.mp4")), 0);
  // play itself reports nothing about a bad file. The failure shows later on the player, so it is
  // waited for, and the holder's stopped state after it.
  EXPECT_TRUE(settle([&] { return hero.player()->failed(); }, 5000));
  EXPECT_TRUE(settle([&] { return !hero.isPlaying(); }, 1000));
  EXPECT_NE(hero.player(), nullptr) << "the player view stays to show what happened";
}

TEST(RYHeroPlayer, PlaysFromTheLoopbackServerAndStopsAtOnce) {
  test::MediaWebServer server;
  ASSERT_TRUE(server.start()) << server.error().toStdString();
  MediaFolder folder;
  const QString full = folder.path("full.mp4"), later = folder.path("later.mp4");
  ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=30:d=2", "-f", "lavfi", "-i",
                         "sine=frequency=440:duration=2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                         "yuv420p", "-c:a", "aac", "-shortest", full}));
  // At 30 pictures a second a key frame interval of 30 puts one into each second, so a start at 12
  // needs few pictures decoded before it.
  ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=640x360:r=30:d=14", "-f", "lavfi", "-i",
                         "sine=frequency=660:duration=14", "-c:v", "libx264", "-preset", "ultrafast", "-g", "30",
                         "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", later}));
  ASSERT_TRUE(server.add(full, "full.mp4") && server.add(later, "later.mp4"));
  const int before = threadCount();

  RemoteMediaOptions trusted;
  // The test CA has to be given when the holder is made; without it the https address of the
  // second movie would be refused.
  trusted.caFile = server.caFile();
  RYHeroPlayer hero(nullptr, trusted);
  QElapsedTimer clock;
  clock.start();
  hero.play(QUrl(server.http("full.mp4")), 0);
  ASSERT_TRUE(settle([&] { return hero.isPlaying(); }, 2000));
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_TRUE(settle([&] { return hero.player()->latest().has_value(); }, 5000));
  // 1920 × 1080 fitted to a largest side of 1280 is 1280 × 720.
  EXPECT_EQ(hero.player()->latest()->width(), 1280) << "fitted to the player's largest side";

  MoviePlayer* player = hero.player();
  hero.play(QUrl(server.https("later.mp4")), 12);
  EXPECT_EQ(hero.player(), player);
  ASSERT_TRUE(settle([&] { return player->latest().has_value(); }, 5000));
  EXPECT_NEAR(player->position(), 12, 0.1);
  // Two lines are the least for two separate reads. More are allowed, because a seek can ask for
  // further byte ranges.
  EXPECT_TRUE(server.requestLines().filter("later.mp4").size() >= 2) << "the picture and the sound read apart";

  // Started at 12 of 14 seconds, the movie has about 2 left, well inside the 5 allowed.
  ASSERT_TRUE(settle([&] { return !hero.isPlaying(); }, 5000)) << "played to the end";
  hero.toggle();
  EXPECT_TRUE(settle([&] { return hero.isPlaying(); }, 1000));
  EXPECT_LT(player->position(), 0.5) << "toggle at the end restarts from 0";

  hero.stop();
  EXPECT_FALSE(hero.isPlaying());
  EXPECT_EQ(hero.player(), nullptr);
  EXPECT_EQ(threadCount(), before) << "the decoding thread has ended";

  // An address the remote opener refuses never plays.
  hero.play(QUrl(server.httpsUntrusted("full.mp4")), 0);
  // The holder was given the test CA, but this certificate isn't vouched for by it. The player is
  // still made, and it is the player that reports the failure.
  EXPECT_TRUE(settle([&] { return hero.player()->failed(); }, 5000));
  hero.stop();
}

}  // namespace
}  // namespace qv
