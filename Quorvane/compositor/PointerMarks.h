#pragma once
// Marks drawn over the screen layer, in source coordinates (0...1 over the
// captured content, origin top-left). Plain values built per frame.

#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

struct ClickMark {
  Point point;          // where the click happened
  double age = 0;       // seconds since the click
  bool isRight = false; // a secondary-button click
  friend bool operator==(const ClickMark&, const ClickMark&) = default;
};

struct StrokeMark {
  std::vector<Point> points;
  double opacity = 1;               // 0...1
  std::optional<uint32_t> colorHex; // 0xRRGGBB; absent: the settings' drawing colour
  bool laser = false;               // a glowing laser line instead of a pen line
  friend bool operator==(const StrokeMark&, const StrokeMark&) = default;
};

}  // namespace qv
