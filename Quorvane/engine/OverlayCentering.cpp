#include "engine/OverlayCentering.h"

#include "compositor/OverlayRenderer.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double kSmallestSide = 2;

double atLeastSmallest(double side) { return std::isfinite(side) ? std::max(side, kSmallestSide) : kSmallestSide; }

}  // namespace

Size overlayPixelSize(const StageOverlay& o, Size canvas) {
  const double W = canvas.width;
  const double H = canvas.height;
  double w = 0;
  double h = 0;
  switch (o.kind) {
    case OverlayKind::text: {
      const Size box = OverlayRenderer::textBoxSize(o, canvas);
      w = box.width;
      h = box.height;
      break;
    }
    case OverlayKind::shape:
      w = o.width * W;
      h = o.height * H;
      break;
    case OverlayKind::image:
    case OverlayKind::video:
      w = atLeastSmallest(o.width * W);
      h = o.aspect && *o.aspect > 0 ? w / *o.aspect : o.height * H;
      break;
  }
  return {atLeastSmallest(w), atLeastSmallest(h)};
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
