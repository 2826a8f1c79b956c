#pragma once
// Plain geometry values with exact equality (Qt's QRectF compares fuzzily, which
// the layout tables must not). Origin and axis direction are the caller's to name.

#include <cmath>

namespace qv {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0;
  double height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double minX() const { return x; }
  double minY() const { return y; }
  double maxX() const { return x + width; }
  double maxY() const { return y + height; }
  double midX() const { return x + width / 2; }
  double midY() const { return y + height / 2; }
  Size size() const { return {width, height}; }
  Point origin() const { return {x, y}; }
  bool isEmpty() const { return !(width > 0) || !(height > 0); }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Nearest whole number, halves away from zero (R(2.5) = 3, R(-2.5) = -3).
inline double roundHalfAway(double v) { return std::round(v); }

}  // namespace qv
