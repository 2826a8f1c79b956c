// The camera's pacing on a simulated clock: a flood goes out at 30 frames a
// second, a steady sender with late wake-ups loses little, and no second ever
// holds more than 30 frames.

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
    pacing.sent(ready[i], now);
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

TEST(SendPacing, HoldsEverySenderToThirtyFramesInAnySecond) {
  struct Row {
    const char* name;
    std::vector<int64_t> ready;
    std::function<int64_t(size_t)> late;
    size_t sentAtLeast;
    int64_t longestDelay;  // past a frame's ready time
  };
  const auto onTime = [](size_t) { return int64_t(0); };
  // Every fifth wake-up comes 12 ms late, as on a busy machine.
  const auto sometimesLate = [](size_t i) { return i % 5 == 0 ? 12 * ms : int64_t(0); };
  const Row rows[] = {
      {"a flood, a frame every millisecond", every(1 * ms, 10'000 * ms), onTime, 299, SendPacing::intervalNanos},
      {"a flood with late wake-ups", every(1 * ms, 10'000 * ms), sometimesLate, 280, SendPacing::intervalNanos + 12 * ms},
      {"30 a second, on time", every(SendPacing::intervalNanos, 10'000 * ms), onTime, 299, 0},
      // A late frame stays among the last 30 for a second: the 30th after it may
      // have to wait for it, never more than a frame's time.
      {"30 a second, late now and then", every(SendPacing::intervalNanos, 10'000 * ms), sometimesLate, 290,
       SendPacing::intervalNanos + 12 * ms},
      {"34 a second, as the application's sink may send", every(29'333'333, 10'000 * ms), onTime, 299,
       SendPacing::intervalNanos},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outgoing run = simulate(row.ready, row.late);
    EXPECT_LE(mostInASecond(run.sent), 30u);
    EXPECT_GE(run.sent.size(), row.sentAtLeast);
    EXPECT_LE(*std::max_element(run.delays.begin(), run.delays.end()), row.longestDelay);
  }
}

}  // namespace
}  // namespace qv::test
