#pragma once
// When the camera's next frame may go out, whatever its senders do: frames
// keep to a grid 1/30 s apart that a late send doesn't push back (delays don't
// add up from frame to frame), and no second ever holds more than 30 frames.
//
// Thread: one thread at a time (the device's timer thread).

#include "CameraIdentity.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qv::camera {

class SendPacing {
 public:
  static constexpr int64_t secondNanos = 1'000'000'000;
  // Rounded up, so that 31 frames never fit in one second.
  static constexpr int64_t intervalNanos = (secondNanos + framesPerSecond - 1) / framesPerSecond;

  // The earliest time the next frame may go out; 0 before the first.
  int64_t nextAllowed() const {
    if (count_ == 0) return 0;
    const int64_t grid = slot_ + intervalNanos;
    // The oldest of the last 30 sends: the next one must be a second after it.
    return count_ < sent_.size() ? grid : std::max(grid, sent_[next_] + secondNanos);
  }

  // A frame that was ready at `readyNanos` went out at `nowNanos`.
  void sent(int64_t readyNanos, int64_t nowNanos) {
    slot_ = count_ == 0 ? readyNanos : std::max(slot_ + intervalNanos, readyNanos);
    sent_[next_] = nowNanos;
    next_ = (next_ + 1) % sent_.size();
    count_ = std::min(count_ + 1, sent_.size());
  }

 private:
  int64_t slot_ = 0;  // where the last frame sits on the grid
  std::array<int64_t, framesPerSecond> sent_{};
  size_t next_ = 0;
  size_t count_ = 0;
};

}  // namespace qv::camera
