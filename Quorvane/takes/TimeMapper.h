#pragma once
// The take clock: turns host-clock times (integer nanoseconds of the monotonic
// clock) into take time, which starts at 0 and runs on without a gap across
// every pause. A plain value with no lock; the recorder holds it under its own.
// Arithmetic stays in integer nanoseconds so nothing drifts over a long take.

#include <cstdint>
#include <limits>
#include <optional>

namespace qv {

// A host time that carries no time (the same value as FFmpeg's "no timestamp").
inline constexpr int64_t kInvalidHostTime = std::numeric_limits<int64_t>::min();

struct TimeMapper {
  std::optional<int64_t> origin;      // host time the take started at
  int64_t pausedTotal = 0;            // length of all finished pauses
  std::optional<int64_t> pauseStart;  // host time the open pause began at

  // Starts (or restarts) the clock: every earlier pause is forgotten. An
  // invalid time leaves a clock that maps nothing.
  void start(int64_t hostTime);
  // Opens a pause; nothing while not started or already paused.
  void pause(int64_t hostTime);
  // Closes the open pause; nothing while running.
  void resume(int64_t hostTime);

  // Take time in nanoseconds, or nothing before the start, before the origin,
  // inside an open pause, for an invalid time or when it would be negative.
  std::optional<int64_t> map(int64_t hostTime) const;
  // Seconds of take time at `hostTime`, frozen at the pause point while paused;
  // 0 before the start and instead of a negative reading.
  double elapsedSeconds(int64_t hostTime) const;
  bool isPaused() const { return pauseStart.has_value(); }

  friend bool operator==(const TimeMapper&, const TimeMapper&) = default;
};

inline constexpr double nanosToSeconds(int64_t nanos) { return static_cast<double>(nanos) / 1e9; }

}  // namespace qv
