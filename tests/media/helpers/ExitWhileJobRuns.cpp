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
  const auto result = qv::runWithin<int>(10ms, []() -> std::optional<int> {
    started = true;
    std::this_thread::sleep_for(300ms);
    if (!alive) {
      say("job saw a destroyed object\n", 27);
      std::abort();
    }
    say("job finished\n", 13);
    return 1;
  });
  while (!started) std::this_thread::sleep_for(1ms);
  return result ? 2 : 0;  // the job outlives the bound
}
