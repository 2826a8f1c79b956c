#include "engine/RenderTimer.h"

#include "platform/SerialQueue.h"

#include <pthread.h>

#include <algorithm>

namespace qv {

int64_t RenderTimer::intervalNanos(int64_t fps) { return 1'000'000'000 / std::max<int64_t>(fps, 1); }

int64_t RenderTimer::deadline(int64_t start, int64_t fps, int64_t k) {
  // k × 1e9 / fps in integers: exact for every rate, so the grid never drifts.
  const int64_t rate = std::max<int64_t>(fps, 1);
  return start + (k / rate) * 1'000'000'000 + (k % rate) * 1'000'000'000 / rate;
}

RenderTimer::RenderTimer(SerialQueue& renderQueue, std::unique_ptr<TimerClock> clock, int64_t fps, Tick onTick)
    : queue_(renderQueue),
      clock_(std::move(clock)),
      fps_(std::clamp<int64_t>(fps, 1, 1000)),
      start_(clock_->nowNanos()),
      onTick_(std::move(onTick)) {
  thread_ = std::thread([this] { run(); });
  pthread_setname_np(thread_.native_handle(), "render.timer");
}

RenderTimer::~RenderTimer() {
  alive_->store(false);
  clock_->cancel();
  if (thread_.joinable()) thread_.join();
}

void RenderTimer::run() {
  int64_t k = 0;
  while (clock_->waitUntil(deadline(start_, fps_, k))) {
    const int64_t due = deadline(start_, fps_, k);
    if (tickPending_->exchange(true)) {
      skipped_.fetch_add(1);
    } else {
      // Cleared as the tick starts: a deadline that passes while a long tick
      // runs queues one more behind it, so one slow frame doesn't cost the next.
      queue_.async([alive = alive_, pending = tickPending_, tick = onTick_, due] {
        pending->store(false);
        if (alive->load()) tick(due);
      });
    }
    // Next grid point after now: a stalled machine skips deadlines instead of bursting.
    const int64_t now = clock_->nowNanos();
    ++k;
    while (deadline(start_, fps_, k) <= now) {
      ++k;
      skipped_.fetch_add(1);
    }
  }
}

}  // namespace qv
