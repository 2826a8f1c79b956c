// Stamping of record-stream buffers: the sample count carries the stamps, the
// server's measurements steer them, and jumps beyond the threshold are counted.
#include <gtest/gtest.h>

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
    int64_t lost;
    int64_t repeated;
  };
  const std::vector<Case> cases{
      {"a gap of 200 ms", 200'000'000, 9600, 0},
      {"a gap just over the threshold", 60'000'000, 2880, 0},
      {"an overlap of 100 ms", -100'000'000, 0, 4800},
      {"a step inside the threshold", 40'000'000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StampedRun run = stampBuffers(40, [&](int i) { return i >= 10 ? c.jumpNs : 0; });
    EXPECT_EQ(run.lost, c.lost);
    EXPECT_EQ(run.repeated, c.repeated);
    if (c.lost || c.repeated) {
      EXPECT_EQ(run.stamps[10].lostFrames, c.lost);
      EXPECT_EQ(run.stamps[10].repeatedFrames, c.repeated);
      EXPECT_EQ(run.stamps[10].hostTimeNs, startNs + 10 * bufferNs + c.jumpNs);
    } else {
      // Absorbed a sixteenth at a time: never a jump, and monotonic.
      for (size_t i = 1; i < run.stamps.size(); ++i) {
        const int64_t step = run.stamps[i].hostTimeNs - run.stamps[i - 1].hostTimeNs;
        EXPECT_GT(step, bufferNs - 1);
        EXPECT_LT(step, bufferNs + c.jumpNs / 16 + 1);
      }
    }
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
