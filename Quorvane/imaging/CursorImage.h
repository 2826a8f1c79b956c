#pragma once
// The pointer's picture as the window system shows it now: premultiplied BGRA
// pixels with the hot spot, and a serial that changes whenever the picture does,
// so a consumer converts a picture once and reuses it. A plain value; the pixels
// are shared between copies.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <cstdint>

namespace qv {

struct CursorImage {
  PixelBuffer pixels;      // rows top-down
  Point hotSpot;           // pixels from the picture's top-left corner
  double pixelsPerPoint = 1;
  uint64_t serial = 0;     // equal serials: the same picture
  friend bool operator==(const CursorImage&, const CursorImage&) = default;
};

}  // namespace qv
