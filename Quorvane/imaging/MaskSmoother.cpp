/*
 * Blends each incoming mask with the last result pixel by pixel, weighted by how far the pixel
 * changed. The output becomes the history for the next call, so masks must arrive in time order.
 */
#include "imaging/MaskSmoother.h"

#include <cstdlib>
#include <cstring>

namespace qv {

uint8_t MaskSmoother::smoothedValue(uint8_t next, uint8_t previous) {
  // From 60 towards 100 gives (300 + 300) >> 3 = 75; from 60 towards 200 gives (1400 + 60) >> 3 =
  // 182.
  const int n = next, p = previous;
  // Below 48 steps it is noise: hold still. Above, the person moved: follow.
  if (std::abs(n - p) < 48) return uint8_t((3 * n + 5 * p) >> 3);
  return uint8_t((7 * n + p) >> 3);
}

PixelBuffer MaskSmoother::smooth(const PixelBuffer& mask) {
  if (mask.isNull() || mask.format() != PixelFormat::oneComponent8) return mask;
  const int w = mask.width(), h = mask.height();
  PixelBuffer out = PixelBuffer::make(w, h, PixelFormat::oneComponent8, PixelBuffer::Contents::undefined);
  if (out.isNull()) return mask;
  const bool blend = previous && !previous->isNull() && previous->format() == PixelFormat::oneComponent8 &&
                     previous->width() == w && previous->height() == h;
  for (int y = 0; y < h; ++y) {
    const uint8_t* n = mask.row(y);
    uint8_t* o = out.row(y);
    if (!blend) {
      std::memcpy(o, n, std::size_t(w));
      continue;
    }
    const uint8_t* p = previous->row(y);
    for (int x = 0; x < w; ++x) o[x] = smoothedValue(n[x], p[x]);
  }
  previous = out;
  return out;
}

}  // namespace qv
