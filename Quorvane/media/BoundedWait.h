#pragma once
// Runs a blocking job (opening a media file, which a slow disk can hold up) on a
// small pool of threads and waits for it at most a given time. A job still
// running then finishes on its own and its result is dropped; a job that hadn't
// started by then is dropped unrun. The pool never grows beyond its bound, so
// stuck jobs can't pile up threads: once every thread is held, later jobs wait
// in the queue and time out. At exit the process-wide pool is joined, so no job
// still runs while static objects are destroyed; a job must therefore end on its
// own (ours read local files through the outside-path helpers).
//
// Thread: runWithin may be called from any thread; jobs run on the pool's threads
// and must not throw (an exception is caught there and counts as no result).

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qv {

class JobPool {
 public:
  explicit JobPool(size_t maximumThreads);
  // Drops the queued jobs and joins the threads, waiting for running jobs.
  ~JobPool();
  JobPool(const JobPool&) = delete;
  JobPool& operator=(const JobPool&) = delete;

  // Runs `job` on a pool thread; true when it finished within `bound`.
  bool runWithin(std::chrono::milliseconds bound, std::function<void()> job);

  // Threads started so far (never more than the bound).
  size_t threadCount() const;

  // The pool runWithin<T> uses: four threads, joined at exit.
  static JobPool& shared();
  static constexpr size_t sharedThreads = 4;

 private:
  struct Ticket;
  void work();

  const size_t maximumThreads_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;      // a job was queued, or the pool stops
  std::condition_variable finished_;  // a job finished, or the pool stops
  std::deque<std::shared_ptr<Ticket>> queue_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

// The job's result when it finishes within `bound`, else nothing.
template <typename T>
std::optional<T> runWithin(std::chrono::milliseconds bound, std::function<std::optional<T>()> job) {
  // Shared with the job: a late job writes into it after the caller has gone.
  auto result = std::make_shared<std::optional<T>>();
  const bool done = JobPool::shared().runWithin(bound, [result, job = std::move(job)] { *result = job(); });
  if (!done) return std::nullopt;
  return std::move(*result);
}

}  // namespace qv
