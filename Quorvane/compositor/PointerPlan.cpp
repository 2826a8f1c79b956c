/*
 * Decides whether the pointer shows, then turns its source position and the user's scale into
 * output pixels. An animated alpha, when present, overrides showCursor in both directions.
 */
#include "compositor/PointerPlan.h"

#include "compositor/MarkMapping.h"

#include <algorithm>

namespace qv {

std::optional<PointerPlan> pointerPlan(const CompositeInputs& inputs, const ScreenPlacement& screen) {
  double alpha = 1;
  if (inputs.anim.cursorAlpha) {
    alpha = *inputs.anim.cursorAlpha;
    if (!(alpha > 0.01)) return std::nullopt;
  } else if (!inputs.settings.showCursor) {
    return std::nullopt;
  }
  if (!inputs.overlays.cursor) return std::nullopt;
  const auto at = stagePoint(*inputs.overlays.cursor, screen.shown, screen.fitted, screen.stageHeight);
  if (!at || !insideGrown(*at, screen.target, 2)) return std::nullopt;
  // Output pixels per point shown: 1500 pixels over 1500 points at shown width 0.5 give 2. The
  // floor of 1 prevents division by zero.
  const double k = screen.fitted.width / std::max(inputs.overlays.contentPointWidth * screen.shown.width, 1.0);
  PointerPlan plan;
  plan.at = *at;
  plan.alpha = std::min(alpha, 1.0) * screen.opacity;
  plan.touch = inputs.overlays.cursorAsTouch;
  const double userScale = inputs.settings.cursorScale;
  // At a user scale of 1.4 the dot's radius is 20 points, so 40 pixels when k is 2.
  if (plan.touch)
    plan.touchRadius = k * 20 * userScale / 1.4;
  else
    plan.cursorScale = k * userScale;
  return plan;
}

}  // namespace qv
