#pragma once
// Reading the engine's program frames in tests: a pixel's colour, and how much
// of a pen colour a band of rows shows.

#include "imaging/PixelBuffer.h"

#include <algorithm>
#include <cstdint>

namespace qv::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

// BGRA, opaque program frames.
inline Rgb rgbAt(const PixelBuffer& frame, int x, int y) {
  const uint8_t* p = frame.row(y) + 4 * x;
  return {p[2], p[1], p[0]};
}

// Each pixel's colour away from grey, along the pen's own (0xRRGGBB, not
// grey), summed over rows [y0, y1): a pixel of the pen's colour over a grey
// background counts 1, the pen at half opacity ½, grey, black and white 0.
inline double penStrength(const PixelBuffer& frame, uint32_t hex, int y0, int y1) {
  const double pr = hex >> 16 & 0xFF, pg = hex >> 8 & 0xFF, pb = hex & 0xFF;
  const double pm = (pr + pg + pb) / 3;
  const double dr = pr - pm, dg = pg - pm, db = pb - pm;
  const double norm = dr * dr + dg * dg + db * db;
  double sum = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, frame.height()); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const Rgb c = rgbAt(frame, x, y);
      const double m = (c.r + c.g + c.b) / 3.0;
      sum += std::max(0.0, ((c.r - m) * dr + (c.g - m) * dg + (c.b - m) * db) / norm);
    }
  return sum;
}

}  // namespace qv::test
