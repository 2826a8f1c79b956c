/*
 * Folds the monotonic clock's seconds and nanoseconds into one 64-bit count.
 */
#include "platform/HostClock.h"

#include <time.h>

namespace qv {

int64_t hostTimeNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace qv
