/*
 * Checks how a take's recorded events become the tracks a timeline reads: pointer samples, clicks,
 * keystrokes, strokes with their clears, and spotlight spans. The tests hand timelineTracks events
 * in any order together with the take's duration, and compare whole tracks with expected lists.
 * Events are put in time order first, then sorted by kind into tracks, and those without a finite
 * time or the payload their kind needs are dropped. The duration matters for a spotlight that is
 * still on at the end.
 */
#include "takes/TimelineTracks.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace qv {
namespace {

using K = TakeEvent::Kind;
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// A coordinate left out stays unset, which differs from 0: an event without one has no position
// and is skipped.
TakeEvent at(double t, K kind, std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt) {
  TakeEvent e(t, kind);
  e.x = x;
  e.y = y;
  return e;
}

// An unset state makes an event that says neither on nor off, which must leave the spotlight as it
// is.
TakeEvent spotlight(double t, std::optional<bool> on) {
  TakeEvent e(t, K::spotlight);
  e.on = on;
  return e;
}

TEST(TimelineTracks, EventsAreUsedInTimeOrderAndEqualTimesKeepTheirOrder) {
  std::vector<TakeEvent> events = {at(2, K::cursor, 0.2, 0.2), at(1, K::cursor, 0.1, 0.1),
                                   at(2, K::cursor, 0.3, 0.3), at(0.5, K::cursor, 0.05, 0.05)};
  const std::vector<TakeEvent> sorted = eventsInTimeOrder(events);
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ(sorted[0].t, 0.5);
  EXPECT_EQ(sorted[1].t, 1);
  EXPECT_EQ(sorted[2].x, 0.2);  // the earlier of the two at 2 s in the given order
  EXPECT_EQ(sorted[3].x, 0.3);
  // The tracks get the unsorted list on purpose, so this shows that timelineTracks does the
  // ordering itself.
  const TimelineTracks tracks = timelineTracks(events, 10);
  // Both samples at 2 s are kept; equal times are not merged.
  const std::vector<PointerSample> want = {{0.5, {0.05, 0.05}}, {1, {0.1, 0.1}}, {2, {0.2, 0.2}}, {2, {0.3, 0.3}}};
  EXPECT_EQ(tracks.pointer, want);
}

// A time that isn't a number can't be ordered; such an event has no place.
TEST(TimelineTracks, EventsWithoutAFiniteTimeAreLeftOut) {
  const std::vector<TakeEvent> events = {at(nan, K::click, 0.1, 0.1), at(1, K::click, 0.2, 0.2),
                                         at(inf, K::click, 0.3, 0.3), at(-inf, K::click, 0.4, 0.4),
                                         at(nan, K::cursor, 0.1, 0.1), at(0.5, K::click, 0.5, 0.5)};
  const TimelineTracks tracks = timelineTracks(events, 10);
  // Just the clicks at 0.5 and 1 s are left of six events, in time order although they were given
  // the other way round. Infinite times are dropped on both sides, not moved to the ends of the
  // take.
  const std::vector<TimelineClick> want = {{0.5, {0.5, 0.5}, false}, {1, {0.2, 0.2}, false}};
  EXPECT_EQ(tracks.clicks, want);
  EXPECT_TRUE(tracks.pointer.empty());
}

TEST(TimelineTracks, EventsWithoutTheirPayloadAreSkipped) {
  TakeEvent rightClick = at(3, K::click, 0.7, 0.8);
  rightClick.right = true;
  TakeEvent leftClick = at(4, K::click, 0.1, 0.2);
  leftClick.right = false;
  TakeEvent key = at(5, K::keystroke);
  key.text = QStringLiteral("⌘S");
  const std::vector<TakeEvent> events = {
      at(0.5, K::cursor, 0.5),          // no y
      at(0.6, K::cursor, std::nullopt, 0.5),  // no x
      at(0.7, K::cursor, nan, 0.5),     // not a position
      at(0.8, K::cursor, 0.5, 0.6),
      at(1, K::click, 0.3, 0.4),        // without "right": a left click
      at(2, K::click, 0.3),             // no y
      rightClick, leftClick,
      at(4.5, K::keystroke),            // no text
      key,
      // Kinds the tracks don't read.
      at(6, K::zoom, 0.5, 0.5), at(6, K::scene), at(6, K::layout), at(6, K::pause), at(6, K::resume),
  };
  const TimelineTracks tracks = timelineTracks(events, 10);
  // The three cursor events before 0.8 s each lack a usable coordinate; a NaN counts as missing
  // even when the other one is good.
  EXPECT_EQ(tracks.pointer, (std::vector<PointerSample>{{0.8, {0.5, 0.6}}}));
  // The click at 1 s has no "right" and the one at 4 s has it set to false; both come out as left
  // clicks.
  EXPECT_EQ(tracks.clicks, (std::vector<TimelineClick>{{1, {0.3, 0.4}, false}, {3, {0.7, 0.8}, true},
                                                       {4, {0.1, 0.2}, false}}));
  EXPECT_EQ(tracks.keystrokes, (std::vector<TimelineKeystroke>{{5, QStringLiteral("⌘S")}}));
  // The zoom event does carry a position, so the empty tracks here and the exact lists above show
  // that events are chosen by kind, not by the payload they happen to have.
  EXPECT_TRUE(tracks.spotlight.empty());
  EXPECT_TRUE(tracks.strokes.empty());
  EXPECT_TRUE(tracks.strokeClears.empty());
}

TEST(TimelineTracks, StrokesKeepTheirPairsAndAStrokeWithoutPointsIsAClear) {
  TakeEvent drawn(2, K::stroke);
  // Only entries of exactly two numbers are points: those with three, one or no numbers are
  // dropped one by one, and {0.1, 0.2} and {0.6, 0.7} remain, in order.
  drawn.points = StrokePoints{{0.1, 0.2}, {0.3, 0.4, 0.5}, {0.6, 0.7}, {0.8}, {}};
  TakeEvent laser(3, K::stroke);
  laser.points = StrokePoints{{0.5, 0.5}};
  laser.fade = 1.5;
  laser.laser = true;
  laser.color = 0xFF0000u;
  // Points present but none usable: still a stroke.
  TakeEventExtras noPoints;
  // The list is set but empty, unlike the plain stroke events below where it is unset. That
  // difference alone decides between a stroke without points and a clear.
  noPoints.points = StrokePoints{};
  const TakeEvent empty(4, K::stroke, std::nullopt, std::nullopt, std::nullopt, std::nullopt, noPoints);
  const std::vector<TakeEvent> events = {TakeEvent(5, K::stroke), laser, drawn, empty, TakeEvent(1, K::stroke)};
  const TimelineTracks tracks = timelineTracks(events, 10);
  // Where the event leaves them out, fade becomes 0 and laser false, while the colour stays unset
  // so that it can be told from a chosen one.
  const std::vector<TimelineStroke> want = {
      {2, {{0.1, 0.2}, {0.6, 0.7}}, 0, false, std::nullopt},
      {3, {{0.5, 0.5}}, 1.5, true, 0xFF0000u},
      {4, {}, 0, false, std::nullopt},
  };
  EXPECT_EQ(tracks.strokes, want);
  // The clears were given as 5, then 1, and come out in time order.
  EXPECT_EQ(tracks.strokeClears, (std::vector<double>{1, 5}));
}

// An "on" opens a span if none is open and an "off" closes the open one; either is ignored
// otherwise. In the first row the "on" at 4 s does not move the start from 3, and in "two spans"
// the second "off" at 2 s finds nothing to close.
TEST(TimelineTracks, SpotlightSpans) {
  struct Row {
    const char* name;
    std::vector<TakeEvent> events;
    // A span still open at the end closes at the duration, but never before its own start: 8 with
    // a duration of 10 gives {8, 10}, and 12 gives {12, 12}. NaN compares as neither larger nor
    // smaller, so the start stands.
    double duration;
    std::vector<TimelineSpan> spans;
  };
  const std::vector<Row> rows = {
      {"on twice, then off: one span", {spotlight(3, true), spotlight(4, true), spotlight(6, false)}, 10, {{3, 6}}},
      {"off before any on: nothing", {spotlight(2, false)}, 10, {}},
      {"never switched off: open to the end", {spotlight(8, true)}, 10, {{8, 10}}},
      {"opened after the end: an empty span", {spotlight(12, true)}, 10, {{12, 12}}},
      {"a duration that isn't a number closes at the start", {spotlight(8, true)}, nan, {{8, 8}}},
      {"an endless take keeps it on", {spotlight(8, true)}, inf, {{8, inf}}},
      {"without on: skipped", {spotlight(1, std::nullopt), spotlight(2, true), spotlight(3, std::nullopt),
                               spotlight(4, false)}, 10, {{2, 4}}},
      {"two spans", {spotlight(1, true), spotlight(2, false), spotlight(2, false), spotlight(5, true),
                     spotlight(7, false)}, 10, {{1, 2}, {5, 7}}},
      {"in file order, not time order", {spotlight(6, false), spotlight(3, true)}, 10, {{3, 6}}},
      {"equal times keep their order", {spotlight(3, true), spotlight(3, false)}, 10, {{3, 3}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Spans are compared with ==, which works for the endless row too because infinity equals
    // itself; a NaN end would not.
    EXPECT_EQ(timelineTracks(row.events, row.duration).spotlight, row.spans);
  }
}

}  // namespace
}  // namespace qv
