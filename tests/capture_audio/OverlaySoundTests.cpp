// The sound of live video overlays on the default output (the private daemon's
// null sink "spk"), heard on that sink's monitor: in step with the picture,
// across the loop, at the overlay's volume, and not at all when muted.
#include <gtest/gtest.h>

#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "capture/PulseAudioBackend.h"
#include "capture/PulseSoundOutput.h"
#include "media/MediaFixtures.h"
#include "media/VideoOverlayPool.h"
#include "platform/HostClock.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

constexpr int rate = 48000;

// What the monitor recorded, each sample with the host time it was heard.
struct Recording {
  std::mutex mutex;
  std::vector<std::pair<int64_t, float>> samples;
};

struct Heard {
  std::vector<int64_t> flashes;  // host times the overlay's picture turned white
  std::vector<int64_t> onsets;   // host times a beep began on the monitor
  float peak = 0;                // loudest sample heard
};

// Plays `clip` as a live overlay for `seconds` while recording the sink's monitor.
Heard playAndListen(const PlaybackClip& clip, double seconds) {
  auto backend = std::dynamic_pointer_cast<PulseAudioBackend>(sharedAudioBackend());
  EXPECT_TRUE(backend);
  if (!backend) return {};
  const std::optional<QString> monitor = backend->defaultOutputMonitorID();
  EXPECT_TRUE(monitor);
  if (!monitor) return {};
  // The sink runs (with silence) before the recording starts: a monitor of an
  // idle sink is stamped unevenly while it wakes up.
  auto output = std::make_shared<PulseSoundOutput>(backend);
  const std::unique_ptr<SoundOutput::Voice> keepAwake = output->play(std::make_shared<TimedSound>());
  EXPECT_TRUE(keepAwake);
  std::this_thread::sleep_for(300ms);
  Recording recording;
  AudioDropCounters counters;
  OpenedCapture opened = backend->openCapture(
      *monitor, AudioFormat{rate, 1},
      [&recording](AudioSamples&& buffer) {
        std::lock_guard guard(recording.mutex);
        for (size_t i = 0; i < buffer.samples.size(); ++i)
          recording.samples.emplace_back(buffer.hostTimeNs + int64_t(i) * 1'000'000'000 / rate, buffer.samples[i]);
      },
      counters);
  auto* capture = std::get_if<std::unique_ptr<AudioCaptureStream>>(&opened);
  EXPECT_TRUE(capture);
  if (!capture) return {};

  // A monitor's first stamps are off by up to half a second, until its clock has
  // seen enough of the stream.
  std::this_thread::sleep_for(1500ms);
  Heard heard;
  {
    VideoOverlayPool pool(output);
    bool white = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (auto frame = pool.frame(clip)) {
        const bool nowWhite = frame->row(24)[32 * 4 + 1] > 128;
        if (nowWhite && !white) heard.flashes.push_back(hostTimeNanos());

        white = nowWhite;
      }
      std::this_thread::sleep_for(2ms);
    }
    pool.sync({});
  }
  std::this_thread::sleep_for(500ms);  // what was already heard reaches the monitor
  capture->reset();

  std::lock_guard guard(recording.mutex);
  int64_t lastLoud = std::numeric_limits<int64_t>::min() / 2;
  for (const auto& [time, value] : recording.samples) {
    heard.peak = std::max(heard.peak, std::abs(value));
    if (std::abs(value) < 0.05f) continue;
    if (time - lastLoud > 300'000'000) heard.onsets.push_back(time);

    lastLoud = time;
  }
  return heard;
}

class OverlaySoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clip_.id = QUuid::createUuid();
    clip_.path = media_.flashAndBeepClip(QStringLiteral("beeps.mp4"), 2);
    clip_.loop = true;
    ASSERT_FALSE(clip_.path.isEmpty());
  }

  test::MediaFolder media_;
  PlaybackClip clip_;
};

TEST_F(OverlaySoundTest, BeepsAreHeardWithTheFlashesAcrossTheLoop) {
  const Heard heard = playAndListen(clip_, 5.5);
  ASSERT_GE(heard.flashes.size(), 5u) << "the picture played and looped";
  // The first beep is left out: while a new stream joins the null sink, its
  // monitor's stamps are not wall-clock true (measured up to 0.25 s early, for
  // sound that is queued only after its picture is out).
  std::vector<int64_t> onsets;
  for (int64_t onset : heard.onsets)
    if (onset > heard.flashes[1] - 500'000'000) onsets.push_back(onset);
  auto distance = [](int64_t time, const std::vector<int64_t>& others) {
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (int64_t other : others) nearest = std::min(nearest, std::abs(time - other));
    return nearest;
  };
  for (int64_t onset : onsets)
    EXPECT_LT(distance(onset, heard.flashes), 100'000'000) << "a beep " << distance(onset, heard.flashes) / 1'000'000
                                                           << " ms away from every flash";
  // Every later flash, the ones after the loop's restart too, is heard.
  for (std::size_t i = 1; i < heard.flashes.size(); ++i)
    EXPECT_LT(distance(heard.flashes[i], onsets), 100'000'000) << "flash " << i << " without its beep";
  EXPECT_GT(heard.peak, 0.6f);
}

TEST_F(OverlaySoundTest, VolumeScalesAndMuteSilencesTheSound) {
  const float full = playAndListen(clip_, 3.5).peak;
  ASSERT_GT(full, 0.6f);
  clip_.id = QUuid::createUuid();
  clip_.volume = 0.5;
  const float half = playAndListen(clip_, 3.5).peak;
  EXPECT_NEAR(half / full, 0.5, 0.05);
  clip_.id = QUuid::createUuid();
  clip_.volume = 1;
  clip_.muted = true;
  const Heard muted = playAndListen(clip_, 3.5);
  EXPECT_GE(muted.flashes.size(), 3u) << "the picture still plays";
  EXPECT_LT(muted.peak, 0.01f);
}

}  // namespace
}  // namespace qv
