#pragma once
// The screen layer's automatic zoom: a click zooms in on its point, typing keeps
// the zoom, Option (alone) or the zoom lock zooms in on the pointer, and a quiet
// spell zooms back out. Also the zoom and pan velocities for motion blur.
// A plain value stepped once per tick; render queue only.

#include "model/SettingEnums.h"
#include "platform/Geometry.h"

#include <limits>
#include <optional>

namespace qv {

struct ZoomController {
  bool enabled = true;
  double strength = 1.8;
  double holdAfterActivity = 2.5;
  double springStrength = 7.5;
  bool manualZoom = false;
  double zoomVelocity = 0;
  Point panVelocity{0, 0};
  double zoom = 1;
  Point center{0.5, 0.5};
  double targetZoom = 1;
  Point targetCenter{0.5, 0.5};
  double lastActivity = -std::numeric_limits<double>::infinity();
  std::optional<double> lastStep;
  bool optionHeld = false;

  static double springStrengthFor(ZoomFeel feel);

  // `cursor` in shares of the captured content (x from the left, y from the top).
  void step(std::optional<Point> cursor, double now);

  // Input monitor activity, applied on the render queue.
  void clicked(Point at, double now);
  void keyPressed(double now);
};

}  // namespace qv
