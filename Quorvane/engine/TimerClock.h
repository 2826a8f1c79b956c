#pragma once
// The clock a render timer waits on: monotonic nanoseconds, and a wait that a
// cancel ends early. Injectable so tests can step time by hand.

#include <cstdint>

namespace qv {

class TimerClock {
 public:
  virtual ~TimerClock() = default;
  virtual int64_t nowNanos() = 0;
  // Returns when the clock reaches `deadline` (true) or `cancel()` was called (false).
  virtual bool waitUntil(int64_t deadlineNanos) = 0;
  // Ends the current and every later wait; called from any thread.
  virtual void cancel() = 0;
};

}  // namespace qv
