#pragma once
// The meeting timer's running state. It keeps dates, not a clock: the number
// shown is computed from the current date whenever a frame or a view is drawn.
// A plain value; the engine changes its copy on the render queue only.

#include "model/TimerSettings.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qv {

struct CountdownTimer {
  // Dates are seconds of the wall clock (any fixed epoch; only differences count).
  TimerMode mode = TimerMode::countdown;
  std::optional<double> startedAt;  // start of the current running stretch
  double total = 0;                 // a countdown's length, seconds
  double banked = 0;                // seconds counted before this stretch, plus count-up adjustments
  std::optional<double> pausedAt;

  bool isRunning() const { return startedAt.has_value(); }
  bool isPaused() const { return startedAt && pausedAt; }
  double elapsed(double date) const;
  // Whole seconds to show; negative once a countdown runs into overtime.
  std::optional<int64_t> displaySeconds(double date) const;

  void pause(double date);
  void resume(double date);
  void adjust(int64_t seconds);

  friend bool operator==(const CountdownTimer&, const CountdownTimer&) = default;
};

// "05:07", "01:02:05" or "3 min", with U+2212 in front of negative values.
QString timerText(int64_t seconds, TimerFormat format, bool countingDown);

}  // namespace qv
