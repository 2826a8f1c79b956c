#pragma once
// Delayed calls for the editor model (the debounced save), behind an interface
// so tests step time by hand. Main thread: tasks are called there, and
// after()/cancel() are called there.

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>

class QTimer;

namespace qv {

class EditorClock {
 public:
  using Task = std::function<void()>;
  virtual ~EditorClock() = default;
  // Calls `task` once, `seconds` from now, on the main thread; the id cancels it.
  virtual uint64_t after(double seconds, Task task) = 0;
  // A task already run or cancelled is ignored.
  virtual void cancel(uint64_t id) = 0;
};

// The application's clock: one single-shot timer per pending task.
class TimedEditorClock final : public QObject, public EditorClock {
 public:
  explicit TimedEditorClock(QObject* parent = nullptr) : QObject(parent) {}
  uint64_t after(double seconds, Task task) override;
  void cancel(uint64_t id) override;

 private:
  uint64_t next_ = 1;
  std::map<uint64_t, QTimer*> timers_;
};

}  // namespace qv
