#include "platform/SerialQueue.h"

#include <pthread.h>

#include <future>

namespace qv {

SerialQueue::SerialQueue(QString label) : label_(std::move(label)) {
  thread_ = std::thread([this] { run(); });
  // Linux thread names hold 15 bytes; keep the role at the end of the label.
  const QByteArray name = label_.toUtf8().right(15);
  pthread_setname_np(thread_.native_handle(), name.constData());
}

SerialQueue::~SerialQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void SerialQueue::async(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void SerialQueue::sync(const std::function<void()>& task) {
  if (isCurrent()) {
    task();
    return;
  }
  std::promise<void> done;
  auto finished = done.get_future();
  async([&] {
    try {
      task();
    } catch (...) {
    }
    done.set_value();
  });
  finished.wait();
}

void SerialQueue::run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;  // stopping and drained
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    try {
      task();
    } catch (...) {
      // A failing task must not take the queue (and the process) down with it.
    }
  }
}

}  // namespace qv
