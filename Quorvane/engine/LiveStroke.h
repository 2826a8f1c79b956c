#pragma once
// One drawn or laser stroke on the live stage, and the fades that retire it.
// Points are shares of the captured content (x from the left, y from the top).

#include "compositor/PointerMarks.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace qv {

struct LiveStroke {
  std::vector<Point> points;
  double end = std::numeric_limits<double>::infinity();  // media clock; +inf while drawing
  double fadeAfter = 0;  // seconds after `end`; 0 or less: stays until the drawing is cleared
  bool laser = false;
  uint32_t colorHex = 0xFF3B30;

  friend bool operator==(const LiveStroke&, const LiveStroke&) = default;
};

// The strokes on stage at `now`: retires faded strokes (and, 0.4 s after a
// clear began, the persistent ones) and gives the marks to draw, the stroke
// being drawn last at full opacity.
std::vector<StrokeMark> stepStrokes(std::vector<LiveStroke>& strokes, std::optional<double>& clearFadeStart,
                                    const std::optional<LiveStroke>& current, double now);

}  // namespace qv
