#pragma once
// A smoothed person mask as the camera source hands it out, stamped with the
// capture time of the frame it was made from, so a receiver can draw each frame
// with its own mask. Plain value; any thread.

#include "imaging/PixelBuffer.h"

#include <cstdint>

namespace qv {

struct CameraMask {
  PixelBuffer image;       // one component, 255 = person; any size
  int64_t frameTimeNs = 0;  // CameraSample::timestampNs of its frame
};

}  // namespace qv
