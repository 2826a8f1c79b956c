/*
 * Checks the timer's arithmetic, its text and the render statistics without an engine or a real
 * clock. Times are passed in as plain numbers, so each expected value can be worked out by hand.
 * The timer cases set up a running timer, change it and read it at chosen moments; the monitor
 * cases feed in ticks and read the snapshot or the dropped count.
 */
#include "engine/CountdownTimer.h"
#include "engine/PerformanceMonitor.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

CountdownTimer started(TimerMode mode, double total, double at) {
  CountdownTimer t;
  t.mode = mode;
  t.total = total;
  t.startedAt = at;
  return t;
}

// The true minus sign, U+2212. A plain hyphen in the timer's text would fail the comparisons.
const QString minus = QString(QChar(0x2212));

}  // namespace

TEST(CountdownTimer, CountdownSecondsAroundItsEnd) {
  const double d = 1000;
  const CountdownTimer t = started(TimerMode::countdown, 600, d);
  struct Row { double at; int64_t shown; };
  // The display is the total less the whole seconds elapsed: at 599.5 s it is 600 - 599 = 1. Zero
  // therefore lasts a full second before -1 appears at 601.
  for (Row r : {Row{d, 600}, Row{d + 0.99, 600}, Row{d + 599, 1}, Row{d + 599.5, 1}, Row{d + 600, 0},
                Row{d + 600.9, 0}, Row{d + 601, -1}, Row{d + 601.9, -1}})
    EXPECT_EQ(t.displaySeconds(r.at), r.shown) << r.at - d;
  EXPECT_EQ(CountdownTimer{}.displaySeconds(d), std::nullopt);
}

TEST(CountdownTimer, PauseResumeContinuesFromTheBankedTime) {
  CountdownTimer t = started(TimerMode::countUp, 0, 0);
  t.pause(125.4);
  EXPECT_TRUE(t.isPaused());
  EXPECT_DOUBLE_EQ(t.elapsed(140), 125.4);
  t.resume(155.4);
  EXPECT_FALSE(t.isPaused());
  // The 30 s pause doesn't count: 125.4 banked plus the 10 s since the resume.
  EXPECT_DOUBLE_EQ(t.elapsed(165.4), 135.4);
  t.resume(170);  // not paused: nothing
  EXPECT_DOUBLE_EQ(t.elapsed(170), 140.0);
}

TEST(CountdownTimer, Adjustments) {
  CountdownTimer up = started(TimerMode::countUp, 0, 0);
  up.adjust(60);
  EXPECT_EQ(up.displaySeconds(10), 70);
  CountdownTimer early = started(TimerMode::countUp, 0, 0);
  // The display stops at zero but the deficit is kept: 20 - 60 shows 0, and 61 - 60 shows 1.
  early.adjust(-60);
  EXPECT_EQ(early.displaySeconds(20), 0);
  EXPECT_EQ(early.displaySeconds(61), 1);
  CountdownTimer down = started(TimerMode::countdown, 600, 0);
  down.adjust(-660);
  EXPECT_EQ(down.displaySeconds(1), -61);
  EXPECT_EQ(timerText(*down.displaySeconds(1), TimerFormat::minutesSeconds, true), minus + "01:01");
  CountdownTimer stopped;
  stopped.adjust(60);
  EXPECT_EQ(stopped, CountdownTimer{});
  CountdownTimer paused = started(TimerMode::countdown, 600, 0);
  paused.pause(10);
  paused.adjust(60);
  // The minute goes to the remaining time, 660 - 10 = 650, and the pause keeps it there at 500.
  EXPECT_EQ(paused.displaySeconds(500), 650);
}

TEST(TimerText, FormatsTable) {
  struct Row { int64_t s; TimerFormat f; bool down; QString text; };
  const Row rows[] = {
      {0, TimerFormat::minutesSeconds, true, "00:00"},
      {6000, TimerFormat::minutesSeconds, true, "100:00"},
      {-1, TimerFormat::minutesSeconds, true, minus + "00:01"},
      {3725, TimerFormat::hoursMinutesSeconds, true, "01:02:05"},
      {-5, TimerFormat::hoursMinutesSeconds, true, minus + "00:00:05"},
      {61, TimerFormat::minutesOnly, true, "2 min"},
      {60, TimerFormat::minutesOnly, true, "1 min"},
      {0, TimerFormat::minutesOnly, true, "0 min"},
      {-30, TimerFormat::minutesOnly, true, minus + "1 min"},
      {119, TimerFormat::minutesOnly, false, "1 min"},
      {-60, TimerFormat::minutesOnly, false, minus + "1 min"},
  };
  // In whole minutes a countdown rounds up (61 s is 2 min) and a count-up rounds down (119 s is 1
  // min).
  for (const Row& r : rows) EXPECT_EQ(timerText(r.s, r.f, r.down), r.text) << r.s;
  // The smallest int64_t has no positive counterpart, so its sign can't simply be flipped. Any
  // text will do here.
  EXPECT_FALSE(timerText(std::numeric_limits<int64_t>::min(), TimerFormat::minutesSeconds, true).isEmpty());
}

TEST(PerformanceMonitor, EmptyAndSingleTick) {
  PerformanceMonitor m;
  EXPECT_EQ(m.snapshot(), PerformanceMonitor::Snapshot{});
  m.record(7.5, 1.0, 33.3);
  const auto s = m.snapshot();
  EXPECT_EQ(s.fps, 0);
  EXPECT_EQ(s.avgMs, 7.5);
  EXPECT_EQ(s.p95Ms, 7.5);
  EXPECT_EQ(s.dropped, 0);
}

TEST(PerformanceMonitor, DroppedIntervalsAgainstTheBudget) {
  // The rows sit just either side of 1.8 budgets: 60 ms at 30 fps, 1800 ms for a budget of a
  // second.
  struct Row { double intervalMs; double budgetMs; bool dropped; };
  for (Row r : {Row{61, 1000.0 / 30, true}, Row{59, 1000.0 / 30, false}, Row{1801, 1000, true},
                Row{1799, 1000, false}}) {
    PerformanceMonitor m;
    m.record(1, 0, r.budgetMs);
    m.record(1, r.intervalMs / 1000, r.budgetMs);
    EXPECT_EQ(m.dropped(), r.dropped ? 1 : 0) << r.intervalMs;
  }
}

TEST(PerformanceMonitor, WindowsSlideAndThePercentileIndex) {
  PerformanceMonitor m;
  for (int i = 1; i <= 121; ++i) m.record(i, i * 0.04, 1000.0 / 30);  // costs 1..121, 40 ms apart
  const auto s = m.snapshot();
  EXPECT_NEAR(s.fps, 25, 1e-9);
  EXPECT_DOUBLE_EQ(s.avgMs, (2.0 + 121) / 2);  // ticks 2..121 kept
  EXPECT_EQ(s.p95Ms, 2 + 114);                 // index 114 of 2..121
  for (int n : {10, 20}) {
    PerformanceMonitor small;
    // Costs fall from n to 1, so the largest comes first and taking the latest tick would give 1.
    for (int i = 0; i < n; ++i) small.record(n - i, i * 0.03, 33.3);
    EXPECT_EQ(small.snapshot().p95Ms, n) << n;  // the largest
  }
}
