#pragma once
// Brightness, contrast and saturation of the camera picture, then its white
// balance. Each part is skipped when its values leave the picture as it is
// (within 0.001). Applied in place to premultiplied BGRA in parallel row bands.
// A plain value; apply() may run on any thread.

#include "imaging/PixelBuffer.h"

#include <array>

namespace qv {

struct PictureControls {
  double brightness = 0;  // added to each channel
  double contrast = 1;    // around mid grey
  double saturation = 1;  // 0 grey, 1 unchanged
  double warmth = 0;      // positive warmer: the neutral of 6500 K shown as a lower temperature

  bool changesColor() const;
  bool changesWhiteBalance() const;

  void apply(PixelBuffer& picture) const;

  friend bool operator==(const PictureControls&, const PictureControls&) = default;
};

// Linear-light gains (red, green, blue; green 1) that show white lit at
// `neutralKelvin` as white lit at `targetKelvin`.
std::array<double, 3> whiteBalanceGains(double neutralKelvin, double targetKelvin);

}  // namespace qv
