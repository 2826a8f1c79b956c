// Sound laid on the host clock: what is pulled for a time is what was queued for
// it, late sound is dropped, early sound waits behind silence, and the volume
// scales what is heard.

#include "media/TimedSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qv {
namespace {

constexpr int64_t ms = 1'000'000;
constexpr int rate = TimedSound::sampleRate;

// Stereo frames whose value is their index + 1, so a frame tells where it came from.
std::vector<float> numbered(int frames) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) samples.insert(samples.end(), {float(i + 1), float(i + 1)});
  return samples;
}

std::vector<float> pulled(TimedSound& sound, int frames, int64_t heardAt) {
  std::vector<float> out(std::size_t(frames) * 2, -1.0f);
  sound.pull(out.data(), std::size_t(frames), heardAt);
  return out;
}

TEST(TimedSoundTest, PullsTheFramesQueuedForTheirTime) {
  struct Case {
    const char* name;
    int64_t queuedAt;    // host time of the chunk's first frame
    int64_t heardAt;     // host time the pull's first frame is heard
    float firstValue;    // what the pull's first frame holds (0: silence)
    int firstSoundFrame; // the first frame of the pull that holds sound
  };
  const Case cases[] = {
      {"on time", 1000 * ms, 1000 * ms, 1, 0},
      {"within the tolerance, early", 1010 * ms, 1000 * ms, 1, 0},
      {"within the tolerance, late", 990 * ms, 1000 * ms, 1, 0},
      {"100 ms late: the first 100 ms are dropped", 900 * ms, 1000 * ms, float(rate / 10 + 1), 0},
      {"50 ms early: 50 ms of silence first", 1050 * ms, 1000 * ms, 0, rate / 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimedSound sound;
    sound.queue(numbered(rate), c.queuedAt);
    const std::vector<float> out = pulled(sound, rate / 5, c.heardAt);
    EXPECT_NEAR(out[0], c.firstValue, 1.0f);
    int first = 0;
    while (first < rate / 5 && out[std::size_t(first) * 2] == 0.0f) ++first;
    EXPECT_NEAR(first, c.firstSoundFrame, 2);
    // From there on the frames follow each other without a gap.
    for (int i = first + 1; i < rate / 5; ++i) ASSERT_EQ(out[std::size_t(i) * 2], out[std::size_t(i - 1) * 2] + 1) << i;
  }
}

TEST(TimedSoundTest, ContinuesAcrossChunksAndPullsAndEndsInSilence) {
  TimedSound sound;
  const int64_t start = 5000 * ms;
  sound.queue(numbered(480), start);
  sound.queue(numbered(480), start + 10 * ms);
  EXPECT_EQ(sound.queuedUntil(), start + 20 * ms);
  // A later pull whose reading of the time is a few ms off still goes on seamlessly.
  std::vector<float> a = pulled(sound, 300, start);
  std::vector<float> b = pulled(sound, 1000, start + 300 * 1'000'000'000LL / rate + 3 * ms);
  EXPECT_EQ(a[299 * 2], 300.0f);
  EXPECT_EQ(b[0], 301.0f);
  EXPECT_EQ(b[179 * 2], 480.0f);
  EXPECT_EQ(b[180 * 2], 1.0f);  // the second chunk
  EXPECT_EQ(b[659 * 2], 480.0f);
  for (int i = 660; i < 1000; ++i) ASSERT_EQ(b[std::size_t(i) * 2], 0.0f) << i;
  EXPECT_EQ(sound.queuedUntil(), 0);
}

TEST(TimedSoundTest, VolumeAndMuteScaleWhatIsHeard) {
  struct Case {
    double volume;
    bool muted;
    float gain;
  };
  const Case cases[] = {{1, false, 1},   {0.5, false, 0.5f}, {0, false, 0},
                        {0.5, true, 0},  {2, false, 1},      {-1, false, 0},
                        {std::numeric_limits<double>::quiet_NaN(), false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << (c.muted ? " muted" : ""));
    TimedSound sound;
    sound.setVolume(c.volume, c.muted);
    sound.queue(numbered(100), 0);
    const std::vector<float> out = pulled(sound, 100, 0);
    EXPECT_FLOAT_EQ(out[2 * 10], 11 * c.gain);
    EXPECT_FLOAT_EQ(out[2 * 10 + 1], 11 * c.gain);
  }
}

TEST(TimedSoundTest, ClearForgetsWhatWasQueued) {
  TimedSound sound;
  sound.queue(numbered(100), 0);
  sound.clear();
  EXPECT_EQ(sound.queuedUntil(), 0);
  const std::vector<float> out = pulled(sound, 50, 0);
  for (float s : out) ASSERT_EQ(s, 0.0f);
}

}  // namespace
}  // namespace qv
