#pragma once
// How the pointer is drawn in one frame: whether at all, where, at what alpha,
// and as an arrow at a scale or as a touch dot of a radius. Plain value and a
// pure function, any thread.

#include "compositor/CompositeInputs.h"
#include "compositor/ScreenLayer.h"

#include <optional>

namespace qv {

struct PointerPlan {
  Point at;                // image coordinates
  double alpha = 1;        // cursor alpha times screen opacity
  bool touch = false;
  double cursorScale = 0;  // arrow: output pixels per point of the screen, times the user's scale
  double touchRadius = 0;  // touch dot: pixels
  friend bool operator==(const PointerPlan&, const PointerPlan&) = default;
};

// Nothing when the pointer is hidden (cursor alpha 0.01 or less, or no alpha
// and `showCursor` off), has no position, or maps more than 2 px outside the
// screen picture.
std::optional<PointerPlan> pointerPlan(const CompositeInputs& inputs, const ScreenPlacement& screen);

}  // namespace qv
