// Stamping of record-stream buffers: the sample count carries the stamps, the
// server's measurements steer them, and jumps beyond the threshold are counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "capture/AudioDropCounters.h"
#include "capture/AudioSampleClock.h"

namespace qv {
namespace {

constexpr int rate = 48000;
constexpr size_t frames = 960;          // 20 ms
constexpr int64_t bufferNs = 20'000'000;
constexpr int64_t startNs = 5'000'000'000;

struct StampedRun {
  std::vector<AudioSampleClock::Stamp> stamps;
  int64_t lost = 0;
  int64_t repeated = 0;
};

// Stamps `count` buffers whose measured times are the true ones plus `offsetNs(i)`.
template <typename Offset>
StampedRun stampBuffers(int count, Offset offsetNs) {
  AudioSampleClock clock(rate);
  StampedRun run;
  for (int i = 0; i < count; ++i) {
    const auto stamp = clock.stamp(startNs + i * bufferNs + offsetNs(i), frames);
    run.lost += stamp.lostFrames;
    run.repeated += stamp.repeatedFrames;
    run.stamps.push_back(stamp);
  }
  return run;
}

TEST(AudioSampleClock, JitterIsSmoothedAndNothingIsCounted) {
  // ±15 ms of jitter, alternating: the stamps stay within 2 ms of the truth.
  const StampedRun run = stampBuffers(200, [](int i) { return (i % 2 ? 15'000'000 : -15'000'000) * int64_t(i > 0); });
  EXPECT_EQ(run.lost, 0);
  EXPECT_EQ(run.repeated, 0);
  for (size_t i = 0; i < run.stamps.size(); ++i)
    EXPECT_NEAR(double(run.stamps[i].hostTimeNs), double(startNs + int64_t(i) * bufferNs), 2e6) << i;
}

TEST(AudioSampleClock, FollowsASlowlyDriftingDeviceClock) {
  // The device delivers 0.1 % slow: the stamps follow the measurements, no jump.
  const StampedRun run = stampBuffers(3000, [](int i) { return int64_t(i) * bufferNs / 1000; });
  EXPECT_EQ(run.lost, 0);
  EXPECT_EQ(run.repeated, 0);
  const int64_t lastTrueNs = startNs + 2999 * bufferNs + 2999 * bufferNs / 1000;
  EXPECT_NEAR(double(run.stamps.back().hostTimeNs), double(lastTrueNs), 1e6);
}

TEST(AudioSampleClock, JumpsBeyondTheThresholdAreCountedOnceAndFollowed) {
  struct Case {
    const char* name;
    int64_t jumpNs;  // from buffer 10 on
    int lastBuffer;  // until this buffer (exclusive)
    int64_t lost;
    int64_t repeated;
  };
  const int confirmed = 10 + AudioSampleClock::confirmingBuffers - 1;
  const std::vector<Case> cases{
      {"a gap of 200 ms", 200'000'000, 40, 9600, 0},
      {"a gap just over the threshold", 60'000'000, 40, 2880, 0},
      {"an overlap of 100 ms", -100'000'000, 40, 0, 4800},
      {"a step inside the threshold", 40'000'000, 40, 0, 0},
      {"a measurement off for two buffers", 300'000'000, 12, 0, 0},
      {"a measurement behind for two buffers", -300'000'000, 12, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StampedRun run = stampBuffers(40, [&](int i) { return i >= 10 && i < c.lastBuffer ? c.jumpNs : 0; });
    EXPECT_EQ(run.lost, c.lost);
    EXPECT_EQ(run.repeated, c.repeated);
    if (c.lost || c.repeated) {
      EXPECT_EQ(run.stamps[confirmed].lostFrames, c.lost);
      EXPECT_EQ(run.stamps[confirmed].repeatedFrames, c.repeated);
      EXPECT_EQ(run.stamps[confirmed].hostTimeNs, startNs + confirmed * bufferNs + c.jumpNs);
      // Until confirmed, the stamps keep to the sample count.
      for (int i = 10; i < confirmed; ++i) EXPECT_EQ(run.stamps[size_t(i)].hostTimeNs, startNs + i * bufferNs);
    } else {
      // Absorbed a sixteenth at a time: never a jump, and monotonic.
      for (size_t i = 1; i < run.stamps.size(); ++i) {
        const int64_t step = run.stamps[i].hostTimeNs - run.stamps[i - 1].hostTimeNs;
        EXPECT_GT(step, bufferNs - 1);
        EXPECT_LT(step, bufferNs + std::max<int64_t>(c.jumpNs, 0) / 16 + 1);
      }
    }
  }
}

TEST(AudioSampleClock, StampsMoveForwardBehindBuffersOfAFewFrames) {
  // The server hands out odd remainders (15 frames, 0.3 ms) while the measurement
  // jitters back by up to 40 ms.
  AudioSampleClock clock(rate);
  int64_t previous = clock.stamp(startNs, frames).hostTimeNs;
  int64_t trueNs = startNs + bufferNs;
  for (int i = 0; i < 100; ++i) {
    const size_t length = i % 2 ? 15 : frames;
    const int64_t stamp = clock.stamp(trueNs - (i % 3) * 20'000'000, length).hostTimeNs;
    EXPECT_GT(stamp, previous) << i;
    previous = stamp;
    trueNs += int64_t(length) * 1'000'000'000 / rate;
  }
}

TEST(AudioSampleClock, AHoleMovesTheNextStampOnWithoutAJump) {
  AudioSampleClock clock(rate);
  clock.stamp(startNs, frames);
  clock.skip(4800);  // 100 ms without data
  const auto next = clock.stamp(startNs + bufferNs + 100'000'000, frames);
  EXPECT_EQ(next, (AudioSampleClock::Stamp{startNs + bufferNs + 100'000'000, 0, 0}));
}

TEST(AudioDropCounters, EachKindIsCountedApart) {
  AudioDropCounters counters;
  counters.addLost(100);
  counters.addLost(20);
  counters.addRepeated(7);
  counters.addDropped(960);
  EXPECT_EQ(counters.snapshot(), (AudioDropCounts{120, 7, 3, 960, 1}));
}

}  // namespace
}  // namespace qv
