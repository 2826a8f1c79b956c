/*
 * Keeps one timer per pending task under its id; a firing timer goes through cancel() first, so
 * its id is already gone when the task runs.
 */
#include "editor/EditorClock.h"

#include <QTimer>

#include <cmath>

namespace qv {

uint64_t TimedEditorClock::after(double seconds, Task task) {
  const uint64_t id = next_++;
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  connect(timer, &QTimer::timeout, this, [this, id, task = std::move(task)] {
    cancel(id);
    task();
  });
  timers_[id] = timer;
  timer->start(static_cast<int>(std::lround(std::max(seconds, 0.0) * 1000)));
  return id;
}

void TimedEditorClock::cancel(uint64_t id) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  // Deferred because cancel() also runs inside this timer's own timeout.
  it->second->deleteLater();
  timers_.erase(it);
}

}  // namespace qv
