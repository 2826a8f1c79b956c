// Publishing to a real nginx-rtmp and reading what arrived with ffprobe.
#include "StreamFixture.h"
#include "StreamProbe.h"

#include <QThread>

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

struct Published {
  std::vector<ProbedStream> streams;
  std::vector<ProbedPacket> videoPackets;
  std::vector<ProbedPacket> audioPackets;
  int64_t dropped = 0;  // displaced from the output's full queues
};

const ProbedStream* find(const std::vector<ProbedStream>& streams, const char* type) {
  for (const auto& s : streams)
    if (s.codecType == QLatin1String(type)) return &s;
  return nullptr;
}

}  // namespace

class StreamPublishTest : public StreamFixture {
 protected:
  // Publishes for `seconds` with frames pushed at `pushRate`, then stops.
  Published publish(const StreamRequest& request, double seconds, double pushRate,
                    std::optional<QSize> switchTo = std::nullopt) {
    auto output = makeOutput({.caFile = nginx.caFile()});
    output->start(request);
    EXPECT_TRUE(waitFor(StreamState::Kind::live, 20000)) << (states.empty() ? "" : states.back().message.toStdString());
    {
      StreamFeeder feeder(*output, request.canvasSize, pushRate);
      if (switchTo) {
        QTest::qWait(int(seconds * 500));
        feeder.switchCanvas(*switchTo);
        QTest::qWait(int(seconds * 500));
      } else {
        QTest::qWait(int(seconds * 1000));
      }
    }
    EXPECT_EQ(output->state(), StreamState::live());
    const int64_t dropped = output->droppedCount();
    output->stop();
    EXPECT_TRUE(waitFor(StreamState::Kind::idle, 5000));
    const QString file = nginx.recording(request.streamKey);
    EXPECT_TRUE(waitForSettledFile(file, 10000)) << file.toStdString();
    return {probeStreams(file), probeVideoPackets(file), probeAudioPackets(file), dropped};
  }
};

TEST_F(StreamPublishTest, TenSecondsArriveAsH264HighAndAacAtTheAskedSizeRateAndBitRate) {
  StreamRequest request{rtmpServer(), QStringLiteral("ten-second-key"), QSize(1280, 720), 30, 1080, 2500};
  // The render tick runs at 60 fps; the stream takes every second frame.
  const auto result = publish(request, 10, 60);

  const auto* video = find(result.streams, "video");
  const auto* audio = find(result.streams, "audio");
  ASSERT_NE(video, nullptr);
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(video->codecName, "h264");
  EXPECT_EQ(video->profile, "High");
  EXPECT_EQ(video->width, 1280);
  EXPECT_EQ(video->height, 720);
  EXPECT_EQ(audio->codecName, "aac");
  EXPECT_EQ(audio->sampleRate, 48000);
  // The microphone's sound arrived along the picture: AAC frames of 1024
  // samples cover the stream but for the encoder's start (on a machine busy
  // with other suites the source's first buffers can take two seconds or more).
  ASSERT_FALSE(result.audioPackets.empty());
  const double soundSpan = result.audioPackets.back().time - result.audioPackets.front().time;
  EXPECT_GT(soundSpan, 7.0);
  EXPECT_NEAR(double(result.audioPackets.size()) * 1024 / 48000, soundSpan, 0.5);

  const auto& packets = result.videoPackets;
  ASSERT_GT(packets.size(), 200u);
  const double span = packets.back().time - packets.front().time;
  EXPECT_GT(span, 8.5);
  // 30 frames a second, not the 60 pushed: never two frames closer than 1/30 s,
  // and every slot filled but for what a busy machine's full queue displaced.
  std::vector<double> times;
  for (const auto& p : packets) times.push_back(p.time);
  std::sort(times.begin(), times.end());
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 1.0 / 30 - 0.0015) << i;
  EXPECT_GE(double(packets.size() + size_t(result.dropped)), 0.85 * 30 * span);

  // A key frame at the start and at most every 2 s after.
  EXPECT_TRUE(packets.front().key);
  double lastKey = packets.front().time, longestGap = 0;
  int keys = 0;
  for (const auto& p : packets) {
    if (!p.key) continue;
    ++keys;
    longestGap = std::max(longestGap, p.time - lastKey);
    lastKey = p.time;
  }
  longestGap = std::max(longestGap, packets.back().time - lastKey);
  EXPECT_LE(longestGap, 2.0 + 1.0 / 30 + 1e-6);
  EXPECT_GE(keys, 4);

  // Bit rate within 25 % of the asked 2.5 Mbit/s.
  int64_t bytes = 0;
  for (const auto& p : packets) bytes += p.size;
  const double bitsPerSecond = double(bytes) * 8 / span;
  EXPECT_NEAR(bitsPerSecond, 2'500'000, 2'500'000 * 0.25);
}

struct SizeCase {
  QSize canvas;
  double shortSide;
  QSize streamed;
};

class StreamSizeTest : public StreamPublishTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StreamSizeTest, StreamedSizeIsScaledDownAndEven) {
  const SizeCase c = GetParam();
  const QString key = QStringLiteral("size-%1x%2").arg(c.canvas.width()).arg(c.canvas.height());
  const auto result = publish({rtmpServer(), key, c.canvas, 30, c.shortSide, 0}, 2.5, 30);
  const auto* video = find(result.streams, "video");
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->width, c.streamed.width());
  EXPECT_EQ(video->height, c.streamed.height());
}

INSTANTIATE_TEST_SUITE_P(Canvases, StreamSizeTest,
                         ::testing::Values(SizeCase{QSize(1080, 1920), 720, QSize(720, 1280)},  // portrait
                                           SizeCase{QSize(1366, 768), 720, QSize(1280, 720)},   // 1280.6 × 720
                                           SizeCase{QSize(641, 361), 1080, QSize(642, 362)}));  // odd, unscaled

TEST_F(StreamPublishTest, ACanvasThatChangesSizeMidStreamKeepsTheStartSize) {
  StreamRequest request{rtmpServer(), QStringLiteral("switch-key"), QSize(640, 360), 30, 1080, 0};
  publish(request, 3, 30, QSize(960, 720));
  const auto sizes = probeFrameSizes(nginx.recording(request.streamKey));
  ASSERT_GT(sizes.size(), 50u);
  for (const auto& [w, h] : sizes) {
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
  }
}

TEST_F(StreamPublishTest, RtmpsPublishesWhenTheServerCertificateIsTrusted) {
  StreamRequest request{rtmpsServer(), QStringLiteral("tls-key"), QSize(640, 360), 30, 1080, 0};
  const auto result = publish(request, 2.5, 30);
  const auto* video = find(result.streams, "video");
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->codecName, "h264");
  EXPECT_NE(find(result.streams, "audio"), nullptr);
}
