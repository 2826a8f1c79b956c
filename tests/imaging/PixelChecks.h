#pragma once
// Small helpers for tests that look at pixels.

#include "imaging/Imaging.h"
#include "imaging/PixelBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace qv::test {

// The largest difference between two 0xAARRGGBB (or 0xRRGGBB) values, channel by channel.
inline int channelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return worst;
}

// 0xRRGGBB of an opaque pixel.
inline uint32_t rgbAt(const PixelBuffer& buffer, int x, int y) { return pixelAt(buffer, x, y) & 0xFFFFFF; }
inline int alphaAt(const PixelBuffer& buffer, int x, int y) { return int(pixelAt(buffer, x, y) >> 24); }

// An opaque 0xRRGGBB pixel as the buffer stores it.
constexpr uint32_t opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

// A buffer filled with one premultiplied pixel.
inline PixelBuffer filled(int w, int h, uint32_t premultiplied) {
  PixelBuffer b = PixelBuffer::make(w, h);
  fill(b, premultiplied);
  return b;
}

// The largest channel difference between two buffers of the same size.
inline int bufferDistance(const PixelBuffer& a, const PixelBuffer& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) worst = std::max(worst, channelDistance(pixelAt(a, x, y), pixelAt(b, x, y)));
  return worst;
}

}  // namespace qv::test
