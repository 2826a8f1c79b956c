/*
 * Sleeps on a condition variable until a steady-clock deadline or a cancel. A cancel is final: the
 * flag is never cleared, so every later wait returns false at once.
 */
#include "engine/SteadyTimerClock.h"

#include <chrono>

namespace qv {

int64_t SteadyTimerClock::nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool SteadyTimerClock::waitUntil(int64_t deadlineNanos) {
  const std::chrono::steady_clock::time_point deadline{std::chrono::nanoseconds(deadlineNanos)};
  std::unique_lock lock(mutex_);
  // The predicate is checked again on each wake, so a spurious one goes on waiting.
  wake_.wait_until(lock, deadline, [this] { return cancelled_; });
  return !cancelled_;
}

void SteadyTimerClock::cancel() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  wake_.notify_all();
}

}  // namespace qv
