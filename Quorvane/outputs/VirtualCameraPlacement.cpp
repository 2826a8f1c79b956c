/*
 * Works out the target, the fitted foreground and the covering background copy in one pass from
 * the frame's size and the framing settings, keeping no state.
 */
#include "outputs/VirtualCameraPlacement.h"

#include "model/LayoutGeometry.h"
#include "platform/VirtualCameraWire.h"

#include <algorithm>

namespace qv {

double clampedVirtualCameraMargin(double margin) {
  if (!(margin > 0)) return 0;
  return std::min(margin, virtualCameraMaxMargin);
}

VirtualCameraPlacement virtualCameraPlacement(int width, int height, bool center43, double marginX, double marginY) {
  constexpr double W = vcam::frameWidth, H = vcam::frameHeight;
  const Rect area = center43 ? Rect{240, 0, 1440, 1080} : Rect{0, 0, W, H};
  const double dx = roundHalfAway(area.width * clampedVirtualCameraMargin(marginX));
  const double dy = roundHalfAway(area.height * clampedVirtualCameraMargin(marginY));
  VirtualCameraPlacement p;
  p.target = {area.x + dx, area.y + dy, area.width - 2 * dx, area.height - 2 * dy};
  p.passThrough = width == vcam::frameWidth && height == vcam::frameHeight && p.target == Rect{0, 0, W, H};
  const double w = std::max(width, 1), h = std::max(height, 1);
  p.foreground = aspectFitRect(w / h, p.target);
  // The larger ratio covers both axes: a 1440 x 1080 frame gets max(1.333, 1) = 1.333, becomes
  // 1920 x 1440, and its origin is (0, -180).
  p.coverScale = std::max(W / w, H / h);
  p.coverOrigin = {(W - w * p.coverScale) / 2, (H - h * p.coverScale) / 2};
  return p;
}

}  // namespace qv
