#pragma once
// Where a source point (0...1 over the captured content, origin top-left) lands
// on the stage once the screen is cropped, zoomed and fitted: the rule every
// pointer mark uses, so marks follow the picture. Pure, any thread.

#include "platform/Geometry.h"

#include <optional>

namespace qv {

// `p` in image coordinates (origin bottom-left) through the shown source rect
// `shown` and the fitted stage rect `fitted`; nothing when `shown` is empty or
// `p` lies more than 2 % of the shown part beyond it on either axis.
std::optional<Point> stagePoint(Point p, const Rect& shown, const Rect& fitted, double stageHeight);

// True when `p` lies inside `rect` grown by `margin` on every side (edges included).
bool insideGrown(Point p, const Rect& rect, double margin);

}  // namespace qv
