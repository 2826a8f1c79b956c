/*
 * Moves a remembered position towards the pointer by a share that depends on the time passed, so
 * the lag is much the same at different frame rates.
 */
#include "engine/CursorSmoother.h"

#include "model/MotionTiming.h"

#include <algorithm>
#include <cmath>

namespace qv {

double clampedStepSeconds(double now, double previous) {
  const double dt = now - previous;
  if (!(dt > 0)) return 0;
  return std::min(dt, 0.1);
}

std::optional<Point> CursorSmoother::step(std::optional<Point> target, double now, double rate) {
  if (!target) {
    // Forgetting the position makes a returning pointer start where it is, not glide from where it
    // left.
    position.reset();
    lastTime = now;
    return std::nullopt;
  }
  const double previous = lastTime.value_or(now);
  lastTime = now;
  if (!position || std::hypot(target->x - position->x, target->y - position->y) > motiontiming::snapDistance) {
    position = target;
    return position;
  }
  const double k = 1 - std::exp(-rate * clampedStepSeconds(now, previous));
  position = Point{position->x + k * (target->x - position->x), position->y + k * (target->y - position->y)};
  return position;
}

}  // namespace qv
