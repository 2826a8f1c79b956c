// The microphone source against a private PulseAudio daemon: two null sinks whose
// monitors feed two capture sources ("micA" hears the "mic" sink, "micB" the
// default output "spk").
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "AudioCollector.h"
#include "SoundServer.h"
#include "capture/CaptureQueues.h"
#include "capture/MicrophoneSource.h"
#include "capture/PulseAudioBackend.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::AudioCollector;

QString micQueueThreadName() { return captureQueues::microphone.toUtf8().right(15); }

float median(std::vector<float> values) {
  if (values.empty()) return -1.0f;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

std::vector<float> above(const std::vector<float>& levels, float threshold) {
  std::vector<float> result;
  std::copy_if(levels.begin(), levels.end(), std::back_inserter(result), [&](float l) { return l > threshold; });
  return result;
}

void connect(MicrophoneSource& source, AudioCollector& collector) {
  source.onSample = [&collector](const AudioSamples& samples) { collector.addSamples(samples); };
  source.onLevel = [&collector](float level) { collector.addLevel(level); };
  source.onDevicesChanged = [&collector] { collector.addEvent(); };
}

class MicrophoneWithDevices : public ::testing::Test {
 protected:
  void SetUp() override {
    modules_.push_back(test::loadMicrophone(QStringLiteral("micA"), QStringLiteral("mic")));
    modules_.push_back(test::loadMicrophone(QStringLiteral("micB"), QStringLiteral("spk")));
  }
  void TearDown() override {
    for (const QString& module : modules_) test::unloadModule(module);
  }
  std::vector<QString> modules_;
};

TEST_F(MicrophoneWithDevices, DiscoveryListsMicrophonesButNotOutputMonitors) {
  const std::vector<AudioDevice> microphones = MicrophoneSource::discoverMicrophones();
  std::vector<QString> ids;
  for (const AudioDevice& device : microphones) {
    ids.push_back(device.uniqueID);
    EXPECT_FALSE(device.isMonitor);
    EXPECT_FALSE(device.localizedName.isEmpty());
  }
  EXPECT_EQ(ids, (std::vector<QString>{QStringLiteral("micA"), QStringLiteral("micB")}));
  // The monitors are on the server, just not offered as microphones.
  const auto all = sharedAudioBackend()->captureDevices();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const AudioDevice& d) { return d.uniqueID == "spk.monitor"; }));
}

TEST_F(MicrophoneWithDevices, PicksTheRequestedThenTheDefaultThenTheFirstMicrophone) {
  struct Case {
    const char* name;
    QString serverDefault;
    std::optional<QString> requested;
    QString expected;
  };
  const std::vector<Case> cases{
      {"requested and present", "micB", QStringLiteral("micA"), "micA"},
      {"unknown id uses the default, not the first", "micB", QStringLiteral("no-such-mic"), "micB"},
      {"no id uses the default", "micB", std::nullopt, "micB"},
      {"an output monitor is never taken as requested", "micB", QStringLiteral("spk.monitor"), "micB"},
      {"a monitor as default falls to the first microphone", "spk.monitor", std::nullopt, "micA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::pactl({QStringLiteral("set-default-source"), c.serverDefault});
    MicrophoneSource source;
    const std::optional<AppError> error = source.start(c.requested);
    EXPECT_EQ(error, std::nullopt) << (error ? error->description.toStdString() : "");
    EXPECT_EQ(source.currentDeviceID(), c.expected);
  }
}

TEST_F(MicrophoneWithDevices, ToneAtMinus20dBReadsTwoThirdsOnTheMicQueue) {
  AudioCollector collector;
  MicrophoneSource source;
  connect(source, collector);
  ASSERT_EQ(source.start(QStringLiteral("micA")), std::nullopt);
  // RMS 0.1 is -20 dB full scale.
  const QString tone = test::writeToneFile(0.1 * std::numbers::sqrt2, 440.0, 2.0);
  auto player = test::playTone(tone, QStringLiteral("mic"));
  const bool heard = collector.waitForLevels([](const auto& levels) { return above(levels, 0.3f).size() >= 40; }, 10s);
  player->waitForFinished(10'000);
  ASSERT_TRUE(heard) << "levels seen: " << collector.levels().size();

  const float loudMedian = median(above(collector.levels(), 0.3f));
  EXPECT_NEAR(loudMedian, 2.0f / 3.0f, 0.02f);

  const auto deliveries = collector.deliveries();
  ASSERT_FALSE(deliveries.empty());
  for (const auto& delivery : deliveries) {
    EXPECT_EQ(delivery.samples.sampleRate, 48000);
    EXPECT_EQ(delivery.samples.channels, 1);
    EXPECT_EQ(delivery.threadName, micQueueThreadName());
  }
  // The stamps move forward, except where the server repeated audio (a busy
  // player's underrun can make the sink play a stretch again).
  const AudioDropCounts counts = source.dropCounts();
  EXPECT_LE(test::stampsGoingBack(deliveries), counts.repeatedFrames > 0 ? counts.discontinuities : 0);
}

TEST_F(MicrophoneWithDevices, SwitchingDevicesMovesTheRunningStreamWithoutARestart) {
  AudioCollector collector;
  MicrophoneSource source;
  connect(source, collector);
  ASSERT_EQ(source.start(QStringLiteral("micA")), std::nullopt);
  const QString tone = test::writeToneFile(0.5, 440.0, 4.0);
  auto player = test::playTone(tone, QStringLiteral("mic"));
  ASSERT_TRUE(collector.waitForLevels([](const auto& levels) { return above(levels, 0.5f).size() >= 10; }, 10s));

  // The remapped sources record their sinks' monitors themselves; ours is the one
  // stream that records a microphone.
  const QString micA = test::sourceIndex(QStringLiteral("micA"));
  const QString micB = test::sourceIndex(QStringLiteral("micB"));
  auto ourStreams = [&] {
    std::vector<test::RecordStream> streams = test::recordStreams();
    std::erase_if(streams, [&](const auto& s) { return s.sourceIndex != micA && s.sourceIndex != micB; });
    return streams;
  };
  const auto before = ourStreams();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].sourceIndex, micA);

  collector.clear();
  ASSERT_EQ(source.start(QStringLiteral("micB")), std::nullopt);
  EXPECT_EQ(source.currentDeviceID(), QStringLiteral("micB"));
  // micB hears the silent output while the tone still plays into micA's sink.
  const bool silent = collector.waitForLevels(
      [](const auto& levels) {
        return std::count_if(levels.begin(), levels.end(), [](float l) { return l == 0.0f; }) >= 10;
      },
      10s);
  EXPECT_TRUE(silent);

  const auto after = ourStreams();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].index, before[0].index) << "the record stream was replaced";
  EXPECT_EQ(after[0].sourceIndex, micB);
  player->kill();
  player->waitForFinished(5'000);
}

TEST_F(MicrophoneWithDevices, ReportsMicrophonesPluggedInAndOut) {
  AudioCollector collector;
  MicrophoneSource source;
  connect(source, collector);
  ASSERT_EQ(source.start(QStringLiteral("micA")), std::nullopt);
  const QString module = test::loadMicrophone(QStringLiteral("micC"), QStringLiteral("mic"));
  EXPECT_TRUE(collector.waitForEvents(1, 5s));
  auto listed = [] {
    const auto mics = MicrophoneSource::discoverMicrophones();
    return std::any_of(mics.begin(), mics.end(), [](const AudioDevice& d) { return d.uniqueID == "micC"; });
  };
  EXPECT_TRUE(listed());
  collector.clear();
  test::unloadModule(module);
  EXPECT_TRUE(collector.waitForEvents(1, 5s));
  EXPECT_FALSE(listed());
}

// The owner sets its callbacks after making the source; device changes in the
// meantime must not reach the queue, which would read onDevicesChanged while it
// is being written (ThreadSanitizer sees that race).
TEST_F(MicrophoneWithDevices, WatchesDevicesOnlyOnceStarted) {
  AudioCollector collector;
  MicrophoneSource source;
  const QString early = test::loadMicrophone(QStringLiteral("micEarly"), QStringLiteral("mic"));
  connect(source, collector);
  test::unloadModule(early);
  EXPECT_FALSE(collector.waitForEvents(1, 500ms));

  ASSERT_EQ(source.start(QStringLiteral("micA")), std::nullopt);
  const QString late = test::loadMicrophone(QStringLiteral("micLate"), QStringLiteral("mic"));
  EXPECT_TRUE(collector.waitForEvents(1, 5s));
  test::unloadModule(late);
}

TEST(MicrophoneWithoutDevices, OnlyOutputMonitorsMeansNoMicrophone) {
  // The daemon has its two null sinks, so the server lists their monitors and
  // names one as its default source; neither is a microphone.
  ASSERT_FALSE(sharedAudioBackend()->captureDevices().empty());
  MicrophoneSource source;
  for (const std::optional<QString>& requested : {std::optional<QString>{}, std::optional<QString>{"mic.monitor"}}) {
    SCOPED_TRACE(requested.value_or(QStringLiteral("(none)")).toStdString());
    EXPECT_EQ(source.start(requested), (AppError{21, QStringLiteral("No microphone found.")}));
    EXPECT_EQ(source.currentDeviceID(), std::nullopt);
  }
}

TEST(MicrophoneWithoutServer, UnreachableServerMeansNoMicrophoneWithoutHanging) {
  const QByteArray saved = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", "unix:/nonexistent/quorvane-test/native");
  auto backend = PulseAudioBackend::create();
  MicrophoneSource source(backend);
  AudioCollector collector;
  connect(source, collector);
  EXPECT_EQ(source.start(std::nullopt), (AppError{21, QStringLiteral("No microphone found.")}));
  EXPECT_LT(backend->lastError().code, 0);
  // Each listing tries the server again; a try that fails is no change of
  // devices (else the engine, which lists again on every change, would spin).
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(MicrophoneSource::discoverMicrophones(*backend).empty());
  EXPECT_FALSE(collector.waitForEvents(1, 500ms));
  qputenv("PULSE_SERVER", saved);
}

}  // namespace
}  // namespace qv
