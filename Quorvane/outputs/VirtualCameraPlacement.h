#pragma once
// Where a program frame goes in the camera's fixed 1920 x 1080 picture: the
// framing area (all of it, or the 4:3 middle), inset by the margins, the frame
// fitted into that, and a copy scaled to cover the picture behind it.
// Rectangles are in buffer space (top-left origin, y down): the target is
// measured from the top, so it needs no flip. Plain values, any thread.

#include "platform/Geometry.h"

namespace qv {

struct VirtualCameraPlacement {
  Rect target;           // the area inset by the margins
  Rect foreground;       // the frame, aspect-fitted into `target`
  double coverScale = 0; // the background copy's uniform scale
  Point coverOrigin;     // and its top-left corner, centred on the picture
  bool passThrough = false;  // the frame is the picture as it is
  friend bool operator==(const VirtualCameraPlacement&, const VirtualCameraPlacement&) = default;
};

inline constexpr double virtualCameraMaxMargin = 0.2;

// A margin limited to 0 ... 0.2; anything not above 0 (NaN too) is 0.
double clampedVirtualCameraMargin(double margin);

// The placement of a `width` x `height` frame (both positive).
VirtualCameraPlacement virtualCameraPlacement(int width, int height, bool center43, double marginX, double marginY);

}  // namespace qv
