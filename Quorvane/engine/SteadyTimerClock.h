/*
 * Declares a timer clock whose wait another thread can cancel; the mutex guards the flag that the
 * condition variable's waiters check.
 */
#pragma once
// TimerClock on CLOCK_MONOTONIC (std::chrono::steady_clock on Linux).

#include "engine/TimerClock.h"

#include <condition_variable>
#include <mutex>

namespace qv {

class SteadyTimerClock : public TimerClock {
 public:
  int64_t nowNanos() override;
  bool waitUntil(int64_t deadlineNanos) override;
  void cancel() override;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool cancelled_ = false;
};

}  // namespace qv
