/*
 * Puts a backend in front of OpenCV's TBB one that consults a per-thread flag whenever a loop
 * starts. The scope object sets the flag and later restores the value it found, so nested scopes
 * keep loops on the thread until the outermost ends.
 */
#include "imaging/ParallelLoops.h"

#include <opencv2/core.hpp>
#include <opencv2/core/parallel/backend/parallel_for.tbb.hpp>

#include <atomic>
#include <memory>

namespace qv {

namespace {

thread_local bool loopsOnThisThread = false;
std::atomic<bool> installed{false};

// OpenCV's own TBB pool, unless the calling thread asked to keep its loops.
class ThreadAwareLoops final : public cv::parallel::tbb::ParallelForBackend {
 public:
  void parallel_for(int tasks, FN_parallel_for_body_cb_t body, void* data) override {
    if (loopsOnThisThread) {
      body(0, tasks, data);
      return;
    }
    ParallelForBackend::parallel_for(tasks, body, data);
  }
  int getThreadNum() const override { return loopsOnThisThread ? 0 : ParallelForBackend::getThreadNum(); }
  const char* getName() const override { return "quorvane-tbb"; }
};

}  // namespace

void installParallelLoops() {
  // The exchange lets one caller through even when several arrive together; later calls do
  // nothing.
  if (installed.exchange(true)) return;
  cv::parallel::setParallelForBackend(std::make_shared<ThreadAwareLoops>());
}

bool parallelLoopsInstalled() { return installed.load(); }

LoopsOnThisThread::LoopsOnThisThread() : previous_(loopsOnThisThread) { loopsOnThisThread = true; }

LoopsOnThisThread::~LoopsOnThisThread() { loopsOnThisThread = previous_; }

}  // namespace qv
