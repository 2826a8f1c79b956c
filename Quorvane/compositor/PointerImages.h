#pragma once
// The pointer pictures placed on the stage: the touch dot and the arrow
// cursor. Each is drawn once and kept in a one-entry cache (the dot by its
// whole-pixel radius, the arrow by its scale in quarter steps), replaced when
// the size changes. Thread: the compositor's thread only; no locks.

#include "compositor/ArrowCursor.h"
#include "imaging/CursorImage.h"
#include "imaging/PlacedImage.h"
#include "platform/Geometry.h"

#include <functional>
#include <optional>

namespace qv {

class PointerImages {
 public:
  // Largest drawn sizes, so an out-of-range stored scale can't ask for a
  // picture bigger than any stage.
  static constexpr double largestCursorScale = 64;
  static constexpr double largestTouchRadius = 1024;

  // `load` gives the arrow for a scale (pixels per point); the theme's by default.
  explicit PointerImages(std::function<ArrowCursor(double)> load = loadArrowCursor);

  // The touch dot of `radius` pixels centred on `at` (image coordinates).
  PlacedImage touchImage(Point at, double radius);
  // The arrow at `scale` pixels per point with its hot spot on `at`.
  PlacedImage cursorImage(Point at, double scale);
  // The window system's own pointer picture at `scale` pixels per point with
  // its hot spot on `at`.
  PlacedImage cursorImage(Point at, double scale, const CursorImage& shape);

  // 4 s rounded, over 4.
  static double quarterStep(double scale);

 private:
  struct Touch {
    int radius = 0;
    PixelBuffer pixels;
  };
  struct Cursor {
    double scale = 0;
    PixelBuffer pixels;
    Point hotSpot;  // pixels from the picture's bottom-left corner (image space)
  };
  Cursor makeCursor(double q) const;
  static Cursor scaledShape(const CursorImage& shape, double q);

  std::function<ArrowCursor(double)> load_;
  std::optional<Touch> touch_;
  std::optional<Cursor> cursor_;
  std::optional<Cursor> shaped_;  // the window system's picture
  uint64_t shapedSerial_ = 0;
};

}  // namespace qv
