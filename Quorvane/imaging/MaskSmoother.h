#pragma once
// Steadies a person mask over time: small changes from one mask to the next are
// damped strongly, large ones followed within a frame or two, so the per-frame
// segmentation stops flickering without smearing a moving person.
//
// Owns the last smoothed mask. No lock: one instance serves one segmentation path
// on one queue at a time.

#include "imaging/PixelBuffer.h"

#include <optional>

namespace qv {

class MaskSmoother {
 public:
  // The last smoothed mask; absent before the first one. The owner clears it to
  // start afresh (segmentation switched off and on again).
  std::optional<PixelBuffer> previous;

  // A new one-component buffer with the smoothed mask (the first mask, or one of
  // another size, is copied as it is). Any other format, or a buffer that can't
  // be made, gives back `mask` itself and leaves the state alone.
  PixelBuffer smooth(const PixelBuffer& mask);

  // One pixel: from `previous` towards `next`.
  static uint8_t smoothedValue(uint8_t next, uint8_t previous);
};

}  // namespace qv
