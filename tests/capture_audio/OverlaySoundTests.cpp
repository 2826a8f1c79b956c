// The sound of live video overlays on the default output (the private daemon's
// null sink "spk"), heard on that sink's monitor: in step with the picture,
// across the loop, at the overlay's volume, and not at all when muted.
#include <gtest/gtest.h>

#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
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
  int64_t settledAt = 0;         // from here on the recording's stamps are wall-clock true
};

// Plays `clip` as a live overlay for `seconds` while recording the sink's monitor.
Heard playAndListen(const PlaybackClip& clip, double seconds) {
  auto backend = std::dynamic_pointer_cast<PulseAudioBackend>(sharedAudioBackend());
  EXPECT_TRUE(backend);
  if (!backend) return {};
  const std::optional<QString> monitor = backend->defaultOutputMonitorID();
  EXPECT_TRUE(monitor);
  if (!monitor) return {};
  Recording recording;
  AudioDropCounters counters;
  auto record = [&recording](AudioSamples&& buffer) {
    std::lock_guard guard(recording.mutex);
    for (size_t i = 0; i < buffer.samples.size(); ++i)
      recording.samples.emplace_back(buffer.hostTimeNs + int64_t(i) * 1'000'000'000 / rate, buffer.samples[i]);
  };
  std::optional<OpenedCapture> opened;
  Heard heard;
  {
    VideoOverlayPool pool(std::make_shared<PulseSoundOutput>(backend));
    // The recording starts once the overlay's stream runs: the null sink changes
    // its pace when a stream joins, and its monitor's stamps then take a while
    // to be wall-clock true again (measured: up to 0.25 s off for 1.5 s).
    const auto listen = std::chrono::steady_clock::now() + 1s;
    const auto end = listen + std::chrono::duration<double>(seconds);
    bool white = false;
    while (std::chrono::steady_clock::now() < end) {
      if (!opened && std::chrono::steady_clock::now() >= listen) {
        opened = backend->openCapture(*monitor, AudioFormat{rate, 1}, record, counters);
        heard.settledAt = hostTimeNanos() + 1'500'000'000;
      }
      if (auto frame = pool.frame(clip)) {
        const bool nowWhite = frame->row(24)[32 * 4 + 1] > 128;
        if (nowWhite && !white) heard.flashes.push_back(hostTimeNanos());
        white = nowWhite;
      }
      std::this_thread::sleep_for(2ms);
    }
    pool.sync({});
  }
  auto* capture = opened ? std::get_if<std::unique_ptr<AudioCaptureStream>>(&*opened) : nullptr;
  EXPECT_TRUE(capture);
  if (!capture) return {};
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
  const Heard heard = playAndListen(clip_, 6);
  auto settled = [&heard](const std::vector<int64_t>& times) {
    std::vector<int64_t> kept;
    for (int64_t t : times)
      if (t >= heard.settledAt) kept.push_back(t);
    return kept;
  };
  const std::vector<int64_t> flashes = settled(heard.flashes);
  const std::vector<int64_t> onsets = settled(heard.onsets);
  ASSERT_GE(flashes.size(), 3u) << "the picture played and looped";
  ASSERT_GE(onsets.size(), 3u);
  auto distance = [](int64_t time, const std::vector<int64_t>& others) {
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (int64_t other : others) nearest = std::min(nearest, std::abs(time - other));
    return nearest;
  };
  // Beeps and flashes recur every second, so a beep is in step when it falls
  // within 0.1 s of a flash's phase. On a loaded machine the polling thread can
  // sleep through one whole white tenth; that beep then meets its flash a
  // second off, which is still in step, but only one such miss is allowed.
  constexpr int64_t second = 1'000'000'000;
  int unmatched = 0;
  for (int64_t onset : onsets) {
    const int64_t away = distance(onset, heard.flashes);
    const int64_t phase = std::min(away % second, second - away % second);
    EXPECT_LT(phase, 100'000'000) << "a beep " << away / 1'000'000 << " ms away from every flash";
    if (away >= 100'000'000) ++unmatched;
  }
  EXPECT_LE(unmatched, 1) << "beeps with no flash seen near them";
  // Every flash, the ones after the loop's restart too, is heard.
  for (int64_t flash : flashes)
    EXPECT_LT(distance(flash, heard.onsets), 100'000'000) << "a flash without its beep";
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
