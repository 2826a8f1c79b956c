// Poster frames: their keys in tenths, upright frames within 640 × 640 from a
// rotated movie over http, no frame from a sound-only file, the byte cap with
// the least recently used going first, and nothing kept from a failed or
// cancelled extraction.

#include "MediaFixtures.h"

#include "media/PosterFrames.h"
#include "support/FakeHttpServer.h"
#include "support/MediaWebServer.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

using namespace std::chrono_literals;

// The mean difference of two pictures of one size, over every channel.
double meanDifference(const QImage& a, const QImage& b) {
  // Both pictures go to one 32-bit format first, so their channels compare alike however they were
  // stored. The loops take their bounds from a, so the caller must have checked that b has the
  // same size and that neither is empty: an empty a would end in 0 / 0.
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  // Each pixel counts three channels: two 1 × 1 pictures that differ by 30 in red alone give 30 /
  // 3 = 10. Equal pictures give 0, black against white gives 255.
  return sum / (3.0 * x.width() * x.height());
}

QImage requested(PosterFrames& frames, const QString& address, double time) {
  // The optional keeps "no answer yet" apart from "answered with a null image", which is what a
  // failed extraction hands over.
  std::optional<QImage> got;
  // The handle has to live until the answer is in, because letting it go cancels the request.
  auto handle = frames.request(address, time, [&](const QImage& image) { got = image; });
  EXPECT_TRUE(test::pollUntil([&] { return got.has_value(); }, 60s));
  return got.value_or(QImage());
}

TEST(PosterFrames, KeysCountTenthsTruncatedTowardZero) {
  const QString url = QStringLiteral("https://cdn.example/v.mp4");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Tenths are cut, not rounded: 1.39 gives 13, and -0.05 gives 0 where rounding down would give
  // -1. 12 + posterFrameLead gives 123, so the lead is about 0.3 or more and 1.9 with it would be
  // 22 on paper; the expected 21 holds because the binary sum lies just under 2.2 and the key cuts
  // what is stored.
  const std::pair<double, const char*> cases[] = {
      {1.31, "13"}, {1.39, "13"}, {-5 + posterFrameLead, "-47"}, {1.9 + posterFrameLead, "21"},
      {12 + posterFrameLead, "123"}, {0, "0"}, {-0.05, "0"},
  };
  for (const auto& [time, tenths] : cases) {
    SCOPED_TRACE(time);
    EXPECT_EQ(posterFrameKey(url, time), url + u'#' + QLatin1String(tenths));
  }
  // 1e300 is finite, but its tenths fit no built-in integer type, so it gets no key, just like
  // infinity and not-a-number.
  for (double bad : {nan, std::numeric_limits<double>::infinity(), 1e300, -1e300}) EXPECT_EQ(posterFrameKey(url, bad), std::nullopt);
  // 256 shifted by 20 is 256 × 1,048,576 = 268,435,456 bytes, the number the cache test below
  // divides by.
  EXPECT_EQ(PosterFrames::Limits{}.bytes, std::size_t(256) << 20);
}

// The server and the movies are made once before the first test of the suite and deleted after the
// last. The static set-up keeps its outcome in ready, and SetUp fails each test when something
// went wrong. Each test makes its own PosterFrames, so its counts start from 0.
class PosterFramesServed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new test::MediaWebServer;
    folder = new test::MediaFolder;
    // plain.mp4 is stored as 1920 × 1080. turned.mp4 copies its stream unchanged and adds only the
    // rotation note, so whoever reads it must do the turning.
    const QString plain = folder->path(QStringLiteral("plain.mp4"));
    // The chain stops at the first step that fails. Its order matters: turned.mp4 is copied from
    // plain.mp4, and a file can be added to the server only once it has been written.
    ready = server->start() &&
            test::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=3", "-c:v", "libx264",
                             "-preset", "ultrafast", "-pix_fmt", "yuv420p", plain}) &&
            test::runFfmpeg({"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90",
                             folder->path(QStringLiteral("turned.mp4"))}) &&
            test::runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "aac",
                             folder->path(QStringLiteral("sound.m4a"))}) &&
            server->add(folder->path(QStringLiteral("turned.mp4")), QStringLiteral("turned.mp4")) &&
            server->add(folder->path(QStringLiteral("sound.m4a")), QStringLiteral("sound.mp4"));
  }
  static void TearDownTestSuite() {
    delete server;
    delete folder;
  }
  void SetUp() override { ASSERT_TRUE(ready) << server->error().toStdString(); }

  static inline test::MediaWebServer* server = nullptr;
  static inline test::MediaFolder* folder = nullptr;
  static inline bool ready = false;
};

TEST_F(PosterFramesServed, ARotatedMovieOverHttpGivesAnUprightFrameWithin640) {
  PosterFrames frames;
  const QImage frame = requested(frames, server->http("turned.mp4"), 1.3);
  ASSERT_FALSE(frame.isNull());
  // Upright, 1920 × 1080 becomes 1080 × 1920; the longer side comes down to 640, a third, and the
  // shorter one to 360.
  EXPECT_EQ(frame.size(), QSize(360, 640));
  // The same moment as ffmpeg's own command line shows it (turned upright, scaled alike).
  const QString reference = folder->path(QStringLiteral("reference.png"));
  ASSERT_TRUE(test::runFfmpeg({"-ss", "1.3", "-i", folder->path(QStringLiteral("turned.mp4")), "-frames:v", "1", "-vf",
                               "scale=360:640", reference}));
  const QImage expected(reference);
  ASSERT_EQ(expected.size(), frame.size());
  // Two ways of scaling don't agree on each pixel, so a mean difference below 12 of 255 passes.
  // The half-turned picture must differ by more than 30, which shows that this bound can tell
  // right from wrong.
  EXPECT_LT(meanDifference(frame, expected), 12.0);
  // Turned the wrong way the bars would not line up.
  const QImage sideways = expected.transformed(QTransform().rotate(180));
  EXPECT_GT(meanDifference(frame, sideways), 30.0);
  EXPECT_EQ(frames.cachedCount(), 1);
  EXPECT_TRUE(frames.cached(server->http("turned.mp4"), 1.39).has_value()) << "the same tenth";
}

TEST_F(PosterFramesServed, NoFrameFromSoundNothingKeptOfFailuresAndCancelledAsksAreDropped) {
  PosterFrames frames;
  // sound.mp4 is served but has no picture stream, and missing.mp4 isn't served at all; both must
  // answer with a null image.
  for (const QString& address : {server->http("sound.mp4"), server->http("missing.mp4")}) {
    SCOPED_TRACE(address.toStdString());
    EXPECT_TRUE(requested(frames, address, 0.3).isNull());
  }
  // missing.mp4 has failed once in the loop already. Asking again raises the extractions from 2 to
  // 3, where a kept failure would have left them at 2.
  EXPECT_TRUE(requested(frames, server->http("missing.mp4"), 0.3).isNull());
  EXPECT_EQ(frames.extractedCount(), 3) << "a failure is tried again";
  EXPECT_EQ(frames.cachedCount(), 0);
  bool placeholder = false;
  // Infinity has no key, so the callback runs inside request itself and placeholder can be checked
  // on the next line without a wait. It starts no extraction: the count of 4 further down is the
  // three before plus the stalled one.
  auto none = frames.request(server->http("turned.mp4"), std::numeric_limits<double>::infinity(),
                             [&](const QImage& image) { placeholder = image.isNull(); });
  EXPECT_TRUE(placeholder) << "a time without tenths gives no frame at once";

  test::FakeHttpServer stalled;
  stalled.handler = [](const test::RecordedRequest&) {
    test::FakeReply r;
    r.body = QByteArray(64, '\0');
    r.ending = test::FakeReply::Ending::Stall;
    return r;
  };
  bool answered = false;
  auto handle = frames.request(stalled.url(QStringLiteral("/slow.mp4")), 0.3, [&](const QImage&) { answered = true; });
  // Once the server has seen the request, the extraction is known to be under way. Letting the
  // handle go earlier could drop the ask before it began, which is a different case.
  ASSERT_TRUE(test::pollUntil([&] { return !stalled.requests.empty(); }));
  handle.reset();  // the poster went away
  EXPECT_TRUE(test::pollUntil([&] { return frames.extractedCount() == 4; }, 10s)) << "the read was given up";
  // An answer already queued would be delivered here, so answered is checked only after the events
  // were handled.
  QCoreApplication::processEvents();
  EXPECT_FALSE(answered);
  EXPECT_EQ(frames.cachedCount(), 0);
}

TEST(PosterFramesCache, AThousandFramesStayUnderTheCapTheLeastRecentlyUsedGoingFirst) {
  test::MediaFolder folder;
  const QString movie = folder.path(QStringLiteral("long.mp4"));
  // A key frame interval of 1 lets each time be reached without decoding the pictures before it.
  // 100 seconds at 10 a second give the 1000 pictures asked for below.
  ASSERT_TRUE(test::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=10:duration=100", "-c:v", "libx264",
                               "-preset", "ultrafast", "-g", "1", "-pix_fmt", "yuv420p", movie}));
  PosterFrames frames;
  // 640 × 360 × 4 = 921,600 bytes. 268,435,456 / 921,600 is about 291.3, so 291 whole frames fit
  // under the cap.
  const std::size_t frameBytes = 640 * 360 * 4;
  int answered = 0;
  // The handles are kept to the end, because a dropped one would cancel its request and the
  // answers would never reach 1000.
  std::vector<std::shared_ptr<void>> handles;
  // Adding 0.05 aims at the middle of each tenth, so a small binary error can't push a time into
  // its neighbour: i = 7 asks for 0.75 and gets tenths 7. All thousand keys differ.
  for (int i = 0; i < 1000; ++i)
    handles.push_back(frames.request(movie, i / 10.0 + 0.05, [&](const QImage& image) {
      answered += !image.isNull();
      EXPECT_LE(frames.cachedBytes(), PosterFrames::Limits{}.bytes);
    }));
  ASSERT_TRUE(test::pollUntil([&] { return answered == 1000; }, 120s * test::slowdown)) << answered;
  EXPECT_LE(frames.cachedBytes(), PosterFrames::Limits{}.bytes);
  EXPECT_EQ(std::size_t(frames.cachedCount()), PosterFrames::Limits{}.bytes / frameBytes);
  // A frame asked for again counts as used: it stays while older ones go.
  ASSERT_TRUE(frames.cached(movie, 99.95).has_value());
  // The first frame asked for is among the 1000 - 291 = 709 that had to go.
  EXPECT_FALSE(frames.cached(movie, 0.05).has_value());
}

}  // namespace
}  // namespace qv
