// The bounded wait's pool: results within the bound, stuck jobs held to a fixed
// number of threads, abandoned jobs dropped, and no job left running at exit.

#include "media/BoundedWait.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <string>

namespace qv {
namespace {

using namespace std::chrono_literals;

// Long enough for any job here that isn't held; not a speed requirement.
constexpr auto generous = 20s;

// Holds every job that waits on it until released. A job that may outlive the
// gate (on the shared pool) keeps a copy of opened() instead.
class Gate {
 public:
  void wait() const { opened_.wait(); }
  void open() { promise_.set_value(); }
  std::shared_future<void> opened() const { return opened_; }

 private:
  std::promise<void> promise_;
  std::shared_future<void> opened_ = promise_.get_future().share();
};

size_t processThreads() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

TEST(BoundedWait, GivesTheResultOfAJobThatFinishesInTime) {
  EXPECT_EQ(runWithin<int>(generous, [] { return std::optional<int>(42); }), std::optional<int>(42));
  EXPECT_EQ(runWithin<int>(generous, [] { return std::optional<int>(); }), std::nullopt);
}

TEST(BoundedWait, JobThatThrowsGivesNoResultAndThePoolGoesOn) {
  EXPECT_EQ(runWithin<int>(generous, []() -> std::optional<int> { throw std::runtime_error("broken file"); }),
            std::nullopt);
  EXPECT_EQ(runWithin<int>(generous, [] { return std::optional<int>(7); }), std::optional<int>(7));
}

TEST(BoundedWait, StuckJobsKeepToTheBoundOfThreads) {
  Gate gate;
  std::atomic<int> entered{0}, ran{0};
  const auto stuck = [&] {
    ++entered;
    gate.wait();
    ++ran;
  };
  {
    JobPool pool(2);
    // Until both threads hold a stuck job (a job no thread took in time is dropped).
    while (entered < 2) EXPECT_FALSE(pool.runWithin(20ms, stuck));
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(pool.runWithin(20ms, stuck));
      EXPECT_EQ(pool.threadCount(), 2u);
    }
    gate.open();
    // Once the stuck jobs end the pool serves again.
    EXPECT_TRUE(pool.runWithin(generous, [&] { ++ran; }));
    EXPECT_EQ(pool.threadCount(), 2u);
  }  // joined here
  // Only the two jobs that had a thread ran; the ones that timed out in the queue didn't.
  EXPECT_EQ(entered.load(), 2);
  EXPECT_EQ(ran.load(), 3);
}

TEST(BoundedWait, SharedPoolDoesNotGrowThreadsForStuckJobs) {
  Gate gate;
  const size_t before = processThreads();
  for (size_t i = 0; i < 3 * JobPool::sharedThreads; ++i) {
    EXPECT_EQ(runWithin<int>(20ms, [opened = gate.opened()] {
                opened.wait();
                return std::optional<int>(1);
              }),
              std::nullopt);
  }
  EXPECT_LE(processThreads(), before + JobPool::sharedThreads);
  EXPECT_LE(JobPool::shared().threadCount(), JobPool::sharedThreads);
  gate.open();
  EXPECT_EQ(runWithin<int>(generous, [] { return std::optional<int>(2); }), std::optional<int>(2));
}

TEST(BoundedWait, JobThatTimedOutBeforeStartingNeverRuns) {
  JobPool pool(1);
  Gate gate;
  std::atomic<bool> lateJobRan{false};
  EXPECT_FALSE(pool.runWithin(20ms, [&] { gate.wait(); }));
  EXPECT_FALSE(pool.runWithin(20ms, [&] { lateJobRan = true; }));
  gate.open();
  // Jobs run in order: had the late one stayed queued, it would run before this one.
  EXPECT_TRUE(pool.runWithin(generous, [] {}));
  EXPECT_FALSE(lateJobRan);
}

TEST(BoundedWait, PoolDestroyedWithAJobRunningWaitsForIt) {
  std::atomic<bool> started{false}, finished{false};
  {
    JobPool pool(1);
    // A job that timed out before a thread took it is dropped, so submit until one runs.
    while (!started) {
      pool.runWithin(1ms, [&] {
        started = true;
        std::this_thread::sleep_for(100ms);
        finished = true;
      });
    }
  }
  EXPECT_TRUE(finished);
}

// The helper returns from main while its job still runs; the job must end before
// static objects are destroyed, and the process must end cleanly.
TEST(BoundedWait, JobRunningAtExitFinishesBeforeStaticsGo) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(QV_EXIT_JOB_HELPER, QV_EXIT_JOB_HELPER, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string output;
  char chunk[256];
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) != 0;) {
    if (n > 0) output.append(chunk, static_cast<size_t>(n));
    else if (errno != EINTR) break;
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_EQ(output, "job finished\n");
}

}  // namespace
}  // namespace qv
