/*
 * Expresses a point as shares of the shown rectangle, lays the same shares on the fitted one and
 * flips y.
 */
#include "compositor/MarkMapping.h"

namespace qv {

std::optional<Point> stagePoint(Point p, const Rect& shown, const Rect& fitted, double stageHeight) {
  if (!(shown.width > 0) || !(shown.height > 0)) return std::nullopt;
  const double ux = (p.x - shown.minX()) / shown.width, uy = (p.y - shown.minY()) / shown.height;
  // Written as "inside" so NaN falls out.
  const auto near = [](double u) { return u >= -0.02 && u <= 1.02; };
  if (!near(ux) || !near(uy)) return std::nullopt;
  // With a fitted y of 100, height 800, uy 0.25 and stage height 1080, y becomes 1080 - 300 = 780.
  return Point{fitted.minX() + fitted.width * ux, stageHeight - (fitted.minY() + fitted.height * uy)};
}

bool insideGrown(Point p, const Rect& rect, double margin) {
  return p.x >= rect.minX() - margin && p.x <= rect.maxX() + margin && p.y >= rect.minY() - margin &&
         p.y <= rect.maxY() + margin;
}

}  // namespace qv
