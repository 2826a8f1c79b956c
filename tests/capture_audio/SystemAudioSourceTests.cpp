// System audio against a private PulseAudio daemon whose default output is the
// null sink "spk": what is played there arrives as 48 kHz stereo float samples on
// the screen-audio queue.
#include <gtest/gtest.h>

#include "AudioCollector.h"
#include "SoundServer.h"
#include "capture/CaptureQueues.h"
#include "capture/PulseAudioBackend.h"
#include "capture/SystemAudioSource.h"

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

// Frequency of the loud stretch of `samples` (48 kHz) from its zero crossings.
double toneFrequency(const std::vector<float>& samples, float loud) {
  size_t first = 0;
  while (first < samples.size() && std::abs(samples[first]) < loud) ++first;
  size_t last = samples.size();
  while (last > first && std::abs(samples[last - 1]) < loud) --last;
  int crossings = 0;
  for (size_t i = first + 1; i < last; ++i)
    if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
  const double seconds = double(last - first) / 48000.0;
  return seconds > 0 ? crossings / (2.0 * seconds) : 0.0;
}

TEST(SystemAudioSource, ToneOnTheDefaultOutputArrivesAsStereoFloatAt48kHz) {
  test::AudioCollector collector;
  SystemAudioSource source;
  source.onSamples = [&collector](const AudioSamples& samples) { collector.addSamples(samples); };
  ASSERT_EQ(source.start(), std::nullopt);
  EXPECT_TRUE(source.isRunning());

  const QString tone = test::writeToneFile(0.5, 440.0, 1.5);
  auto player = test::playTone(tone);  // to the default output
  ASSERT_TRUE(player->waitForFinished(15'000));
  // The null sink's monitor lags; wait until the whole tone has come through.
  collector.waitForFrames(size_t(48000 * 4), 3s);
  source.stop();
  EXPECT_FALSE(source.isRunning());

  const auto deliveries = collector.deliveries();
  ASSERT_FALSE(deliveries.empty());
  for (const auto& delivery : deliveries) {
    EXPECT_EQ(delivery.samples.sampleRate, 48000);
    EXPECT_EQ(delivery.samples.channels, 2);
    EXPECT_EQ(delivery.samples.samples.size() % 2, 0u);
    EXPECT_EQ(delivery.threadName, captureQueues::screenAudio.toUtf8().right(15));
  }
  const std::vector<float> left = leftChannel(deliveries);
  const float peak = *std::max_element(left.begin(), left.end());
  EXPECT_NEAR(peak, 0.5f, 0.02f);
  EXPECT_NEAR(toneFrequency(left, 0.25f), 440.0, 10.0);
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

}  // namespace
}  // namespace qv
