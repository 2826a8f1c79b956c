#pragma once
// When the placeholder picture goes out instead of the application's frames.

#include <cstdint>

namespace qv::camera {

// Frames from the application keep the placeholder away for half a second.
inline constexpr int64_t sinkFreshnessNanos = 500'000'000;

// True when a tick at `nowNanos` sends the placeholder: the sink is stopped, has
// delivered nothing yet (`lastSinkFrameNanos` 0), or its last frame is more than
// half a second old.
inline bool slateDue(bool sinkActive, int64_t lastSinkFrameNanos, int64_t nowNanos) {
  if (!sinkActive || lastSinkFrameNanos == 0) return true;
  return nowNanos - lastSinkFrameNanos > sinkFreshnessNanos;
}

}  // namespace qv::camera
