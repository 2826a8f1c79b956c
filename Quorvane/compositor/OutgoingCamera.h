#pragma once
// A camera being faded out after a camera switch. A plain value; the buffers are
// shared, read-only references.

#include "imaging/PixelBuffer.h"

#include <optional>

namespace qv {

struct OutgoingCamera {
  PixelBuffer frame;                // the camera's last picture
  std::optional<PixelBuffer> mask;  // its person mask (one component)
  double weight = 1;                // opacity in the outgoing stack; clamped to 0...1 when used

  friend bool operator==(const OutgoingCamera&, const OutgoingCamera&) = default;
};

}  // namespace qv
