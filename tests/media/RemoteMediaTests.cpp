// Remote movies through the one guarded opener, against a real nginx on
// 127.0.0.1 (http, https with a test CA, https with a certificate nobody
// trusts): what opens, what is refused before anything is decoded, and that a
// stalled server gives up on time or on cancellation.

#include "MediaFixtures.h"

#include "media/RemoteMedia.h"
#include "media/VideoFileReader.h"
#include "support/FakeHttpServer.h"
#include "support/MediaWebServer.h"
#include "support/TestSupport.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::MediaWebServer;

// One web server is started for the suite and given small movies, a playlist, a concat list and
// plain garbage, and the tests ask openRemoteInput for them. Success is a RemoteInput that is
// moved on into a VideoFileReader; a refusal is an empty one, with its reason in error. When a
// step of the set-up fails, ready stays false and SetUp fails each test. The last test mainly uses
// a stalling fake instead, and runs the opener on a worker because the fake answers on the test
// thread's events.
class RemoteMediaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new MediaWebServer;
    folder = new test::MediaFolder;
    ready = server->start();
    // Nothing further can work without the server: files are added to it, and the playlist text
    // below contains its address.
    if (!ready) return;
    const QString clip = folder->path(QStringLiteral("clip.mp4"));
    // Files are encoded before they are added, and the chain stops at the first failure. The mp4
    // and the webm are meant to open; the transport stream holds a real movie too, but in a
    // container that is meant to be refused.
    ready = test::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=10:duration=2", "-c:v", "libx264",
                             "-pix_fmt", "yuv420p", clip}) &&
            test::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=1", "-c:v", "libvpx-vp9",
                             "-b:v", "100k", folder->path(QStringLiteral("clip.webm"))}) &&
            test::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=1", "-c:v", "mpeg2video",
                             "-f", "mpegts", folder->path(QStringLiteral("clip.ts"))}) &&
            server->add(clip, QStringLiteral("clip.mp4")) &&
            server->add(folder->path(QStringLiteral("clip.webm")), QStringLiteral("clip.webm")) &&
            server->add(folder->path(QStringLiteral("clip.ts")), QStringLiteral("segment.ts")) &&
            // A playlist whose segment is the server's own, and a concat list
            // that names a file on this computer.
            server->addBytes("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.0,\n" + server->http("segment.ts").toUtf8() +
                                 "\n#EXTINF:1.0,\nfile:///etc/hostname\n#EXT-X-ENDLIST\n",
                             QStringLiteral("list.m3u8")) &&
            server->addBytes("ffconcat version 1.0\nfile '" + clip.toUtf8() + "'\n", QStringLiteral("list.ffconcat")) &&
            server->addBytes(QByteArray(4096, '\x5a'), QStringLiteral("garbage.mp4"));
  }
  static void TearDownTestSuite() {
    delete server;
    delete folder;
  }
  void SetUp() override { ASSERT_TRUE(ready) << server->error().toStdString(); }

  // By default the options name no test CA, and the cancel flag is a new one that nobody sets, so
  // such a call ends only by its own result.
  static RemoteInput open(const QString& url, QString* error = nullptr, RemoteMediaOptions options = {}) {
    return openRemoteInput(QUrl(url), makeCancelFlag(), error, options);
  }

  static inline MediaWebServer* server = nullptr;
  static inline test::MediaFolder* folder = nullptr;
  static inline bool ready = false;
};

TEST_F(RemoteMediaTest, MoviesOverHttpAndVerifiedHttpsOpenAndDecode) {
  RemoteMediaOptions trusted;
  trusted.caFile = server->caFile();
  for (const QString& url : {server->http("clip.mp4"), server->https("clip.mp4"), server->http("clip.webm")}) {
    SCOPED_TRACE(url.toStdString());
    QString error;
    RemoteInput input = open(url, &error, trusted);
    ASSERT_TRUE(input) << error.toStdString();
    VideoFileReader reader;
    // The input is moved into the reader, so it must not be used after this line.
    ASSERT_TRUE(reader.open(std::move(input)));
    // Opening shows only that the header could be read. A decoded picture shows that the data
    // behind it arrives as well.
    const auto frame = reader.next();
    ASSERT_TRUE(frame.has_value());
    EXPECT_GT(frame->bgra.width(), 0);
  }
}

TEST_F(RemoteMediaTest, WhatIsNotAPlainMovieOverTheWebIsRefused) {
  struct Case {
    const char* what;
    QString url;
  };
  RemoteMediaOptions trusted;
  trusted.caFile = server->caFile();
  // The first four addresses have no web scheme or no host. The bare path and the last case lead
  // to the same playable clip.mp4, so it is the way to it that is refused, not its content.
  // garbage.mp4 has the right name and no movie inside.
  const Case cases[] = {
      {"a local file", QStringLiteral("file:///etc/hostname")},
      {"a bare path", folder->path(QStringLiteral("clip.mp4"))},
      {"another scheme", QStringLiteral("ftp://127.0.0.1/clip.mp4")},
      {"no host", QStringLiteral("http:///clip.mp4")},
      {"a playlist", server->http("list.m3u8")},
      {"a concat list", server->http("list.ffconcat")},
      {"a container outside the two", server->http("segment.ts")},
      {"garbage", server->http("garbage.mp4")},
      {"a missing file", server->http("missing.mp4")},
      {"a certificate nobody vouches for", server->httpsUntrusted("clip.mp4")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString error;
    EXPECT_FALSE(open(c.url, &error, trusted));
    // error is new for each case, so a text found in it comes from this refusal and not from an
    // earlier one.
    EXPECT_FALSE(error.isEmpty());
    // The playlist was refused before its segment was fetched.
    if (c.url.endsWith(QLatin1String(".m3u8")))
      EXPECT_TRUE(server->requestLines().filter(QStringLiteral("segment.ts")).isEmpty());
  }
  // Without the test CA, this computer's CAs don't vouch for the test server.
  EXPECT_FALSE(open(server->https("clip.mp4")));
}

TEST_F(RemoteMediaTest, AStalledServerIsGivenUpOnTimeAndOnCancellation) {
  test::FakeHttpServer stalled;
  // Headers and 64 bytes arrive and then nothing more, so the opener is caught while reading and
  // not while connecting.
  stalled.handler = [](const test::RecordedRequest&) {
    test::FakeReply r;
    r.body = QByteArray(64, '\0');
    r.headers = {{"Content-Type", "video/mp4"}};
    r.ending = test::FakeReply::Ending::Stall;
    return r;
  };
  const QUrl url(stalled.url(QStringLiteral("/movie.mp4")));
  // Runs one open on a worker thread and returns how long it took. The copy of cancel shares its
  // flag with the caller's, which is how the canceller below reaches an open already under way.
  const auto runOff = [&](RemoteMediaOptions options, CancelFlag cancel) {
    std::atomic<bool> finished = false;
    // It starts as true, the wrong answer, so only a refusal stored by the worker can make the
    // check below pass.
    std::atomic<bool> opened = true;
    std::thread worker([&] {
      opened = bool(openRemoteInput(url, cancel, nullptr, options));
      // finished is set last, so once it reads true the result is already in opened.
      finished = true;
    });
    QElapsedTimer timer;
    timer.start();
    // The fake answers on this thread's events.
    test::pollUntil([&] { return finished.load(); }, 20s);
    const auto took = std::chrono::milliseconds(timer.elapsed());
    // The join comes only after the events were handled. Joining first would block the thread on
    // which the fake has to answer the worker.
    worker.join();
    EXPECT_FALSE(opened.load());
    return took;
  };
  RemoteMediaOptions quick;
  quick.ioTimeout = 300ms;
  EXPECT_LT(runOff(quick, makeCancelFlag()), 5s * test::slowdown);

  RemoteMediaOptions patient;
  // With a timeout of 60 seconds, a return within 5 can't come from the timeout. It has to come
  // from the flag, which is set after 300 ms.
  patient.ioTimeout = 60s;
  auto cancel = makeCancelFlag();
  std::thread canceller([cancel] {
    std::this_thread::sleep_for(300ms);
    cancel->store(true);
  });
  EXPECT_LT(runOff(patient, cancel), 5s * test::slowdown);
  canceller.join();

  auto already = makeCancelFlag();
  // The address is one that opens without a CA in the first test, so a refusal here comes from the
  // flag that was set before the call.
  already->store(true);
  EXPECT_FALSE(openRemoteInput(QUrl(server->http("clip.mp4")), already));
}

}  // namespace
}  // namespace qv
