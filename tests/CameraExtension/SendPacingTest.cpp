// The camera's pacing on a simulated clock: a flood goes out at 30 frames a
// second, and a steady sender's late wake-ups delay only the late frames.

#include "SendPacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace qv::test {
namespace {

using camera::SendPacing;

constexpr int64_t ms = 1'000'000;

// Frames ready at `ready` (ascending); each goes out when the pacing allows,
// `late(i)` after that, unless a newer frame is ready by then and replaces it.
// The times frames went out, and for each its delay past its ready time.
struct Outgoing {
  std::vector<int64_t> sent;
  std::vector<int64_t> delays;
};

Outgoing simulate(const std::vector<int64_t>& ready, const std::function<int64_t(size_t)>& late) {
  SendPacing pacing;
  Outgoing run;
  for (size_t i = 0; i < ready.size(); ++i) {
    const int64_t at = std::max(ready[i], pacing.nextAllowed());
    if (i + 1 < ready.size() && ready[i + 1] <= at) continue;  // replaced while it waited
    const int64_t now = at + late(i);
    pacing.sent(ready[i]);
    run.sent.push_back(now);
    run.delays.push_back(now - ready[i]);
  }
  return run;
}

size_t mostInASecond(const std::vector<int64_t>& sent) {
  size_t most = 0;
  for (size_t first = 0, last = 0; first < sent.size(); ++first) {
    while (last < sent.size() && sent[last] < sent[first] + SendPacing::secondNanos) ++last;
    most = std::max(most, last - first);
  }
  return most;
}

std::vector<int64_t> every(int64_t interval, int64_t until) {
  std::vector<int64_t> times;
  for (int64_t t = interval; t < until; t += interval) times.push_back(t);
  return times;
}

TEST(SendPacing, HoldsEverySenderToThirtyFramesASecondWithoutAddingUpDelays) {
  struct Row {
    const char* name;
    std::vector<int64_t> ready;
    std::function<int64_t(size_t)> late;
    size_t mostInASecond;
    size_t sentAtLeast;
    int64_t longestDelay;  // past a frame's ready time
  };
  const auto onTime = [](size_t) { return int64_t(0); };
  // Every fifth wake-up comes 12 ms late, as on a busy machine.
  const auto sometimesLate = [](size_t i) { return i % 5 == 0 ? 12 * ms : int64_t(0); };
  const int64_t tenSeconds = 10'000 * ms;
  const Row rows[] = {
      {"a flood, a frame every millisecond", every(1 * ms, tenSeconds), onTime, 30, 299, SendPacing::intervalNanos},
      // A late frame may share a second with 30 on time, never with more.
      {"a flood with late wake-ups", every(1 * ms, tenSeconds), sometimesLate, 31, 299,
       SendPacing::intervalNanos + 12 * ms},
      {"30 a second, on time", every(SendPacing::intervalNanos, tenSeconds), onTime, 30, 299, 0},
      {"30 a second, late now and then: none waits for the late one", every(SendPacing::intervalNanos, tenSeconds),
       sometimesLate, 31, 299, 12 * ms},
      {"34 a second, as the application's sink may send", every(29'333'333, tenSeconds), onTime, 30, 299,
       SendPacing::intervalNanos},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outgoing run = simulate(row.ready, row.late);
    EXPECT_LE(mostInASecond(run.sent), row.mostInASecond);
    EXPECT_GE(run.sent.size(), row.sentAtLeast);
    EXPECT_LE(run.sent.size(), size_t(301)) << "more than 30 a second over ten seconds";
    EXPECT_LE(*std::max_element(run.delays.begin(), run.delays.end()), row.longestDelay);
  }
}

}  // namespace
}  // namespace qv::test
