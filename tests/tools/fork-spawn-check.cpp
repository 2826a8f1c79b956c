// Run under ThreadSanitizer with the fork-spawn shim preloaded: starts a child with
// QProcess, then hands tasks to a worker thread through a mutex-guarded queue.
// Without the shim the vfork-style spawn corrupts ThreadSanitizer's view of the
// mutex and it reports races on the queue; with it the run is clean.
#include <QCoreApplication>
#include <QProcess>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace {

class Worker {
 public:
  Worker() : thread_([this] { run(); }) {}
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

 private:
  void run() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QProcess child;
  child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 7")});
  if (!child.waitForFinished(10000) || child.exitCode() != 7) {
    std::fprintf(stderr, "the child did not run: %s\n", qPrintable(child.errorString()));
    return 1;
  }
  QProcess missing;
  missing.start(QStringLiteral("/nonexistent/program"), {});
  if (missing.waitForStarted(10000) || missing.error() != QProcess::FailedToStart) {
    std::fprintf(stderr, "a missing program was not reported as failing to start\n");
    return 1;
  }
  int done = 0;
  for (int round = 0; round < 3; ++round) {
    Worker worker;
    for (int i = 0; i < 200; ++i) worker.post([&done] { ++done; });
  }
  if (done != 600) {
    std::fprintf(stderr, "%d of 600 tasks ran\n", done);
    return 1;
  }
  return 0;
}
