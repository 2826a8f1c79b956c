#pragma once
// Where a pointer falls on the captured content, in shares of it from the
// top-left (x right, y down), or nothing when it falls outside.

#include "platform/Geometry.h"

#include <optional>

namespace qv {

// `frame` and `pointer` in the desktop's bottom-left, y-up space. The left and
// bottom edges are inside, the right and top edges outside.
inline std::optional<Point> contentPoint(const Rect& frame, Point pointer) {
  if (!(frame.width > 0) || !(frame.height > 0)) return std::nullopt;
  if (!(pointer.x >= frame.minX() && pointer.x < frame.maxX() && pointer.y >= frame.minY() &&
        pointer.y < frame.maxY()))
    return std::nullopt;
  return Point{(pointer.x - frame.minX()) / frame.width, 1 - (pointer.y - frame.minY()) / frame.height};
}

}  // namespace qv
