#pragma once
// This process's windows are real X11 ones here: their events arrive only
// while the event loop runs, so waits run it.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <functional>

namespace qv::test {

// Runs the event loop until `done` holds or `limit` has passed.
inline bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  QDeadlineTimer deadline(limit);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return true;
}

inline void pump(std::chrono::milliseconds time) { pumpUntil([] { return false; }, time); }

}  // namespace qv::test
