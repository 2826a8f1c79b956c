// What the meeting-timer panel shows through a timer's life, at given dates.
#include "presenter/TimerFace.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Builds CountdownTimer values by hand and asks TimerFace::at what the panel shows at a given
// time, so no clock runs. Dates are written as start plus some seconds, which makes the offset the
// timer's age. The returned face is compared by text, colour, opacity and the pause button's
// wording. The last test checks the position names on their own.
constexpr double start = 1000;
const QColor settingsColour(0xF5, 0xF5, 0xF5);
const QColor red(0xFF, 0x45, 0x3A);

// Gives a timer running since start by setting startedAt directly; without that field a timer
// counts as never started.
CountdownTimer countdown(double total) {
  CountdownTimer t;
  t.total = total;
  t.startedAt = start;
  return t;
}

TEST(TimerFace, FollowsTheTimerFromNeverStartedThroughOvertimeAndPause) {
  const TimerSettings settings;
  CountdownTimer paused = countdown(60);
  // Paused after 10 of 60 s, it holds at 00:50 however late it is read.
  paused.pause(start + 10);
  CountdownTimer added = countdown(60);
  // The total becomes 120 s, so 61.5 s in, 58.5 s are left and show as 00:59.
  added.adjust(60);
  CountdownTimer upward;
  upward.mode = TimerMode::countUp;
  upward.startedAt = start;
  struct Case {
    const char* what;
    CountdownTimer timer;
    double at;
    QString text;
    QColor colour;
    double opacity;
    QString pause;
  };
  // Counting down rounds up to whole seconds: 59.8 s left shows 01:00, half a second past the end
  // still 00:00, and 1.5 s past it one second of overtime. Counting up drops the fraction, so 75.4
  // s shows 01:15. The overtime sign is U+2212, not a hyphen.
  const Case cases[] = {
      {"never started", CountdownTimer{}, start, "--:--", settingsColour, 1, "Pause"},
      {"running", countdown(60), start + 0.2, "01:00", settingsColour, 1, "Pause"},
      {"the first second after the end", countdown(60), start + 60.5, "00:00", settingsColour, 1, "Pause"},
      {"overtime", countdown(60), start + 61.5, QString::fromUtf8("\u221200:01"), red, 1, "Pause"},
      {"a minute more in overtime", added, start + 61.5, "00:59", settingsColour, 1, "Pause"},
      {"paused", paused, start + 30, "00:50", settingsColour, 0.55, "Resume"},
      {"counting up", upward, start + 75.4, "01:15", settingsColour, 1, "Pause"},
  };
  for (const Case& c : cases) {
    const TimerFace face = TimerFace::at(c.timer, settings, c.at);
    EXPECT_EQ(face.text, c.text) << c.what;
    EXPECT_EQ(face.colour, c.colour) << c.what;
    EXPECT_EQ(face.opacity, c.opacity) << c.what;
    EXPECT_EQ(face.pauseTitle, c.pause) << c.what;
    EXPECT_EQ(face.pauseHelp, c.pause == "Resume" ? "Continue the timer" : "Pause the timer") << c.what;
  }
}

TEST(TimerFace, AMinuteMoreOrLessLeavesAnUnstartedTimerAlone) {
  CountdownTimer t;
  t.total = 300;
  const CountdownTimer before = t;
  t.adjust(60);
  t.adjust(-60);
  EXPECT_EQ(t, before);
  EXPECT_EQ(TimerFace::at(t, TimerSettings{}, start).text, "--:--");
}

TEST(TimerFace, TheSettingsColourShowsOutsideOvertime) {
  TimerSettings settings;
  settings.colorHex = 0x30D158;
  EXPECT_EQ(TimerFace::at(countdown(60), settings, start + 1).colour, QColor(0x30, 0xD1, 0x58));
  // Two seconds past the end, red takes precedence over the chosen colour.
  EXPECT_EQ(TimerFace::at(countdown(60), settings, start + 62).colour, red);
}

TEST(TimerFace, EveryPlaceHasItsName) {
  const std::pair<TimerPosition, const char*> names[] = {
      {TimerPosition::topLeft, "Top left"},       {TimerPosition::topCenter, "Top center"},
      {TimerPosition::topRight, "Top right"},     {TimerPosition::bottomLeft, "Bottom left"},
      {TimerPosition::bottomCenter, "Bottom center"}, {TimerPosition::bottomRight, "Bottom right"},
  };
  for (const auto& [position, name] : names) EXPECT_EQ(timerPositionName(position), QString::fromUtf8(name));
}

}  // namespace
}  // namespace qv
