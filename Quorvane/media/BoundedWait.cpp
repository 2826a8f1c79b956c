#include "media/BoundedWait.h"

#include <algorithm>

namespace qv {

struct JobPool::Ticket {
  std::function<void()> job;
  bool started = false;
  bool finished = false;
};

JobPool::JobPool(size_t maximumThreads) : maximumThreads_(std::max<size_t>(1, maximumThreads)) {}

JobPool::~JobPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  finished_.notify_all();
  for (auto& thread : threads_) thread.join();
}

JobPool& JobPool::shared() {
  // Made on first use, so it is destroyed (and joined) before every static that
  // existed when the first job was queued.
  static JobPool pool(sharedThreads);
  return pool;
}

size_t JobPool::threadCount() const {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

bool JobPool::runWithin(std::chrono::milliseconds bound, std::function<void()> job) {
  auto ticket = std::make_shared<Ticket>();
  ticket->job = std::move(job);
  std::unique_lock lock(mutex_);
  if (stopping_) return false;
  queue_.push_back(ticket);
  if (queue_.size() > idle_ && threads_.size() < maximumThreads_) threads_.emplace_back([this] { work(); });
  else wake_.notify_one();
  finished_.wait_for(lock, bound, [&] { return ticket->finished || stopping_; });
  if (!ticket->finished && !ticket->started) {
    // Nobody wants its result any more: don't run it later.
    queue_.erase(std::remove(queue_.begin(), queue_.end(), ticket), queue_.end());
  }
  return ticket->finished;
}

void JobPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (stopping_) return;
    auto ticket = std::move(queue_.front());
    queue_.pop_front();
    ticket->started = true;
    std::function<void()> job = std::move(ticket->job);
    lock.unlock();
    try {
      job();
    } catch (...) {
      // No exception leaves the pool's threads; the caller sees no result.
    }
    job = nullptr;  // its captures go before the caller is told
    lock.lock();
    ticket->finished = true;
    finished_.notify_all();
  }
}

}  // namespace qv
