#pragma once
// BGRA to packed 4:2:2 YUYV (Y0 U Y1 V), BT.709 limited range, the format call
// applications read from the loopback device. Any thread.

#include <cstddef>
#include <cstdint>

namespace qv::camera {

// Converts `width` × `height` pixels; `width` must be even. Alpha is ignored:
// premultiplied frames are opaque in practice. Each pair of pixels shares the
// chroma of their average colour.
void convertBGRAToYUYV(const uint8_t* bgra, size_t bgraBytesPerRow, int width, int height, uint8_t* yuyv,
                       size_t yuyvBytesPerRow);

}  // namespace qv::camera
