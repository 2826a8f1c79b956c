#include "engine/RenderTimer.h"
#include "platform/SerialQueue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

using namespace qv;

namespace {

// A clock that only moves when the test moves it. It tells the test which
// deadline the timer is waiting for, so the test can step exactly onto it.
class ManualClock : public TimerClock {
 public:
  int64_t nowNanos() override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  bool waitUntil(int64_t deadline) override {
    std::unique_lock lock(mutex_);
    waitingFor_ = deadline;
    changed_.notify_all();
    changed_.wait(lock, [&] { return cancelled_ || now_ >= deadline; });
    waitingFor_ = -1;
    return !cancelled_;
  }
  void cancel() override {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    changed_.notify_all();
  }
  void set(int64_t t) {
    std::lock_guard lock(mutex_);
    now_ = t;
    changed_.notify_all();
  }
  // The deadline of the timer's next wait once it has started waiting.
  int64_t nextWait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waitingFor_ > now_; });
    return waitingFor_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int64_t now_ = 0;
  int64_t waitingFor_ = -1;
  bool cancelled_ = false;
};

struct TickLog {
  std::mutex mutex;
  std::vector<int64_t> deadlines;
  void add(int64_t d) {
    std::lock_guard lock(mutex);
    deadlines.push_back(d);
  }
  std::vector<int64_t> take() {
    std::lock_guard lock(mutex);
    return deadlines;
  }
};

struct Harness {
  TickLog log;
  SerialQueue queue{QStringLiteral("digital.orvel.Quorvane.render")};
  ManualClock* clock = nullptr;
  std::unique_ptr<RenderTimer> timer;
  std::function<void(int64_t)> duringTick;  // runs inside each tick, on the render queue

  void start(int64_t fps, int64_t at) {
    auto c = std::make_unique<ManualClock>();
    c->set(at);
    clock = c.get();
    timer = std::make_unique<RenderTimer>(queue, std::move(c), fps, [this](int64_t d) {
      log.add(d);
      if (duringTick) duringTick(d);
    });
    clock->nextWait();  // the tick due at the start has been queued
    queue.sync([] {});
  }
  // Steps the clock onto each deadline the timer waits for, `n` times, letting
  // each tick run before the next deadline (an idle render queue).
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      clock->set(clock->nextWait());
      clock->nextWait();
      queue.sync([] {});
    }
  }
};

}  // namespace

TEST(RenderTimer, DeadlinesAreStartPlusKOverFpsWithNoDrift) {
  struct Row { int64_t fps; int64_t interval; };
  for (Row r : {Row{30, 33'333'333}, Row{60, 16'666'666}, Row{0, 1'000'000'000}, Row{-5, 1'000'000'000}}) {
    Harness h;
    const int64_t start = 5'000'000'000;
    h.start(r.fps, start);
    h.run(301);
    const auto got = h.log.take();
    ASSERT_EQ(got.size(), 302u) << r.fps;  // the tick at the start, then 301 more
    const int64_t rate = std::max<int64_t>(r.fps, 1);
    for (size_t k = 0; k < got.size(); ++k)
      ASSERT_EQ(got[k], start + static_cast<int64_t>(k) * 1'000'000'000 / rate) << r.fps << " tick " << k;
    EXPECT_EQ(got[static_cast<size_t>(rate)], start + 1'000'000'000) << "one second later, exactly";
    EXPECT_EQ(got[1] - got[0], r.interval);
  }
}

TEST(RenderTimer, AReplacementTimerStartsItsGridAtTheChange) {
  Harness h;
  h.start(30, 0);
  h.run(10);
  const int64_t change = h.clock->nowNanos() + 12'345'678;  // between two grid points
  h.timer.reset();
  h.start(60, change);
  h.run(3);
  const auto got = h.log.take();
  ASSERT_EQ(got.size(), 11u + 4u);
  EXPECT_EQ(got[11], change);
  EXPECT_EQ(got[12], change + 16'666'666);
  EXPECT_EQ(got[14], change + 50'000'000);
}

TEST(RenderTimer, ALateMachineSkipsToTheGridInsteadOfBursting) {
  Harness h;
  h.start(30, 0);
  h.run(2);
  const int64_t before = h.log.take().size();
  h.clock->set(RenderTimer::deadline(0, 30, 50) + 1000);  // 48 deadlines missed at once
  const int64_t next = h.clock->nextWait();
  h.queue.sync([] {});
  const auto got = h.log.take();
  EXPECT_EQ(static_cast<int64_t>(got.size()), before + 1);  // one tick for the whole stall
  EXPECT_EQ(next, RenderTimer::deadline(0, 30, 51));         // back on the grid
}

TEST(RenderTimer, ATickStillQueuedIsNotQueuedAgain) {
  Harness h;
  h.start(30, 0);
  h.run(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  h.queue.async([released] { released.wait(); });  // the render queue is busy
  for (int i = 0; i < 3; ++i) h.clock->set(h.clock->nextWait());
  h.clock->nextWait();
  release.set_value();
  h.queue.sync([] {});
  EXPECT_EQ(h.log.take().size(), 3u);  // two before, one for the three deadlines while busy
  EXPECT_EQ(h.timer->skippedTicks(), 2);
}

TEST(RenderTimer, ADeadlinePassedDuringASlowTickRunsAsSoonAsThatTickEnds) {
  Harness h;
  h.start(30, 0);
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  const int64_t slow = RenderTimer::deadline(0, 30, 1);
  h.duringTick = [&, released](int64_t due) {
    if (due != slow) return;
    entered.set_value();
    released.wait();
  };
  h.clock->set(h.clock->nextWait());  // the slow tick starts
  entered.get_future().wait();
  h.clock->set(h.clock->nextWait());  // its successor's deadline passes while it runs
  const int64_t next = h.clock->nextWait();
  release.set_value();
  h.queue.sync([] {});
  const auto got = h.log.take();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], RenderTimer::deadline(0, 30, 2)) << "the frame after the slow one is not lost";
  EXPECT_EQ(h.timer->skippedTicks(), 0);
  EXPECT_EQ(next, RenderTimer::deadline(0, 30, 3));
}

TEST(RenderTimer, DestroyingTheTimerDropsATickAlreadyQueued) {
  Harness h;
  h.start(30, 0);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  h.queue.async([released] { released.wait(); });
  h.clock->set(h.clock->nextWait());  // queued behind the blocker
  h.clock->nextWait();
  const size_t before = h.log.take().size();
  h.timer.reset();
  release.set_value();
  h.queue.sync([] {});
  EXPECT_EQ(h.log.take().size(), before);
}
