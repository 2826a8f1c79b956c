#pragma once
// Follows the pointer with an exponential lag and snaps across long jumps; its
// output is the point the spotlight follows. Render queue only.

#include "platform/Geometry.h"

#include <optional>

namespace qv {

struct CursorSmoother {
  std::optional<Point> position;
  std::optional<double> lastTime;

  // `target` in shares of the captured content (nullopt: no pointer on it);
  // `now` in seconds of the media clock; `rate` per second.
  std::optional<Point> step(std::optional<Point> target, double now, double rate);
};

// Seconds between two steps as the smoothers use them: never negative, at most 0.1.
double clampedStepSeconds(double now, double previous);

}  // namespace qv
