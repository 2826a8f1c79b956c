#pragma once
// How the screen picture is styled: corners, shadow, device frame, crop, border,
// colour and a fixed zoom. Lengths are shares of the program frame's shorter side,
// crops shares of the captured picture. Plain value; any thread.

#include "platform/Geometry.h"
#include "platform/Json.h"

#include <cstdint>
#include <optional>

namespace qv {

struct ScreenLook {
  double cornerRadius = 0.012;
  bool shadow = true;
  bool deviceFrame = true;
  double cropLeft = 0;
  double cropRight = 0;
  double cropTop = 0;
  double cropBottom = 0;
  double borderWidth = 0;  // 0 draws no outline
  uint32_t borderHex = 0xFFFFFF;
  double brightness = 0;
  double contrast = 1;
  double saturation = 1;
  double zoom = 1;
  double offsetX = 0;  // -1 (left edge) … 1 (right edge)
  double offsetY = 0;  // -1 (top edge) … 1 (bottom edge)

  // What remains of the captured picture after cropping, in shares of the picture
  // with the origin top-left. Each crop is held to 0…0.45 and at least a tenth of
  // the picture is always left.
  Rect cropRect() const;
  // The part of the captured picture to show, in the same unit square: the crop
  // rectangle narrowed by `zoom` (held to 4; up to 1.001, below 1 or NaN shows
  // the whole crop) and slid inside it by the offsets, -1 against the left (top)
  // edge, 1 against the right (bottom) edge.
  Rect sourceRect() const;

  // Lenient: each key on its own; fails only when the value is not an object.
  static std::optional<ScreenLook> fromJson(const Json& j);
  // All fifteen keys, always.
  Json toJson() const;

  friend bool operator==(const ScreenLook&, const ScreenLook&) = default;
};

}  // namespace qv
