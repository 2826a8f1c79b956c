#pragma once
// The render loop's strict timer: fires at start + k / max(fps, 1) seconds on a
// fixed grid (no drift from late ticks) and runs each tick on the render queue.
// A tick still queued when the next deadline comes is not queued again: the
// late deadline is skipped and counted. A tick that is running leaves room for
// one more behind it, so a deadline passed during a slow tick runs as soon as
// the queue is free.
//
// Threads: the timer waits on a thread of its own; `onTick` runs on the render
// queue given at construction, never on the timer's thread. Construct, destroy
// and call `stop` from any thread except the render queue's, since `stop` joins
// the waiting thread (it never waits for the render queue).

#include "engine/TimerClock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace qv {

class SerialQueue;

class RenderTimer {
 public:
  // Runs on the render queue with the deadline the tick was due at.
  using Tick = std::function<void(int64_t deadlineNanos)>;

  RenderTimer(SerialQueue& renderQueue, std::unique_ptr<TimerClock> clock, int64_t fps, Tick onTick);
  ~RenderTimer();

  RenderTimer(const RenderTimer&) = delete;
  RenderTimer& operator=(const RenderTimer&) = delete;

  static int64_t intervalNanos(int64_t fps);
  // The k-th deadline after `start`: exact, so late ticks never shift the grid.
  static int64_t deadline(int64_t start, int64_t fps, int64_t k);

  int64_t startNanos() const { return start_; }
  int64_t skippedTicks() const { return skipped_.load(); }

 private:
  void run();

  SerialQueue& queue_;
  std::unique_ptr<TimerClock> clock_;
  const int64_t fps_;
  const int64_t start_;
  Tick onTick_;
  // Shared with queued ticks, so a tick queued before destruction finds it gone.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  std::shared_ptr<std::atomic<bool>> tickPending_ = std::make_shared<std::atomic<bool>>(false);
  std::atomic<int64_t> skipped_{0};
  std::thread thread_;
};

}  // namespace qv
