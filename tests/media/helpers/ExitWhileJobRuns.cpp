// Returns from main while a bounded-wait job still runs. The job checks, after
// main has returned, that an object with static storage still exists; that
// object's destructor takes a while, so a job left running through static
// destruction sees it gone and aborts. Prints "job finished" when the job ends
// cleanly before the statics go.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "media/BoundedWait.h"

namespace {

std::atomic<bool> alive{false};
std::atomic<bool> started{false};

void say(const char* text, size_t length) {
  if (write(STDOUT_FILENO, text, length) < 0) std::abort();
}

struct SlowToDestroy {
  SlowToDestroy() { alive = true; }
  ~SlowToDestroy() {
    alive = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
} slowToDestroy;

}  // namespace

int main() {
  using namespace std::chrono_literals;
  auto job = []() -> std::optional<int> {
    started = true;
    std::this_thread::sleep_for(300ms);
    if (!alive) {
      say("job saw a destroyed object\n", 27);
      std::abort();
    }
    say("job finished\n", 13);
    return 1;
  };
  // A job no pool thread picks up within the bound is dropped unrun (a loaded
  // machine can be that slow): ask again until one has started.
  for (int attempt = 0; attempt < 500 && !started; ++attempt) {
    if (qv::runWithin<int>(10ms, job)) return 2;  // the job outlived the bound: it can't have
    for (int waited = 0; waited < 50 && !started; ++waited) std::this_thread::sleep_for(1ms);
  }
  return started ? 0 : 3;
}
