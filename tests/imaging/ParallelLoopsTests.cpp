// Loops kept on the calling thread while it asks, and spread over the pool otherwise.

#include "imaging/ParallelLoops.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>

namespace qv {
namespace {

// The threads a 16-stripe loop of short sleeps ran on.
std::set<std::thread::id> threadsOfALoop() {
  std::mutex mutex;
  std::set<std::thread::id> seen;
  cv::parallel_for_(
      cv::Range(0, 16),
      [&](const cv::Range& r) {
        for (int i = r.start; i < r.end; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(3));
          std::lock_guard lock(mutex);
          seen.insert(std::this_thread::get_id());
        }
      },
      16);
  return seen;
}

TEST(ParallelLoops, ALoopStaysOnItsThreadOnlyWhileThatThreadAsks) {
#ifdef QV_SANITIZE_THREAD
  GTEST_SKIP() << "this build keeps every OpenCV loop on its caller (the pool isn't instrumented)";
#endif
  installParallelLoops();
  ASSERT_TRUE(parallelLoopsInstalled());
  // Asked after the layer is in: it takes OpenCV's thread count as it was set.
  if (std::thread::hardware_concurrency() < 2 || cv::getNumThreads() < 2)
    GTEST_SKIP() << "one worker: every loop runs on its caller anyway";
  const auto me = std::this_thread::get_id();

  EXPECT_GT(threadsOfALoop().size(), 1u) << "without asking, the pool shares the loop";
  {
    LoopsOnThisThread own;
    EXPECT_EQ(threadsOfALoop(), std::set{me});
    {
      LoopsOnThisThread nested;
      EXPECT_EQ(threadsOfALoop(), std::set{me});
    }
    EXPECT_EQ(threadsOfALoop(), std::set{me}) << "the inner scope's end kept the outer one";

    // Another thread's loop meanwhile still uses the pool.
    auto other = std::async(std::launch::async, [] { return threadsOfALoop(); });
    EXPECT_GT(other.get().size(), 1u);
  }
  EXPECT_GT(threadsOfALoop().size(), 1u) << "the scope's end gave the pool back";
}

}  // namespace
}  // namespace qv
