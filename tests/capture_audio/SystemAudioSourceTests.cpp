// System audio against a private PulseAudio daemon whose default output is the
// null sink "spk": what is played there arrives as 48 kHz stereo float samples on
// the screen-audio queue.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "AudioCollector.h"
#include "SoundServer.h"
#include "capture/AudioSampleClock.h"
#include "capture/CaptureQueues.h"
#include "capture/PulseAudioBackend.h"
#include "capture/SystemAudioSource.h"
#include "platform/HostClock.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

std::vector<float> leftChannel(const std::vector<test::Delivery>& deliveries) {
  std::vector<float> left;
  for (const auto& delivery : deliveries)
    for (size_t i = 0; i < delivery.samples.frameCount(); ++i)
      left.push_back(delivery.samples.samples[i * size_t(delivery.samples.channels)]);
  return left;
}

// The loud stretch of a tone in `samples` (48 kHz): where it begins and ends, the
// longest run of near-silence inside it (a gap the tone never had), how many of
// its cycles are not `period` samples long (audio lost or repeated inside it
// breaks a cycle), and its frequency from the zero crossings.
struct ToneStretch {
  size_t first = 0;
  size_t last = 0;  // one past the last loud sample
  size_t longestQuietRun = 0;
  int brokenCycles = 0;
  double frequency = 0;
};

std::optional<ToneStretch> findTone(const std::vector<float>& samples, float loud, double period) {
  ToneStretch tone;
  while (tone.first < samples.size() && std::abs(samples[tone.first]) < loud) ++tone.first;
  tone.last = samples.size();
  while (tone.last > tone.first && std::abs(samples[tone.last - 1]) < loud) --tone.last;
  if (tone.last <= tone.first) return std::nullopt;
  int crossings = 0;
  size_t quiet = 0;
  std::optional<size_t> rising;
  for (size_t i = tone.first + 1; i < tone.last; ++i) {
    if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
      if (rising && std::abs(double(i - *rising) - period) > 2.0) ++tone.brokenCycles;
      rising = i;
    }
    quiet = std::abs(samples[i]) < 0.01f ? quiet + 1 : 0;
    tone.longestQuietRun = std::max(tone.longestQuietRun, quiet);
  }
  tone.frequency = crossings / (2.0 * double(tone.last - tone.first) / 48000.0);
  return tone;
}

// The host time of frame `index` of the concatenated deliveries.
int64_t hostTimeOfFrame(const std::vector<test::Delivery>& deliveries, size_t index) {
  for (const auto& delivery : deliveries) {
    if (index < delivery.samples.frameCount())
      return delivery.samples.hostTimeNs + int64_t(index) * 1'000'000'000 / delivery.samples.sampleRate;
    index -= delivery.samples.frameCount();
  }
  return -1;
}

TEST(SystemAudioSource, ToneOnTheDefaultOutputArrivesAsStereoFloatAt48kHz) {
  test::AudioCollector collector;
  SystemAudioSource source;
  source.onSamples = [&collector](const AudioSamples& samples) { collector.addSamples(samples); };
  ASSERT_EQ(source.start(), std::nullopt);
  EXPECT_TRUE(source.isRunning());

  const double toneSeconds = 1.5;
  const int64_t playedNs = hostTimeNanos();
  test::playToneFromServer(0.5, 440.0, toneSeconds, QStringLiteral("spk"));
  // The null sink's monitor lags; wait until the tone and a little quiet after it
  // have come through.
  const bool arrived = collector.waitForDeliveries(
      [](const std::vector<test::Delivery>& deliveries) {
        const std::vector<float> left = leftChannel(deliveries);
        const auto tone = findTone(left, 0.25f, 48000.0 / 440.0);
        return tone && left.size() - tone->last > 9600;
      },
      20s);
  source.stop();
  EXPECT_FALSE(source.isRunning());
  ASSERT_TRUE(arrived);

  const auto deliveries = collector.deliveries();
  for (const auto& delivery : deliveries) {
    EXPECT_EQ(delivery.samples.sampleRate, 48000);
    EXPECT_EQ(delivery.samples.channels, 2);
    EXPECT_EQ(delivery.samples.samples.size() % 2, 0u);
    EXPECT_EQ(delivery.threadName, captureQueues::screenAudio.toUtf8().right(15));
  }
  const std::vector<float> left = leftChannel(deliveries);
  const float peak = *std::max_element(left.begin(), left.end());
  EXPECT_NEAR(peak, 0.5f, 0.02f);
  const auto tone = findTone(left, 0.25f, 48000.0 / 440.0);
  ASSERT_TRUE(tone.has_value());
  // Continuous: audio lost or repeated inside the tone breaks a cycle, a gap shows
  // as silence inside it. The server starts a cached sample up to a fragment
  // late, so its onset may be a little short; it is never longer.
  EXPECT_EQ(tone->brokenCycles, 0);
  EXPECT_LT(tone->longestQuietRun, 10u);
  EXPECT_NEAR(tone->frequency, 440.0, 2.0);
  EXPECT_GT(double(tone->last - tone->first), (toneSeconds - 0.025) * 48000);
  EXPECT_LT(double(tone->last - tone->first), toneSeconds * 48000);
  // Stamped on the host clock: the tone starts after it was played (within the
  // null sink's two seconds of latency), and the stamps only move forward.
  const int64_t toneStartNs = hostTimeOfFrame(deliveries, tone->first);
  EXPECT_GT(toneStartNs, playedNs - 100'000'000);
  EXPECT_LT(toneStartNs, playedNs + 2'500'000'000);
  for (size_t i = 1; i < deliveries.size(); ++i)
    EXPECT_LT(deliveries[i - 1].samples.hostTimeNs, deliveries[i].samples.hostTimeNs);
}

TEST(SystemAudioSource, NothingIsDeliveredAfterStopAndItCanStartAgain) {
  test::AudioCollector collector;
  SystemAudioSource source;
  source.onSamples = [&collector](const AudioSamples& samples) { collector.addSamples(samples); };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    collector.clear();
    ASSERT_EQ(source.start(), std::nullopt);
    EXPECT_TRUE(collector.waitForFrames(4800, 5s));
    source.stop();
    const size_t afterStop = collector.deliveryCount();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(collector.deliveryCount(), afterStop);
  }
}

TEST(SystemAudioSource, UnreachableServerFailsWithTheServersError) {
  const QByteArray saved = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", "unix:/nonexistent/quorvane-test/native");
  SystemAudioSource source(PulseAudioBackend::create());
  const std::optional<AppError> error = source.start();
  qputenv("PULSE_SERVER", saved);
  ASSERT_TRUE(error.has_value());
  EXPECT_LT(error->code, 0);
  EXPECT_FALSE(error->description.isEmpty());
  EXPECT_FALSE(source.isRunning());
}

// The largest step between one buffer's end and the next buffer's stamp.
int64_t largestStampGapNs(const std::vector<test::Delivery>& deliveries) {
  int64_t largest = 0;
  for (size_t i = 1; i < deliveries.size(); ++i) {
    const AudioSamples& previous = deliveries[i - 1].samples;
    const int64_t endNs = previous.hostTimeNs + int64_t(previous.frameCount()) * 1'000'000'000 / previous.sampleRate;
    largest = std::max(largest, deliveries[i].samples.hostTimeNs - endNs);
  }
  return largest;
}

TEST(SystemAudioSource, AnOutputSuspendedWhileRecordingCountsAsLostAudio) {
  test::AudioCollector collector;
  SystemAudioSource source;
  source.onSamples = [&collector](const AudioSamples& samples) { collector.addSamples(samples); };
  ASSERT_EQ(source.start(), std::nullopt);
  test::playToneFromServer(0.5, 440.0, 6.0, QStringLiteral("spk"));
  ASSERT_TRUE(collector.waitForFrames(48000, 10s));
  const AudioDropCounts before = source.dropCounts();
  test::pactl({QStringLiteral("suspend-sink"), QStringLiteral("spk"), QStringLiteral("1")});
  std::this_thread::sleep_for(600ms);
  test::pactl({QStringLiteral("suspend-sink"), QStringLiteral("spk"), QStringLiteral("0")});
  // Wait for audio from after the suspension.
  const size_t framesSoFar = [&] {
    size_t frames = 0;
    for (const auto& delivery : collector.deliveries()) frames += delivery.samples.frameCount();
    return frames;
  }();
  ASSERT_TRUE(collector.waitForFrames(framesSoFar + 24000, 10s));
  const AudioDropCounts after = source.dropCounts();
  source.stop();

  // Nothing arrived for at least the 0.6 s the output slept: that much is lost,
  // once, and the next stamp jumps over it, so the audio stays on the clock.
  const int64_t lost = after.lostFrames - before.lostFrames;
  EXPECT_GE(lost, 48000 * 6 / 10);
  EXPECT_LT(lost, 48000 * 3);
  EXPECT_GE(after.discontinuities - before.discontinuities, 1);
  EXPECT_EQ(after.repeatedFrames, before.repeatedFrames);
  EXPECT_EQ(after.droppedFrames, 0);
  const int64_t gapNs = largestStampGapNs(collector.deliveries());
  EXPECT_GE(gapNs, 600'000'000);
  EXPECT_GE(double(lost) / 48000.0, double(gapNs) / 1e9 - 0.01);
}

TEST(SystemAudioSource, ACallbackThatFallsBehindCostsAtMostOneSecondOfQueue) {
  test::AudioCollector collector;
  SystemAudioSource source;
  std::atomic<bool> firstCall{true};
  int64_t resumedNs = 0;
  std::vector<int64_t> calledNs;  // written on the queue, read after stop()
  source.onSamples = [&](const AudioSamples& samples) {
    // The first call stalls until the source has had to drop audio.
    if (firstCall.exchange(false)) {
      for (int i = 0; i < 1000 && source.dropCounts().droppedFrames == 0; ++i) std::this_thread::sleep_for(10ms);
      resumedNs = hostTimeNanos();
    }
    calledNs.push_back(hostTimeNanos());
    collector.addSamples(samples);
  };
  ASSERT_EQ(source.start(), std::nullopt);
  test::playToneFromServer(0.5, 440.0, 6.0, QStringLiteral("spk"));
  ASSERT_TRUE(collector.waitForFrames(48000 * 2, 15s));
  source.stop();

  const AudioDropCounts counts = source.dropCounts();
  ASSERT_GT(counts.droppedFrames, 0);
  EXPECT_GT(counts.droppedBuffers, 0);
  const auto deliveries = collector.deliveries();
  // What had waited on the queue comes in one burst once the stalled call
  // returns: about the one second the queue holds, and never more (a fresh
  // buffer or two may join the burst).
  ASSERT_EQ(calledNs.size(), deliveries.size());
  int64_t queuedFrames = 0;
  for (size_t i = 1; i < deliveries.size() && calledNs[i] < resumedNs + 15'000'000; ++i)
    queuedFrames += int64_t(deliveries[i].samples.frameCount());
  EXPECT_LE(queuedFrames, 48000 + 2 * 960);
  EXPECT_GE(queuedFrames, 48000 / 2);
  // The delivered audio jumps over what was dropped (or lost): its stamps keep it
  // on the clock.
  double jumpedSeconds = 0;
  for (size_t i = 1; i < deliveries.size(); ++i) {
    const AudioSamples& previous = deliveries[i - 1].samples;
    const double jump =
        double(deliveries[i].samples.hostTimeNs - previous.hostTimeNs) / 1e9 - previous.durationSeconds();
    if (jump > 0.01) jumpedSeconds += jump;
  }
  EXPECT_NEAR(jumpedSeconds, double(counts.droppedFrames + counts.lostFrames) / 48000.0, 0.05);
}

}  // namespace
}  // namespace qv
