// The poster offscreen against a real nginx: a picture when it loads, else the
// movie's frame (skeleton while it comes), else the placeholder; a new start
// alone keeps the frame, a new movie takes a new one.

#include "MediaFixtures.h"

#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYPoster.h"
#include "support/FakeHttpServer.h"
#include "support/MediaWebServer.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Shows = RYPoster::Shows;

// Suite fixture that makes a handful of media files once, with Qt and ffmpeg, and serves them all
// from one web server shared by the tests. Each test builds its own posters through poster(),
// reads shows() straight after setSource for the first state, then polls until the loading has
// settled. Because the server and folder are static, a file added by one test stays served for the
// rest of the suite.
class PosterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new test::MediaWebServer;
    folder = new test::MediaFolder;
    const QString plain = folder->path(QStringLiteral("plain.mp4"));
    QImage red(64, 36, QImage::Format_RGB32);
    red.fill(QColor(220, 30, 30));
    // The chain stops at the first step that fails and leaves ready false, which SetUp then
    // reports for each test. Order matters: turned.mp4 is copied from plain.mp4 without encoding
    // again, so its stored pixels stay 320 by 180 and only the rotation tag differs. The sound
    // file is served under an .mp4 name, and garbage.png is 2048 equal bytes that are no picture
    // at all.
    ready = server->start() && red.save(folder->path(QStringLiteral("red.png"))) &&
            red.save(folder->path(QStringLiteral("red.jpg"))) &&
            test::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=10:duration=2", "-c:v", "libx264",
                             "-pix_fmt", "yuv420p", plain}) &&
            test::runFfmpeg({"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90",
                             folder->path(QStringLiteral("turned.mp4"))}) &&
            test::runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "aac",
                             folder->path(QStringLiteral("sound.m4a"))}) &&
            server->add(plain, QStringLiteral("plain.mp4")) &&
            server->add(folder->path(QStringLiteral("turned.mp4")), QStringLiteral("turned.mp4")) &&
            server->add(folder->path(QStringLiteral("sound.m4a")), QStringLiteral("sound.mp4")) &&
            server->add(folder->path(QStringLiteral("red.png")), QStringLiteral("red.png")) &&
            server->add(folder->path(QStringLiteral("red.jpg")), QStringLiteral("red.jpg")) &&
            server->addBytes(QByteArray(2048, '\x33'), QStringLiteral("garbage.png"));
  }
  static void TearDownTestSuite() {
    delete server;
    delete folder;
  }
  void SetUp() override { ASSERT_TRUE(ready) << server->error().toStdString(); }

  // Sets the source before showing and returns without polling, so the caller can still check the
  // state a poster starts in. A missing image is passed on as nullopt rather than as an empty URL.
  std::unique_ptr<RYPoster> poster(std::optional<QString> image, std::optional<QString> video, double start = 0) {
    auto p = std::make_unique<RYPoster>(RYPalette::posterBackground, QStringLiteral("No preview yet"), false);
    p->resize(320, 180);
    p->setSource(image ? std::optional<QUrl>(QUrl(*image)) : std::nullopt, video, start);
    p->show();
    return p;
  }

  static inline test::MediaWebServer* server = nullptr;
  static inline test::MediaFolder* folder = nullptr;
  static inline bool ready = false;
};

TEST_F(PosterTest, APictureThenAFrameThenThePlaceholder) {
  struct Case {
    const char* what;
    std::optional<QString> image;
    std::optional<QString> video;
    Shows first;
    Shows last;
  };
  // `first` is what shows right after building, `last` what it settles on. With neither address
  // there is nothing to wait for, so that row expects the placeholder from the start and no
  // skeleton.
  const Case cases[] = {
      {"a PNG", server->http("red.png"), {}, Shows::skeleton, Shows::picture},
      {"a JPEG", server->http("red.jpg"), {}, Shows::skeleton, Shows::picture},
      {"a missing picture and a movie", server->http("missing.png"), server->http("plain.mp4"), Shows::skeleton, Shows::frame},
      {"garbage and nothing else", server->http("garbage.png"), {}, Shows::skeleton, Shows::placeholder},
      {"sound only", {}, server->http("sound.mp4"), Shows::skeleton, Shows::placeholder},
      {"nothing", {}, {}, Shows::placeholder, Shows::placeholder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = poster(c.image, c.video);
    EXPECT_EQ(p->shows(), c.first);
    EXPECT_TRUE(test::pollUntil([&] { return p->shows() == c.last; }, 30s)) << int(p->shows());
    if (c.last == Shows::picture) EXPECT_EQ(p->shownImage().pixelColor(10, 10).red(), 220);
  }
}

TEST_F(PosterTest, ARotatedMovieGivesAnUprightFrameAndOnlyANewMovieTakesANewOne) {
  auto p = poster({}, server->http("turned.mp4"), 0.5);
  ASSERT_TRUE(test::pollUntil([&] { return p->shows() == Shows::frame; }, 30s));
  // The stored 320 by 180 picture turned by 90 degrees is 180 wide and 320 high.
  EXPECT_EQ(p->shownImage().size(), QSize(180, 320));
  const QImage first = p->shownImage();
  p->setSource({}, server->http("turned.mp4"), 1.5);
  // Read without polling: the frame may not give way to the skeleton even for a moment. The test
  // pattern moves, so a frame taken at 1.5 s would differ from the one taken at 0.5 s and fail the
  // comparison below.
  EXPECT_EQ(p->shows(), Shows::frame);
  EXPECT_EQ(p->shownImage(), first) << "a new start alone keeps the frame";
  p->setSource({}, server->http("plain.mp4"), 1.5);
  EXPECT_EQ(p->shows(), Shows::skeleton);
  ASSERT_TRUE(test::pollUntil([&] { return p->shows() == Shows::frame; }, 30s));
  EXPECT_EQ(p->shownImage().size(), QSize(320, 180));
  // The movie changes again, so a new frame is due, but NaN names no time to take it at and the
  // poster must end on the placeholder.
  p->setSource({}, server->http("turned.mp4"), std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(test::pollUntil([&] { return p->shows() == Shows::placeholder; }, 5s));
}

TEST_F(PosterTest, PicturesComeWithoutCredentialsAndNoneOverTwentyMiB) {
  // A picture just over the limit is not taken, however it would decode.
  QImage big(2700, 2700, QImage::Format_RGB32);
  big.fill(QColor(220, 30, 30));
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    big.save(&buffer, "BMP");
  }
  // BMP does not compress, so even one flat colour stays large: at three bytes a pixel 2700 x 2700
  // gives 21,870,000 bytes, against a limit of 20 << 20 = 20,971,520. Without this check a smaller
  // file could make the test meaningless.
  ASSERT_GT(bytes.size(), 20 << 20);
  ASSERT_TRUE(server->addBytes(bytes, QStringLiteral("big.bmp")));
  // No movie is given, so a refused picture can only lead to the placeholder.
  auto p = poster(server->http("big.bmp"), {});
  EXPECT_TRUE(test::pollUntil([&] { return p->shows() == Shows::placeholder; }, 30s));

  test::FakeHttpServer site;
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
  }
  // This server records requests, which the header checks below need. It answers 200 whatever the
  // headers are, so a poster that sent credentials would still show its picture and be caught only
  // by those checks.
  site.handler = [&](const test::RecordedRequest&) { return test::FakeReply{200, png, {{"Content-Type", "image/png"}}}; };
  auto q = poster(site.url(QStringLiteral("/thumb.png")), {});
  ASSERT_TRUE(test::pollUntil([&] { return q->shows() == Shows::picture; }, 30s));
  ASSERT_EQ(site.requests.size(), 1u);
  EXPECT_FALSE(site.requests[0].hasHeader("authorization"));
  EXPECT_FALSE(site.requests[0].hasHeader("cookie"));
}

}  // namespace
}  // namespace qv
