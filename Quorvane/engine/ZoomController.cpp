/*
 * Eases the zoom and its centre towards targets set by clicks, the pointer or a timeout. clicked
 * and keyPressed only record targets and activity times; step picks the goal, moves part of the
 * way there and derives the velocities from that move.
 */
#include "engine/ZoomController.h"

#include "engine/CursorSmoother.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Keeps `pointer` inside a dead zone of half-width m around `centre` on one axis.
double followIntoDeadZone(double centre, double pointer, double m) {
  const double d = pointer - centre;
  if (std::abs(d) <= m) return centre;
  // Moves just far enough to leave the pointer on the zone's edge: centre 0.5, pointer 0.8 and m
  // 0.1 give 0.7.
  return d > 0 ? centre + (d - m) : centre + (d + m);
}

// Middle of the visible window of zoom z around c on one axis, the window kept
// inside the content.
double visibleMiddle(double z, double c) {
  const double s = 1 / std::max(z, 1.0);
  // At zoom 2 around 0.1 the window would start at -0.15; it is held at 0, so the middle is 0.25.
  const double origin = std::min(1 - s, std::max(c - s / 2, 0.0));
  return origin + s / 2;
}

}  // namespace

double ZoomController::springStrengthFor(ZoomFeel feel) {
  switch (feel) {
    case ZoomFeel::gentle: return 4.5;
    case ZoomFeel::snappy: return 13.0;
    case ZoomFeel::smooth: break;
  }
  return 7.5;
}

void ZoomController::step(std::optional<Point> cursor, double now) {
  const double previous = lastStep.value_or(now);
  lastStep = now;
  const double dt = clampedStepSeconds(now, previous);

  double goal;
  if ((optionHeld || manualZoom) && cursor) {
    targetZoom = strength;
    targetCenter = *cursor;
    // Counts as activity, so while enabled the zoom outlasts the release by `holdAfterActivity`.
    lastActivity = now;
    goal = strength;
  } else if (!enabled || now - lastActivity > holdAfterActivity) {
    targetZoom = 1;
    goal = 1;
  } else {
    goal = targetZoom;
    if (cursor && goal > 1) {
      const double m = 0.3 / goal;
      targetCenter = {followIntoDeadZone(targetCenter.x, cursor->x, m),
                      followIntoDeadZone(targetCenter.y, cursor->y, m)};
    }
  }

  // Exponential easing: two half steps cover the same distance as one whole step, so the pace
  // doesn't depend on the tick rate.
  const double k = 1 - std::exp(-dt * springStrength);
  const double z0 = zoom;
  const Point c0 = center;
  zoom = z0 + k * (goal - z0);
  center = {c0.x + k * (targetCenter.x - c0.x), c0.y + k * (targetCenter.y - c0.y)};

  // Easing only approaches 1, so the last bit snaps; the goal test keeps a starting zoom-in from
  // being snapped back.
  if (std::abs(zoom - 1) < 0.002 && goal == 1) zoom = 1;
  if (dt <= 0) return;

  zoomVelocity = (zoom - z0) / dt;
  // Measured on the visible middle, since a centre moving beyond the content's edge limit doesn't
  // move the picture.
  panVelocity = {(visibleMiddle(zoom, center.x) - visibleMiddle(z0, c0.x)) / dt,
                 (visibleMiddle(zoom, center.y) - visibleMiddle(z0, c0.y)) / dt};
}

void ZoomController::clicked(Point at, double now) {
  if (!enabled) return;
  lastActivity = now;
  targetZoom = strength;
  targetCenter = at;
}

void ZoomController::keyPressed(double now) {
  if (enabled && (targetZoom > 1 || zoom > 1)) lastActivity = now;
}

}  // namespace qv
