// The live stream from the real application's window, against a real nginx that
// stops reading (SIGSTOP) or dies (SIGKILL) mid-stream. The user goes live and
// stops with the stream chord and records with the record chord, pressed in the
// window by xdotool; what they get is read from the outside: the server's log,
// the take folders on disk and the sentences the application shows (which it
// also writes to its log).
#include "NginxPeer.h"
#include "StudioApp.h"
#include "support/TestSupport.h"
#include "model/StreamPlatform.h"
#include "model/StudioSettings.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;

const QString kStreamKey = QStringLiteral("x11-stall-key");

class StreamStallX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(nginx_.start()) << nginx_.error().toStdString();
    ASSERT_TRUE(clipDir_.isValid());
    clip_ = clipDir_.filePath(QStringLiteral("camera.mp4"));
    ASSERT_TRUE(test::makeCameraClip(clip_, "3060C0")) << "ffmpeg couldn't make the camera clip";
    // The custom server set up as the go-live sheet leaves it: the address in
    // the settings, the key in the keyring.
    ASSERT_TRUE(Keychain::save(kStreamKey, keychainAccount(StreamPlatform::custom)));
  }

  // Starts the application with the custom server stored; once its window has
  // the focus.
  std::unique_ptr<test::StudioApp> launch() {
    const QString server = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx_.rtmpPort());
    auto app = std::make_unique<test::StudioApp>(
        std::vector<std::string>{"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt,
        [&](const QString& defaultsFile) {
          UserDefaults::setStandardPath(defaultsFile);
          StudioSettings s;
          s.streamPlatform = StreamPlatform::custom;
          s.streamServers[QStringLiteral("custom")] = server;
          EXPECT_TRUE(s.save());
          UserDefaults::standard().sync();
        });
    EXPECT_TRUE(test::pollUntil([&] { return app->focus(); }, 60s)) << "the window never came";
    return app;
  }

  // How many publishes of the key the server has taken so far.
  int publishes() const {
    return int(nginx_.errorLog().count(QStringLiteral("publish: name='") + kStreamKey));
  }

  // Presses a chord in the focused window.
  static bool press(test::StudioApp& app, const std::string& chord) {
    return app.focus() && run("xdotool", {"key", "--clearmodifiers", chord}, 30s);
  }

  // Goes live with the stream chord; true once the server has taken the publish
  // and the stream has run for `seconds`.
  bool goLive(test::StudioApp& app, int seconds) {
    const int before = publishes();
    if (!press(app, "ctrl+shift+l")) return false;
    if (!test::pollUntil([&] { return publishes() > before; }, 60s)) return false;
    QThread::sleep(seconds);
    return true;
  }

  // The first line of the application's log that holds `text`, waited for up to
  // `limit`; the time it came, on `clock`.
  static std::optional<qint64> lineWith(test::StudioApp& app, const std::string& text, const QElapsedTimer& clock,
                                        std::chrono::milliseconds limit) {
    const qint64 until = clock.elapsed() + limit.count();
    while (clock.elapsed() < until) {
      const auto line = app.readLine(std::chrono::milliseconds(until - clock.elapsed()));
      if (!line) return std::nullopt;
      if (line->find(text) != std::string::npos) return clock.elapsed();
    }
    return std::nullopt;
  }

  test::NginxPeer nginx_;
  QTemporaryDir clipDir_;
  QString clip_;
};

// Slow: the stall runs into the program's 15 s write time-out.
TEST_F(StreamStallX11, AStalledServerFailsTheStreamOnTimeWhileTheWindowKeepsAnsweringAndAKilledOneAtOnce) {
  auto app = launch();
  ASSERT_TRUE(goLive(*app, 3)) << "the stream chord never reached the server";

  // Stopping while the server has stalled: the stop waits on the network off the
  // window's thread, so the record chord pressed right after it starts a take
  // at once.
  nginx_.pause();
  QThread::sleep(6);  // the socket buffers fill and a write waits
  QElapsedTimer sinceStop;
  sinceStop.start();
  ASSERT_TRUE(press(*app, "ctrl+shift+l"));
  ASSERT_TRUE(press(*app, "ctrl+shift+r"));
  ASSERT_TRUE(test::pollUntil([&] { return !test::takeFolders(app->home()).isEmpty(); }, 30s));
  const qint64 takeAfterStopMs = sinceStop.elapsed();
  std::printf("stop on a stalled server: the record chord pressed after it started a take %lld ms after the stop\n",
              static_cast<long long>(takeAfterStopMs));
  EXPECT_LT(takeAfterStopMs, 1200);
  ASSERT_TRUE(press(*app, "ctrl+shift+r"));
  const QString manifest = test::takeFolders(app->home()).front() + QStringLiteral("/take.json");
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(manifest); }, 120s)) << "the take was never saved";
  // The stream reads live until its teardown is done (2 s at most); a stream
  // chord before that would stop it again rather than go live.
  QThread::msleep(std::max<qint64>(0, 2500 - sinceStop.elapsed()));
  nginx_.resume();

  // A server that stops reading while live: the stream fails 15 s later, and
  // the window answers meanwhile (a take starts and ends).
  ASSERT_TRUE(goLive(*app, 3)) << "going live again never reached the server";
  QElapsedTimer sinceStall;
  sinceStall.start();
  nginx_.pause();
  QThread::sleep(3);
  const qsizetype takesBefore = test::takeFolders(app->home()).size();
  const qint64 pressedAt = sinceStall.elapsed();
  ASSERT_TRUE(press(*app, "ctrl+shift+r"));
  ASSERT_TRUE(test::pollUntil([&] { return test::takeFolders(app->home()).size() > takesBefore; }, 10s));
  std::printf("stalled server: the record chord started a take %lld ms after it was pressed\n",
              static_cast<long long>(sinceStall.elapsed() - pressedAt));
  QThread::sleep(2);
  ASSERT_TRUE(press(*app, "ctrl+shift+r"));
  const auto failedAt = lineWith(*app, "The connection to the server was lost: The server stopped taking the stream.",
                                 sinceStall, 40s);
  nginx_.resume();
  ASSERT_TRUE(failedAt) << "the stalled stream never failed";
  std::printf("stalled server: the stream failed %lld ms after the server stopped\n",
              static_cast<long long>(*failedAt));
  // 15 s after the last read the socket showed (14.6–15.3 s measured on a quiet
  // machine); a machine busy with other suites shows the failure up to a few
  // seconds later (17.5 s seen), as the server's kernel keeps taking data a
  // little after its program stopped and the stream's thread gets the
  // processor late.
  EXPECT_GE(*failedAt, 14000);
  EXPECT_LE(*failedAt, 18500);

  // A server that dies while live fails the stream at once.
  ASSERT_TRUE(goLive(*app, 3)) << "going live a third time never reached the server";
  QElapsedTimer sinceKill;
  sinceKill.start();
  nginx_.kill();
  const auto lostAt = lineWith(*app, "The connection to the server was lost: ", sinceKill, 20s);
  ASSERT_TRUE(lostAt) << "the stream never noticed the server was gone";
  std::printf("killed server: the stream failed %lld ms after the kill\n", static_cast<long long>(*lostAt));
  EXPECT_LE(*lostAt, 2000);

  EXPECT_EQ(app->close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
