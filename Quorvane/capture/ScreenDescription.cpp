/*
 * Flips desktop coordinates from y-down to y-up, with the first screen's height as the mirror
 * line.
 */
#include "capture/ScreenDescription.h"

namespace qv {

Rect appKitRect(const Rect& topLeft, const std::vector<ScreenDescription>& screens) {
  const double h = screens.empty() ? 0 : screens.front().frame.height;
  return {topLeft.minX(), h - topLeft.maxY(), topLeft.width, topLeft.height};
}

Point desktopPoint(Point rootPixels, const std::vector<ScreenDescription>& screens) {
  // The negated test turns a NaN scale into 1, as it does zero, before the division.
  const double scale = screens.empty() || !(screens.front().scale > 0) ? 1.0 : screens.front().scale;
  const Rect r = appKitRect(Rect{rootPixels.x / scale, rootPixels.y / scale, 0, 0}, screens);
  return {r.x, r.y};
}

}  // namespace qv
