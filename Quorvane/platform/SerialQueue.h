#pragma once
// A named worker thread that runs tasks one at a time, in submission order.
// Stands in for each of the program's named queues ("digital.orvel.Quorvane.render", …).
//
// Thread: any thread may submit. `sync` from the queue's own thread runs the task
// inline instead of deadlocking. Tasks must not throw; an exception that escapes a
// task is caught and dropped so that it never crosses the queue.

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qv {

class SerialQueue {
 public:
  explicit SerialQueue(QString label);
  // Runs every task already submitted, then stops the thread.
  ~SerialQueue();

  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  const QString& label() const { return label_; }

  void async(std::function<void()> task);
  // Blocks until the task has run on the queue.
  void sync(const std::function<void()>& task);

  bool isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void run();

  QString label_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace qv
