#pragma once
// The one host clock every captured or produced sample is stamped with:
// integer nanoseconds of CLOCK_MONOTONIC. Any thread.

#include <cstdint>

namespace qv {

int64_t hostTimeNanos();

}  // namespace qv
