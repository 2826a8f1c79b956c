#pragma once
// The arrow pointer picture: the cursor theme's "left_ptr" (the user's theme,
// then the "default" and "Adwaita" themes, read by platform/CursorTheme),
// or a drawn arrow when no theme has one. Sizes are in points, where the
// theme's nominal size 24 is 24 points. Pure apart from reading theme files;
// any thread.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

namespace qv {

struct ArrowCursor {
  PixelBuffer pixels;  // premultiplied; rows top-down
  Size points;         // the picture's size in points
  Point hotSpot;       // in points from the picture's top-left corner
  bool fromTheme = false;
  friend bool operator==(const ArrowCursor&, const ArrowCursor&) = default;
};

// The arrow for drawing at `pixelsPerPoint` (the theme size nearest to 24 x
// that is read, so the picture is sharp at the size it is drawn).
ArrowCursor loadArrowCursor(double pixelsPerPoint);

// The drawn arrow alone (black with a white outline), at 4 pixels per point.
ArrowCursor drawnArrowCursor();

}  // namespace qv
