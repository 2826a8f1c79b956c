#include "takes/TimeMapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qv {
namespace {

constexpr int64_t kSecond = 1'000'000'000;
constexpr int64_t s(double seconds) { return static_cast<int64_t>(seconds * 1e9); }

// What the clock answers at one host time.
struct MapRow {
  double host;
  std::optional<double> take;  // nothing: the time doesn't map
};

void expectMaps(const TimeMapper& clock, const std::vector<MapRow>& rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.host);
    const auto mapped = clock.map(s(row.host));
    if (row.take) {
      ASSERT_TRUE(mapped.has_value());
      EXPECT_EQ(*mapped, s(*row.take));
    } else {
      EXPECT_FALSE(mapped.has_value()) << *mapped;
    }
  }
}

TEST(TimeMapper, NothingMapsBeforeTheStart) {
  TimeMapper clock;
  expectMaps(clock, {{0, std::nullopt}, {100, std::nullopt}, {1e6, std::nullopt}});
  EXPECT_EQ(clock.elapsedSeconds(s(120)), 0);
  EXPECT_FALSE(clock.isPaused());
  // Pause and resume before the start do nothing.
  clock.pause(s(50));
  EXPECT_FALSE(clock.isPaused());
  clock.resume(s(60));
  EXPECT_EQ(clock, TimeMapper());
}

// Origin at 100 s, a pause from 110 s to 115 s, then one from 130 s to 132 s.
TEST(TimeMapper, TakeTimeLeavesThePausesOut) {
  TimeMapper clock;
  clock.start(s(100));
  expectMaps(clock, {{100, 0}, {105, 5}, {99, std::nullopt}, {99.999999999, std::nullopt}});
  EXPECT_DOUBLE_EQ(clock.elapsedSeconds(s(107)), 7);

  clock.pause(s(110));
  EXPECT_TRUE(clock.isPaused());
  expectMaps(clock, {{109, 9}, {110, std::nullopt}, {112, std::nullopt}, {500, std::nullopt}});
  for (double h : {110.0, 112.0, 500.0, 50.0}) EXPECT_DOUBLE_EQ(clock.elapsedSeconds(s(h)), 10) << h;

  // A second pause keeps the first pause start.
  clock.pause(s(111));
  ASSERT_TRUE(clock.pauseStart.has_value());
  EXPECT_EQ(*clock.pauseStart, s(110));

  clock.resume(s(115));
  EXPECT_FALSE(clock.isPaused());
  EXPECT_EQ(clock.pausedTotal, 5 * kSecond);
  expectMaps(clock, {{120, 15}, {112, 7}, {103, std::nullopt}, {104.999999999, std::nullopt}, {105, 0}});
  EXPECT_DOUBLE_EQ(clock.elapsedSeconds(s(120)), 15);
  // Before the paused total is taken off the reading would be negative.
  EXPECT_EQ(clock.elapsedSeconds(s(101)), 0);

  // A resume while running changes nothing.
  const TimeMapper before = clock;
  clock.resume(s(125));
  EXPECT_EQ(clock, before);

  clock.pause(s(130));
  clock.resume(s(132));
  EXPECT_EQ(clock.pausedTotal, 7 * kSecond);
  expectMaps(clock, {{140, 33}});

  // Starting again forgets every pause.
  clock.start(s(200));
  EXPECT_EQ(clock.pausedTotal, 0);
  EXPECT_FALSE(clock.isPaused());
  expectMaps(clock, {{200, 0}, {199, std::nullopt}, {201.5, 1.5}});
}

TEST(TimeMapper, AnInvalidTimeMapsToNothingInEveryState) {
  TimeMapper clock;
  EXPECT_FALSE(clock.map(kInvalidHostTime));
  clock.start(s(100));
  EXPECT_FALSE(clock.map(kInvalidHostTime));
  EXPECT_EQ(clock.elapsedSeconds(kInvalidHostTime), 0);
  clock.pause(s(110));
  EXPECT_FALSE(clock.map(kInvalidHostTime));
  EXPECT_DOUBLE_EQ(clock.elapsedSeconds(kInvalidHostTime), 10);
  // Invalid times don't pause, resume or start the clock.
  clock.resume(kInvalidHostTime);
  EXPECT_TRUE(clock.isPaused());
  clock.resume(s(111));
  clock.pause(kInvalidHostTime);
  EXPECT_FALSE(clock.isPaused());
  clock.start(kInvalidHostTime);
  EXPECT_FALSE(clock.origin.has_value());
  EXPECT_FALSE(clock.map(s(100)));
}

TEST(TimeMapper, ElapsedTimeAtAStopDuringAPauseEndsAtThePause) {
  TimeMapper clock;
  clock.start(s(100));
  clock.pause(s(110));
  clock.resume(s(115));
  clock.pause(s(125.25));
  // Stopped at 300 s while paused: the timeline ended at the pause.
  EXPECT_DOUBLE_EQ(clock.elapsedSeconds(s(300)), 20.25);
}

TEST(TimeMapper, ExtremeTimesNeitherOverflowNorMapBackwards) {
  TimeMapper clock;
  clock.start(std::numeric_limits<int64_t>::min() + 1);
  EXPECT_FALSE(clock.map(std::numeric_limits<int64_t>::max()));  // the difference doesn't fit
  EXPECT_EQ(clock.elapsedSeconds(std::numeric_limits<int64_t>::max()), 0);

  clock.start(s(100));
  // A resume stamped before its pause adds no negative pause.
  clock.pause(s(110));
  clock.resume(s(105));
  EXPECT_EQ(clock.pausedTotal, 0);
  expectMaps(clock, {{120, 20}});

  clock.pause(s(130));
  clock.resume(std::numeric_limits<int64_t>::max());
  EXPECT_GT(clock.pausedTotal, 0);
  expectMaps(clock, {{131, std::nullopt}});
}

}  // namespace
}  // namespace qv
