#pragma once
// When the camera's next frame may go out, whatever its senders do: frames
// keep to a grid at least 1/30 s apart, so no sender gets more than 30 a
// second out of the camera. A late send doesn't push the grid back, so delays
// never add up from frame to frame; a frame sent late may therefore follow its
// predecessor by a little less than 1/30 s.
//
// Thread: one thread at a time (the device's timer thread).

#include "CameraIdentity.h"

#include <algorithm>
#include <cstdint>

namespace qv::camera {

class SendPacing {
 public:
  static constexpr int64_t secondNanos = 1'000'000'000;
  // Rounded up, so that 31 grid places never fit in one second.
  static constexpr int64_t intervalNanos = (secondNanos + framesPerSecond - 1) / framesPerSecond;

  // The earliest time the next frame may go out; 0 before the first.
  int64_t nextAllowed() const { return started_ ? slot_ + intervalNanos : 0; }

  // A frame that was ready at `readyNanos` went out (at or after nextAllowed()).
  void sent(int64_t readyNanos) {
    slot_ = started_ ? std::max(slot_ + intervalNanos, readyNanos) : readyNanos;
    started_ = true;
  }

 private:
  bool started_ = false;
  int64_t slot_ = 0;  // where the last frame sits on the grid
};

}  // namespace qv::camera
