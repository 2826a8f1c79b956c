/*
 * Paints and reads raw pixel rows for the form tests. A pixel is four bytes with blue first, so
 * 0xRRGGBB is written low byte first and read back in reverse.
 */
#include "InspectorFormsFixture.h"

namespace qv::test {

PixelBuffer picture(int width, int height, uint32_t colour, std::optional<uint32_t> mark) {
  PixelBuffer p = PixelBuffer::make(width, height);
  const int side = height / 4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t c = mark && x < side && y < side ? *mark : colour;
      uint8_t* px = p.row(y) + 4 * x;
      px[0] = uint8_t(c), px[1] = uint8_t(c >> 8), px[2] = uint8_t(c >> 16), px[3] = 255;
    }
  return p;
}

Pixel programPixel(const PixelBuffer& frame, int x, int y) {
  const uint8_t* p = frame.row(y) + 4 * x;
  return {p[2], p[1], p[0]};
}

}  // namespace qv::test
