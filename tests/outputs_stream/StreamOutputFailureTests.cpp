// How a stream fails against real peers: a closed port, a listener that never
// answers, a server that refuses the publish or vanishes while live, addresses
// that aren't RTMP, and what reaches the log.
#include "StreamFixture.h"

#include "media/FfmpegLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

using namespace qv;
using namespace qv::test;

namespace {

const QString kNoPlatform = QStringLiteral("Connect a platform first: click Stream to set it up.");
const QString kSecretKey = QStringLiteral("sk-9f3c7Qz-do-not-log");

// Everything FFmpeg logs while it lives, at debug detail.
class LogCapture {
 public:
  LogCapture() {
    FfmpegLog::install();
    previousLevel_ = av_log_get_level();
    av_log_set_level(AV_LOG_DEBUG);
    FfmpegLog::setSink([this](int, const QString& line) {
      std::lock_guard lock(mutex_);
      text_ += line;
    });
  }
  ~LogCapture() {
    FfmpegLog::setSink({});
    av_log_set_level(previousLevel_);
  }
  QString text() {
    std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  int previousLevel_ = AV_LOG_INFO;
  std::mutex mutex_;
  QString text_;
};

}  // namespace

class StreamFailureTest : public StreamFixture {};

TEST_F(StreamFailureTest, AClosedPortFailsWithTheReason) {
  auto output = makeOutput();
  output->start({QStringLiteral("rtmp://127.0.0.1:%1/live").arg(NginxPeer::freePort()), kSecretKey,
                 QSize(640, 360), 30, 1080, 0});
  ASSERT_TRUE(waitFor(StreamState::Kind::failed, 10000));
  EXPECT_TRUE(states.back().message.startsWith(QStringLiteral("Couldn't go live: "))) << states.back().message.toStdString();
  EXPECT_GT(states.back().message.size(), QStringLiteral("Couldn't go live: ").size());
  EXPECT_FALSE(states.back().message.contains(kSecretKey));
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[states.size() - 2], StreamState::connecting());
}

TEST_F(StreamFailureTest, AListenerThatNeverAnswersFailsAfterTheFifteenSecondTimeOut) {
  QTcpServer silent;  // accepts connections and never says a word
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  // Timed from the moment the connection reaches the listener (so the encoders'
  // set-up on a busy machine doesn't count) to the reported failure.
  QElapsedTimer timer;
  qint64 connectedAtMs = -1, failedAtMs = -1;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    if (connectedAtMs < 0) connectedAtMs = timer.elapsed();
  });
  auto output = makeOutput();
  output->setOnStateChange([&](StreamState state) {
    states.push_back(state);
    if (state.kind == StreamState::Kind::failed) failedAtMs = timer.elapsed();
  });
  timer.start();
  output->start({QStringLiteral("rtmp://127.0.0.1:%1/live").arg(silent.serverPort()), kSecretKey, QSize(640, 360),
                 30, 1080, 0});
  ASSERT_TRUE(waitFor(StreamState::Kind::failed, 40000));
  EXPECT_EQ(states.back().message, QStringLiteral("Couldn't go live: The server didn't answer in time."));
  ASSERT_GE(connectedAtMs, 0);
  EXPECT_GE(failedAtMs - connectedAtMs, 14000);
  EXPECT_LE(failedAtMs - connectedAtMs, 16000);
}

TEST_F(StreamFailureTest, AServerThatRefusesThePublishFails) {
  auto output = makeOutput();
  output->start({rtmpServer(QStringLiteral("closed")), kSecretKey, QSize(640, 360), 30, 1080, 0});
  ASSERT_TRUE(waitFor(StreamState::Kind::failed, 20000)) << int(states.back().kind);
  EXPECT_TRUE(states.back().message.startsWith(QStringLiteral("Couldn't go live: ")));
  EXPECT_FALSE(states.back().message.contains(kSecretKey));
  EXPECT_FALSE(QFile::exists(nginx.recording(kSecretKey)));
}

TEST_F(StreamFailureTest, AnEmptyServerOrKeyGivesTheSetUpSentenceEvenAfterAnotherFailure) {
  struct Case {
    QString server, key;
  };
  for (const Case& c : {Case{QString(), kSecretKey}, Case{rtmpServer(), QString()}, Case{QString(), QString()}}) {
    states.clear();
    auto output = makeOutput();
    output->start({QStringLiteral("rtmp://127.0.0.1:%1/live").arg(NginxPeer::freePort()), kSecretKey,
                   QSize(640, 360), 30, 1080, 0});
    ASSERT_TRUE(waitFor(StreamState::Kind::failed, 10000));
    ASSERT_NE(states.back().message, kNoPlatform);

    output->start({c.server, c.key, QSize(640, 360), 30, 1080, 0});
    EXPECT_EQ(output->state(), StreamState::failed(kNoPlatform));
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.back() == StreamState::failed(kNoPlatform); }, 2000));
    // Straight from failed to failed: no connection was tried.
    EXPECT_NE(states[states.size() - 2], StreamState::connecting());
  }
}

TEST_F(StreamFailureTest, AddressesThatAreNotRtmpOpenNothing) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("stream.flv"));
  const QStringList servers{
      QStringLiteral("file://") + target,
      target,
      QStringLiteral("http://127.0.0.1:%1/live").arg(nginx.rtmpPort()),
      QStringLiteral("rtmp:/live"),
      QStringLiteral("rtmp://user:pass@127.0.0.1:%1/live").arg(nginx.rtmpPort()),
  };
  for (const QString& server : servers) {
    states.clear();
    auto output = makeOutput();
    output->start({server, QStringLiteral("key"), QSize(640, 360), 30, 1080, 0});
    EXPECT_EQ(output->state().kind, StreamState::Kind::failed) << server.toStdString();
    EXPECT_EQ(output->state().message, QStringLiteral("Couldn't go live: Only rtmp:// and rtmps:// server addresses "
                                                      "can be streamed to."));
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(target)) << server.toStdString();
    EXPECT_TRUE(QDir(nginx.recordDir()).isEmpty(QDir::Files));
    for (const auto& s : states) EXPECT_NE(s, StreamState::connecting()) << server.toStdString();
  }
}

TEST_F(StreamFailureTest, AServerKilledWhileLiveFailsTheStreamWithinTwoSeconds) {
  auto output = makeOutput();
  QElapsedTimer sinceKill;
  qint64 failedAfterMs = -1;
  output->setOnStateChange([&](StreamState state) {
    states.push_back(state);
    if (state.kind == StreamState::Kind::failed && failedAfterMs < 0) failedAfterMs = sinceKill.elapsed();
  });
  output->start({rtmpServer(), kSecretKey, QSize(640, 360), 30, 1080, 0});
  ASSERT_TRUE(waitFor(StreamState::Kind::live, 20000));
  StreamFeeder feeder(*output, QSize(640, 360), 30);
  QTest::qWait(1500);
  sinceKill.start();
  nginx.kill();
  ASSERT_TRUE(waitFor(StreamState::Kind::failed, 17000));
  std::printf("killed server: the stream failed %lld ms after the kill\n", static_cast<long long>(failedAfterMs));
  EXPECT_LE(failedAfterMs, 2000);
  EXPECT_TRUE(states.back().message.startsWith(QStringLiteral("The connection to the server was lost: ")))
      << states.back().message.toStdString();
  EXPECT_TRUE(states.back().connectionLost);
  EXPECT_FALSE(states.back().message.contains(kSecretKey));
  // Nothing more is taken once failed.
  const int64_t dropped = output->droppedCount();
  QTest::qWait(300);
  EXPECT_EQ(output->droppedCount(), dropped);
}

// Slow: the program's own 15 s write time-out runs out. The stall is real: the
// server stops reading, its socket stops acknowledging, and the socket buffers
// on this side still take several seconds of stream before a write blocks.
TEST_F(StreamFailureTest, AStalledServerFailsTheStreamFifteenSecondsAfterItStopsReading) {
  struct Case {
    const char* name;
    bool tls;
    int kbps;
  };
  // A low bit rate, where little arrives to tell a read from the kernel's own
  // widening of the window, and a high one over TLS.
  for (const Case& c : {Case{"rtmp at 300 kbit/s", false, 300}, Case{"rtmps at 6000 kbit/s", true, 6000}}) {
    SCOPED_TRACE(c.name);
    states.clear();
    auto output = makeOutput({.caFile = nginx.caFile()});
    QElapsedTimer sinceStall;
    qint64 failedAfterMs = -1;
    output->setOnStateChange([&](StreamState state) {
      states.push_back(state);
      if (state.kind == StreamState::Kind::failed && failedAfterMs < 0) failedAfterMs = sinceStall.elapsed();
    });
    output->start({c.tls ? rtmpsServer() : rtmpServer(), kSecretKey, QSize(1280, 720), 30, 1080, c.kbps});
    ASSERT_TRUE(waitFor(StreamState::Kind::live, 20000));
    StreamFeeder feeder(*output, QSize(1280, 720), 30);
    QTest::qWait(2000);
    ASSERT_EQ(output->state(), StreamState::live());
    sinceStall.start();
    nginx.pause();
    ASSERT_TRUE(waitFor(StreamState::Kind::failed, 40000));
    nginx.resume();
    std::printf("%s: the stream failed %lld ms after the server stopped\n", c.name,
                static_cast<long long>(failedAfterMs));
    EXPECT_EQ(states.back(), StreamState::lost(QStringLiteral(
                                 "The connection to the server was lost: The server stopped taking the stream.")));
    // Never before the time-out; a loaded machine may see it a few seconds late,
    // but well before a stall the program never noticed (the 40 s wait).
    EXPECT_GE(failedAfterMs, 14000);
    EXPECT_LE(failedAfterMs, 25000);
    feeder.halt();
    output->stop();
    ASSERT_TRUE(waitFor(StreamState::Kind::idle, 3000));
  }
}

// A starved machine: the first picture reaches the encoder, and its first packet
// the server, only after the whole write time-out. Nothing was left for the
// server to read meanwhile, so that is no stall.
TEST_F(StreamFailureTest, AStreamWhosePicturesComeLateIsNotTakenForAStalledServer) {
  auto output = makeOutput({.writeTimeout = std::chrono::milliseconds(2000)});
  output->start({rtmpServer(), QStringLiteral("late-key"), QSize(640, 360), 30, 1080, 0});
  ASSERT_TRUE(waitFor(StreamState::Kind::live, 20000));
  QTest::qWait(3000);
  {
    StreamFeeder feeder(*output, QSize(640, 360), 30);
    QTest::qWait(4000);
  }
  EXPECT_EQ(output->state(), StreamState::live()) << output->state().message.toStdString();
  output->stop();
  ASSERT_TRUE(waitFor(StreamState::Kind::idle, 5000));
  const QString file = nginx.recording(QStringLiteral("late-key"));
  ASSERT_TRUE(waitForSettledFile(file, 10000));
  // About four seconds of pictures arrived, not just the stream's header.
  EXPECT_GT(QFileInfo(file).size(), 100'000);
}

TEST_F(StreamFailureTest, StopDuringAStalledWriteReturnsAtOnceAndEndsIdle) {
  auto output = makeOutput();
  output->start({rtmpServer(), kSecretKey, QSize(1280, 720), 30, 1080, 20000});
  ASSERT_TRUE(waitFor(StreamState::Kind::live, 20000));
  {
    StreamFeeder feeder(*output, QSize(1280, 720), 30);
    QTest::qWait(1000);
    nginx.pause();
    QTest::qWait(6000);  // long enough for the socket to fill and a write to wait
  }
  // The event loop keeps turning while the stream is torn down.
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(20);
  QElapsedTimer sinceStop;
  sinceStop.start();
  output->stop();
  output->stop();  // a second stop while the first is under way does nothing
  // Idle comes through the event loop once the teardown is done.
  EXPECT_EQ(output->state(), StreamState::live());
  ASSERT_TRUE(waitFor(StreamState::Kind::idle, 3000));
  const qint64 idleAfterMs = sinceStop.elapsed();
  std::printf("stop on a stalled server: idle after %lld ms, %d event-loop ticks meanwhile\n",
              static_cast<long long>(idleAfterMs), ticks);
  EXPECT_LE(idleAfterMs, 2500);
  EXPECT_GE(ticks, int(idleAfterMs / 20) / 2);
  EXPECT_EQ(output->state(), StreamState::idle());
  EXPECT_EQ(std::count(states.begin(), states.end(), StreamState::idle()), 1);
  for (const auto& s : states) EXPECT_NE(s.kind, StreamState::Kind::failed);
  nginx.resume();
}

TEST_F(StreamFailureTest, RtmpsFailsWhenTheCertificateIsNotTrusted) {
  auto output = makeOutput();  // the system's authorities only: the test CA is unknown
  output->start({rtmpsServer(), kSecretKey, QSize(640, 360), 30, 1080, 0});
  ASSERT_TRUE(waitFor(StreamState::Kind::failed, 20000));
  EXPECT_TRUE(states.back().message.startsWith(QStringLiteral("Couldn't go live: ")));
  EXPECT_FALSE(QFile::exists(nginx.recording(kSecretKey)));
}

TEST_F(StreamFailureTest, StopWhileConnectingEndsIdleWithNoLateOutcome) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  auto output = makeOutput();
  output->start({QStringLiteral("rtmp://127.0.0.1:%1/live").arg(silent.serverPort()), kSecretKey, QSize(640, 360),
                 30, 1080, 0});
  // A second start while connecting changes nothing and reports nothing.
  output->start({rtmpServer(), kSecretKey, QSize(640, 360), 30, 1080, 0});
  QTest::qWait(300);
  output->stop();
  ASSERT_TRUE(waitFor(StreamState::Kind::idle, 2500));
  QTest::qWait(1500);
  EXPECT_EQ(states, (std::vector<StreamState>{StreamState::connecting(), StreamState::idle()}));
}

TEST_F(StreamFailureTest, StopWhileLiveEndsIdleAndTakesNothingMore) {
  auto output = makeOutput();
  output->start({rtmpServer(), QStringLiteral("stop-key"), QSize(640, 360), 30, 1080, 0});
  ASSERT_TRUE(waitFor(StreamState::Kind::live, 20000));
  output->stop();
  // From the stop on, nothing is taken, even before idle is reported.
  auto frame = PixelBuffer::make(640, 360);
  for (int i = 0; i < 10; ++i) output->pushFrame(frame, int64_t(i) * 40'000'000);
  EXPECT_EQ(output->droppedCount(), 0);
  EXPECT_EQ(frame.useCount(), 1);  // no queue kept a handle
  ASSERT_TRUE(waitFor(StreamState::Kind::idle, 2500));
  EXPECT_EQ(output->state(), StreamState::idle());
  EXPECT_EQ(states, (std::vector<StreamState>{StreamState::connecting(), StreamState::live(), StreamState::idle()}));

  // A start after a stop makes a new connection.
  output->start({rtmpServer(), QStringLiteral("stop-key-2"), QSize(640, 360), 30, 1080, 0});
  ASSERT_TRUE(waitFor(StreamState::Kind::live, 20000));
  output->stop();
}

TEST_F(StreamFailureTest, TheStreamKeyNeverReachesTheLog) {
  LogCapture log;
  {
    auto output = makeOutput({.caFile = nginx.caFile()});
    output->start({rtmpsServer(), kSecretKey, QSize(640, 360), 30, 1080, 0});
    ASSERT_TRUE(waitFor(StreamState::Kind::live, 20000));
    {
      StreamFeeder feeder(*output, QSize(640, 360), 30);
      QTest::qWait(1000);
    }
    output->stop();
    ASSERT_TRUE(waitFor(StreamState::Kind::idle, 5000));
    // And a refused publish, whose server messages name the stream.
    output->start({rtmpServer(QStringLiteral("closed")), kSecretKey, QSize(640, 360), 30, 1080, 0});
    ASSERT_TRUE(waitFor(StreamState::Kind::failed, 20000));
  }
  const QString text = log.text();
  EXPECT_GT(text.size(), 200);  // the debug log did run
  EXPECT_TRUE(text.contains(QStringLiteral("[redacted]")));  // and the key was in it
  EXPECT_FALSE(text.contains(kSecretKey));
  EXPECT_FALSE(text.contains(QString::fromLatin1(QUrl::toPercentEncoding(kSecretKey))));
  for (const auto& s : states) EXPECT_FALSE(s.message.contains(kSecretKey));
}
