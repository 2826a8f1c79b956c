/*
 * Runs drawing jobs on a fixed set of threads fed from one queue, first in, first out. The mutex
 * guards the queue, the stop flag and the count of busy workers, but is not held while a job
 * draws.
 */
#include "editor/ComposeWorkers.h"

#include "imaging/ParallelLoops.h"
#include "media/ExactPictures.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <optional>

namespace qv {

ComposeWorkers::ComposeWorkers(int count) : workers_(std::max(count, 1)) {
  for (int i = 0; i < workers_; ++i) {
    threads_.emplace_back([this] { run(); });
    // Linux allows names of 15 characters; this has 14.
    pthread_setname_np(threads_.back().native_handle(), "editor.compose");
  }
}

ComposeWorkers::~ComposeWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Waits for queued jobs too, since workers leave only once the queue is empty.
  for (std::thread& t : threads_) t.join();
}

void ComposeWorkers::post(std::function<void(Compositor&)> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

int ComposeWorkers::availableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Counts the cores this process may use, which can be fewer than the machine has.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return std::max(1, int(std::thread::hardware_concurrency()));
  return std::max(1, CPU_COUNT(&set));
}

void ComposeWorkers::run() {
  // One per thread, so jobs never share a compositor.
  Compositor compositor(std::make_shared<ExactPictures>());
  for (;;) {
    std::function<void(Compositor&)> job;
    bool split = workers_ == 1;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping and drained
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Decided under the lock, before this job counts itself as busy.
      split = split || (busy_ == 0 && jobs_.empty());
      ++busy_;
    }
    {
      // A frame drawn alone (a paused picture) splits its loops over the
      // pool; frames drawn side by side keep theirs on their own threads.
      std::optional<LoopsOnThisThread> loops;
      if (!split) loops.emplace();
      job(compositor);
    }
    std::lock_guard lock(mutex_);
    --busy_;
  }
}

}  // namespace qv
