#pragma once
// A few threads that draw frames side by side, each with a compositor of its
// own (its pools and caches are never shared), taking jobs in the order they
// come. Frames drawn this way are the same, bit for bit, whichever thread drew
// them: a compositor's output depends only on its inputs.
//
// Threads: `post` from any thread; each job runs on one of the workers
// ("editor.compose"). While other jobs run or wait, the loops a job starts
// stay on its own thread: frames already run side by side, and splitting each
// one again only adds waking and spinning. A job alone (or the only worker's)
// splits them, the shortest wait for one frame. The destructor runs every job posted, then joins.

#include "compositor/Compositor.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

class ComposeWorkers {
 public:
  explicit ComposeWorkers(int count);
  ~ComposeWorkers();

  ComposeWorkers(const ComposeWorkers&) = delete;
  ComposeWorkers& operator=(const ComposeWorkers&) = delete;

  int count() const { return workers_; }
  void post(std::function<void(Compositor&)> job);

  // The processors this process may run on (its affinity), at least 1.
  static int availableCores();

 private:
  void run();

  const int workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void(Compositor&)>> jobs_;
  int busy_ = 0;  // jobs running now
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace qv
