#include "takes/PointerTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace qv {
namespace {

constexpr double h = kPointerStep;
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The grid index of a take time (the same rounding as the lookup).
std::size_t at(double t) { return static_cast<std::size_t>(std::round(t / h)); }

void expectPoint(const std::optional<Point>& got, std::optional<Point> want, double tolerance = 1e-12) {
  ASSERT_EQ(got.has_value(), want.has_value());
  if (!want) return;
  EXPECT_NEAR(got->x, want->x, tolerance);
  EXPECT_NEAR(got->y, want->y, tolerance);
}

TEST(PointerTrack, LengthFollowsTheDurationWithinLimits) {
  const std::size_t cap = static_cast<std::size_t>(std::trunc(kPointerTrackSeconds / h)) + 2;
  struct Row {
    double duration;
    std::size_t entries;
  };
  for (const Row row : {
           Row{10, 1202},        // Int(10 × 120) + 2
           Row{0, 2},
           Row{1.0 / 240, 2},    // truncated, not rounded
           Row{3600, 432002},
           Row{-0.005, 2},       // a negative duration: at most two entries
           Row{-0.01, 1},
           Row{-1.0 / 60, 0},    // none from -1/60 s down
           Row{-5, 0},
           Row{kPointerTrackSeconds, cap},
           Row{kPointerTrackSeconds + 3600, cap},  // a longer take keeps its first hours
           Row{1e300, cap},
           Row{std::numeric_limits<double>::max(), cap},
           Row{nan, 0},
           Row{inf, 0},
           Row{-inf, 0},
       }) {
    EXPECT_EQ(pointerTrackLength(row.duration), row.entries) << row.duration;
  }
  EXPECT_EQ(pointerTrackLength(10, 0), 0u);    // no grid without a step
  EXPECT_EQ(pointerTrackLength(10, nan), 0u);
}

TEST(PointerTrack, NoSamplesLeaveEveryEntryAbsent) {
  const PointerTrack track = resampleCursor({}, 1202, h);
  ASSERT_EQ(track.size(), 1202u);
  for (const auto& entry : track) EXPECT_FALSE(entry);
  EXPECT_EQ(smoothCursor(track, h, 14), track);
}

// One sample at 2 s shows from 0.1 s before it until 0.3 s after it.
TEST(PointerTrack, ASingleSampleShowsShortlyBeforeAndAfterIt) {
  const Point p{0.25, 0.75};
  const PointerTrack track = resampleCursor({{2.0, p}}, pointerTrackLength(5), h);
  struct Row {
    double t;
    bool shown;
  };
  // (The edges themselves, 1.9 s and 2.3 s, fall either way by rounding.)
  for (const Row row : {Row{1.85, false}, Row{1.89, false}, Row{1.91, true}, Row{1.95, true}, Row{2.0, true},
                        Row{2.25, true}, Row{2.29, true}, Row{2.31, false}, Row{2.35, false}, Row{4.0, false}}) {
    SCOPED_TRACE(row.t);
    expectPoint(track[at(row.t)], row.shown ? std::optional(p) : std::nullopt);
  }
}

TEST(PointerTrack, CloseSamplesAreJoinedAndDistantOnesAreNot) {
  const Point a{0.1, 0.2};
  const Point b{0.5, 0.6};
  const Point mid{0.3, 0.4};
  struct Row {
    double t;
    std::optional<Point> want;
  };
  {
    SCOPED_TRACE("0.2 s apart: a straight line");
    const PointerTrack track = resampleCursor({{1.0, a}, {1.2, b}}, pointerTrackLength(3), h);
    for (const Row row : {Row{1.0, a}, Row{1.1, mid}, Row{1.2, b}, Row{1.45, b}, Row{1.55, std::nullopt}}) {
      SCOPED_TRACE(row.t);
      expectPoint(track[at(row.t)], row.want, 1e-9);
    }
  }
  {
    SCOPED_TRACE("0.5 s apart: held, then gone until the next one");
    const PointerTrack track = resampleCursor({{1.0, a}, {1.5, b}}, pointerTrackLength(3), h);
    // Only the first sample has a lead-in.
    for (const Row row : {Row{1.0, a}, Row{1.25, a}, Row{1.35, std::nullopt}, Row{1.45, std::nullopt},
                          Row{1.5, b}, Row{1.75, b}}) {
      SCOPED_TRACE(row.t);
      expectPoint(track[at(row.t)], row.want, 1e-9);
    }
  }
}

TEST(PointerTrack, OfTwoSamplesAtOneTimeTheLaterWins) {
  const Point first{0.1, 0.1};
  const Point second{0.9, 0.9};
  const PointerTrack track = resampleCursor({{1.0, first}, {1.0, second}}, pointerTrackLength(2), h);
  expectPoint(track[at(1.0)], second);
  expectPoint(track[at(1.2)], second);
  // Before the time, the lead-in shows the first of them.
  expectPoint(track[at(0.95)], first);
}

TEST(PointerTrack, SmoothingSnapsOnJumpsAndGapsAndGlidesOtherwise) {
  // Still at (0.2, 0.5) for 1 s, then a move of 0.1 held for 1 s.
  PointerTrack raw(240);
  for (std::size_t i = 0; i < 120; ++i) raw[i] = Point{0.2, 0.5};
  for (std::size_t i = 120; i < 240; ++i) raw[i] = Point{0.3, 0.5};
  const PointerTrack fast = smoothCursor(raw, h, 14);
  const PointerTrack slow = smoothCursor(raw, h, 3.5);
  ASSERT_EQ(fast.size(), raw.size());
  const double kFast = 1 - std::exp(-14 * h);
  EXPECT_NEAR(kFast, 0.1101, 1e-4);
  EXPECT_NEAR(1 - std::exp(-3.5 * h), 0.0287, 1e-4);
  expectPoint(fast[0], Point{0.2, 0.5});  // no previous result: the entry itself
  expectPoint(fast[120], Point{0.2 + 0.1 * kFast, 0.5}, 1e-12);
  // Gradual, and faster in the drawing track than in the camera's.
  for (std::size_t i : {121u, 130u, 160u}) {
    SCOPED_TRACE(i);
    EXPECT_GT(fast[i]->x, 0.2);
    EXPECT_LT(fast[i]->x, 0.3);
    EXPECT_GT(fast[i]->x, slow[i]->x);
    EXPECT_GT(slow[i]->x, 0.2);
  }
  EXPECT_NEAR(fast[239]->x, 0.3, 1e-4);

  // A jump of half the content: both tracks are there at once.
  PointerTrack jump = raw;
  for (std::size_t i = 120; i < 240; ++i) jump[i] = Point{0.7, 0.5};
  expectPoint(smoothCursor(jump, h, 14)[120], Point{0.7, 0.5});
  expectPoint(smoothCursor(jump, h, 3.5)[120], Point{0.7, 0.5});

  // After a gap the pointer starts again where it is, without lag.
  PointerTrack gap = raw;
  gap[119].reset();
  const PointerTrack afterGap = smoothCursor(gap, h, 14);
  EXPECT_FALSE(afterGap[119]);
  expectPoint(afterGap[120], Point{0.3, 0.5});
}

// The comparison runs against the previous smoothed result: small steps that
// add up to a jump from the raw start still glide.
TEST(PointerTrack, SmoothingComparesWithTheSmoothedPosition) {
  PointerTrack raw(3);
  raw[0] = Point{0, 0};
  raw[1] = Point{0.3, 0};   // 0.3 from the smoothed (0, 0): glides
  raw[2] = Point{0.4, 0};   // 0.1 from raw[1], but about 0.37 from the smoothed result: snaps
  const PointerTrack out = smoothCursor(raw, h, 14);
  const double k = 1 - std::exp(-14 * h);
  expectPoint(out[1], Point{0.3 * k, 0});
  expectPoint(out[2], Point{0.4, 0});
}

TEST(PointerTrack, LookupRoundsToTheNearestEntry) {
  PointerTrack track(4);
  track[0] = Point{0, 0};
  track[1] = Point{1, 1};
  track[3] = Point{3, 3};
  struct Row {
    double t;
    std::optional<Point> want;
  };
  for (const Row row : {Row{0, Point{0, 0}}, Row{-5, Point{0, 0}} /* clamped at entry 0 */,
                        Row{0.4 * h, Point{0, 0}}, Row{0.5 * h, Point{1, 1}} /* halves away from zero */,
                        Row{1.2 * h, Point{1, 1}}, Row{2 * h, std::nullopt} /* an absent entry */,
                        Row{3 * h, Point{3, 3}}, Row{3.6 * h, std::nullopt} /* past the end */,
                        Row{1e300, std::nullopt}, Row{inf, std::nullopt}, Row{nan, std::nullopt},
                        Row{-inf, Point{0, 0}}}) {
    SCOPED_TRACE(row.t);
    expectPoint(pointerAt(track, row.t), row.want);
  }
  EXPECT_FALSE(pointerAt(PointerTrack{}, 0));
}

// Entries read back as they were set, including a position that isn't a
// number, and a track whose entry was set and then cleared equals one never set.
TEST(PointerTrack, EntriesReadBackAsSetAndClearedOnesLeaveNoTrace) {
  PointerTrack track(4);
  track[0] = Point{0.25, 0.75};
  track[1] = Point{nan, 1};
  track[2] = Point{0.5, 0.5};
  track[2].reset();
  track[3] = std::optional<Point>(Point{0, 0});
  const PointerTrack& read = track;
  expectPoint(read[0], Point{0.25, 0.75});
  ASSERT_TRUE(read[1]);
  EXPECT_TRUE(std::isnan(read[1]->x));
  EXPECT_FALSE(read[2]);
  expectPoint(read[3], Point{0, 0});
  EXPECT_EQ(track[0]->y, 0.75);

  std::vector<std::optional<Point>> listed(read.begin(), read.end());
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0], (Point{0.25, 0.75}));
  EXPECT_FALSE(listed[2]);

  PointerTrack cleared(2), fresh(2);
  cleared[1] = Point{0.3, 0.4};
  EXPECT_NE(cleared, fresh);
  cleared[1] = std::nullopt;
  EXPECT_EQ(cleared, fresh);
  PointerTrack copy = track;
  copy[0] = Point{1, 1};
  expectPoint(read[0], Point{0.25, 0.75});
  EXPECT_NE(copy, track);
}

}  // namespace
}  // namespace qv
