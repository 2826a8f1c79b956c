/*
 * Turns fractional rectangles into whole-pixel ones and combines those. Conversions work on edges,
 * not on origin and size, and every unusable input or missing overlap yields the default empty
 * rectangle.
 */
#include "imaging/PlacedImage.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Edges within this of a whole pixel are taken as on it, so 99.9999999 does
// not grow a rectangle by a column.
constexpr double snap = 1e-6;

// 3.9999999 gives 4 rather than 3, while 3.9 gives 3.
double floorSnapped(double v) {
  const double r = std::round(v);
  return std::abs(v - r) < snap ? r : std::floor(v);
}

double ceilSnapped(double v) {
  const double r = std::round(v);
  return std::abs(v - r) < snap ? r : std::ceil(v);
}

// The limits keep both edges below 2e9 in magnitude, so the casts to int can't overflow; NaN and
// infinity fail isfinite.
bool usable(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         r.width > 0 && r.height > 0 && std::abs(r.x) < 1e9 && std::abs(r.y) < 1e9 && r.width < 1e9 &&
         r.height < 1e9;
}

}  // namespace

IntRect IntRect::enclosing(const Rect& r) {
  if (!usable(r)) return {};
  const double x0 = floorSnapped(r.minX()), y0 = floorSnapped(r.minY());
  const double x1 = ceilSnapped(r.maxX()), y1 = ceilSnapped(r.maxY());
  return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

// Rounding edges keeps neighbours with a common edge touching. A thin rectangle can vanish: 0.6 to
// 1.4 becomes 1 to 1, width zero.
IntRect IntRect::nearest(const Rect& r) {
  if (!usable(r)) return {};
  const double x0 = std::round(r.minX()), y0 = std::round(r.minY());
  const double x1 = std::round(r.maxX()), y1 = std::round(r.maxY());
  return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

IntRect IntRect::intersected(const IntRect& o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
  // Rectangles that merely touch count as disjoint.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

IntRect IntRect::united(const IntRect& o) const {
  // An empty rectangle's position must not stretch the union.
  if (isEmpty()) return o;
  if (o.isEmpty()) return *this;
  const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  const int x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace qv
