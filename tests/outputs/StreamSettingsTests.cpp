#include "media/FfmpegLog.h"
#include "outputs/StreamSettings.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(StreamSettings, StreamedSizeScalesDownToTheShortSideAndStaysEven) {
  struct Case {
    QSize canvas;
    double shortSide;
    QSize streamed;
  };
  const Case cases[] = {
      {{3840, 2160}, 1080, {1920, 1080}},
      {{1080, 1920}, 720, {720, 1280}},   // portrait
      {{1280, 720}, 1080, {1280, 720}},   // never scaled up
      {{1366, 768}, 720, {1280, 720}},    // 1280.6 would be odd: 1280
      {{1921, 1081}, 1080, {1920, 1080}},  // 1919.2 × 1080
      {{641, 361}, 1080, {642, 362}},     // odd canvas, unscaled
      {{1, 1}, 1080, {2, 2}},
      {{0, 0}, 1080, {2, 2}},
      {{1920, 1080}, 0, {1920, 1080}},    // no short side: as it is
  };
  for (const auto& c : cases) {
    const QSize s = streamVideoSize(c.canvas, c.shortSide);
    EXPECT_EQ(s, c.streamed) << c.canvas.width() << "x" << c.canvas.height();
    EXPECT_EQ(s.width() % 2, 0);
    EXPECT_EQ(s.height() % 2, 0);
  }
}

TEST(StreamSettings, BitRateIsTheChosenOneOrTheDefaultForTheSize) {
  EXPECT_EQ(streamBitRate(0, {1920, 1080}), 6'000'000);
  EXPECT_EQ(streamBitRate(0, {1280, 720}), 3'500'000);
  EXPECT_EQ(streamBitRate(-5, {3840, 2160}), 6'000'000);
  EXPECT_EQ(streamBitRate(4500, {1280, 720}), 4'500'000);
  EXPECT_EQ(streamBitRate(4500, {1920, 1080}), 4'500'000);
}

TEST(StreamSettings, FrameRateZeroStillGivesAValidTimeBaseAndOneSecondSpacing) {
  EXPECT_EQ(encoderFrameRate(0), 1);
  EXPECT_EQ(encoderFrameRate(-30), 1);
  EXPECT_EQ(encoderFrameRate(30), 30);
  EXPECT_EQ(minFrameIntervalNanos(0), 1'000'000'000);
  EXPECT_EQ(minFrameIntervalNanos(30), 33'333'333);
}

namespace {
// Frames at `step` from t = 0 for one second; how many pass at `fps`.
int passedInOneSecond(int fps, double stepSeconds, double jitterSeconds = 0) {
  std::optional<int64_t> slot;
  int passed = 0;
  for (int i = 0; double(i) * stepSeconds < 1.0 - 1e-9; ++i) {
    const double jitter = (i % 3 == 1) ? jitterSeconds : 0;
    const auto t = int64_t((double(i) * stepSeconds + jitter) * 1e9);
    if (auto next = pacedFrameSlot(slot, t, minFrameIntervalNanos(fps))) {
      slot = next;
      ++passed;
    }
  }
  return passed;
}
}  // namespace

TEST(StreamSettings, PacingPassesAtMostOneFramePerInterval) {
  EXPECT_EQ(passedInOneSecond(30, 1.0 / 60), 30);  // every second frame
  EXPECT_EQ(passedInOneSecond(30, 1.0 / 30), 30);  // all of them
  EXPECT_EQ(passedInOneSecond(30, 1.0 / 120), 30);
  EXPECT_EQ(passedInOneSecond(60, 1.0 / 60), 60);
  EXPECT_EQ(passedInOneSecond(0, 1.0 / 30), 1);
  // A frame 6 ms late doesn't cost the next slot.
  EXPECT_EQ(passedInOneSecond(30, 1.0 / 60, 0.006), 30);
}

TEST(StreamSettings, PacingDropsFramesEarlierThanTheLastOne) {
  const int64_t interval = minFrameIntervalNanos(30);
  const auto first = pacedFrameSlot(std::nullopt, 1'000'000'000, interval);
  ASSERT_TRUE(first);
  EXPECT_FALSE(pacedFrameSlot(first, 900'000'000, interval));
  EXPECT_FALSE(pacedFrameSlot(first, 1'000'000'000 + interval - 4'000'000, interval));
  EXPECT_TRUE(pacedFrameSlot(first, 1'000'000'000 + interval - 2'000'000, interval));
  // After a pause the slot restarts at the frame's own time.
  EXPECT_EQ(pacedFrameSlot(first, 5'000'000'000, interval), 5'000'000'000);
}

TEST(StreamSettings, OnlyRtmpAndRtmpsAddressesArePublishable) {
  struct Case {
    const char* url;
    bool publishable;
  };
  const Case cases[] = {
      {"rtmp://a.rtmp.youtube.com/live2", true},
      {"rtmps://live-api-s.facebook.com:443/rtmp", true},
      {"RTMP://127.0.0.1:1935/live", true},
      {"file:///tmp/out.flv", false},
      {"/tmp/out.flv", false},
      {"http://127.0.0.1/live", false},
      {"srt://127.0.0.1:9000", false},
      {"rtmp:/live", false},
      {"rtmp://", false},
      {"rtmp://user:secret@host/live", false},
      {"", false},
      {"live", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isPublishableStreamURL(QString::fromUtf8(c.url)), c.publishable) << c.url;
}

TEST(FfmpegLogRedaction, RegisteredSecretsAndTheirEncodedFormsAreReplacedWhileRegistered) {
  const QString secret = QStringLiteral("ab c/d?key");
  {
    FfmpegLog::SecretGuard guard(secret);
    EXPECT_EQ(FfmpegLog::redact(QStringLiteral("play ab c/d?key now")), QStringLiteral("play [redacted] now"));
    EXPECT_EQ(FfmpegLog::redact(QStringLiteral("url=ab%20c%2Fd%3Fkey")), QStringLiteral("url=[redacted]"));
    {
      FfmpegLog::SecretGuard same(secret);  // a second stream with the same key
    }
    EXPECT_EQ(FfmpegLog::redact(secret), QStringLiteral("[redacted]"));
  }
  EXPECT_EQ(FfmpegLog::redact(secret), secret);
}
