#include "engine/OverlayCentering.h"

#include "compositor/OverlayRenderer.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double kSmallestSide = 2;

double finiteOrSmallest(double side) { return std::isfinite(side) ? side : kSmallestSide; }

}  // namespace

Size overlayPixelSize(const StageOverlay& o, Size canvas) {
  // The renderer's own box, rounded as it draws it, so a centred overlay lands
  // on the middle pixel rather than up to half a pixel beside it.
  const Rect box = OverlayRenderer::unlimitedBox(o, canvas);
  return {finiteOrSmallest(box.width), finiteOrSmallest(box.height)};
}

void centerOverlay(StageOverlay& overlay, Size canvas) {
  // A stage size that isn't a number would store NaN positions.
  if (!std::isfinite(canvas.width) || !std::isfinite(canvas.height)) return;
  const Size size = overlayPixelSize(overlay, canvas);
  const double W = canvas.width;
  const double H = canvas.height;
  overlay.x = (W - size.width) / 2 / std::max(W, 1.0);
  overlay.y = (H - size.height) / 2 / std::max(H, 1.0);
}

}  // namespace qv
