#pragma once
// BGRA to planar 4:2:0 (I420) or semi-planar (NV12) YUV, BT.709 limited range,
// the pictures movie encoders take. Each 2 × 2 block of pixels shares the
// chroma of its average colour. Alpha is ignored: frames handed to encoders
// are opaque. Vector code on the processor's baseline; any thread.

#include <cstddef>
#include <cstdint>

namespace qv {

struct YuvPlanes {
  uint8_t* y = nullptr;
  int yBytesPerRow = 0;
  // I420: U and V planes. NV12: `u` holds U and V interleaved and `v` is unused.
  uint8_t* u = nullptr;
  int uBytesPerRow = 0;
  uint8_t* v = nullptr;
  int vBytesPerRow = 0;
  bool interleaved = false;
};

// Converts `width` × `height` pixels; both must be even. Processors with AVX2
// take a wider path with the same results.
void convertBgraToYuv420(const uint8_t* bgra, int bgraBytesPerRow, int width, int height, const YuvPlanes& out);
// The same on the baseline path only, to hold the wider one to it.
void convertBgraToYuv420Baseline(const uint8_t* bgra, int bgraBytesPerRow, int width, int height,
                                 const YuvPlanes& out);

}  // namespace qv
