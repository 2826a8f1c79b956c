/*
 * Writes margins into the settings passed in, keeping both equal while linked, and computes the
 * percent text and diagram rectangle from plain numbers.
 */
#include "model/VirtualCameraMargins.h"

#include "model/LayoutGeometry.h"

#include <cmath>

namespace qv {

// The value is stored as given, with no clamp to maximumCameraMargin, so the caller keeps the
// range.
void setCameraMargin(StudioSettings& settings, MarginAxis axis, double value) {
  const bool horizontal = axis == MarginAxis::horizontal;
  (horizontal ? settings.virtualCameraMarginX : settings.virtualCameraMarginY) = value;
  if (settings.virtualCameraMarginLinked)
    (horizontal ? settings.virtualCameraMarginY : settings.virtualCameraMarginX) = value;
}

void setCameraMarginsLinked(StudioSettings& settings, bool linked) {
  settings.virtualCameraMarginLinked = linked;
  if (linked) settings.virtualCameraMarginY = settings.virtualCameraMarginX;
}

QString marginPercentText(double value) {
  // std::round rounds halves away from zero.
  return QString::number(static_cast<long long>(std::round(value * 100))) + QLatin1Char('%');
}

Rect marginDiagramPicture(VirtualCameraFit fit, double marginX, double marginY, double width, double height) {
  Rect area{0, 0, width, height};
  // In a 160 × 90 diagram the 4:3 part is 120 wide and starts at x = 20; margins of 0.1 then leave
  // an inner area of 96 × 72 at (32, 9).
  if (fit == VirtualCameraFit::center43) area = {(width - height * 4.0 / 3.0) / 2, 0, height * 4.0 / 3.0, height};
  const Rect inner{area.x + area.width * marginX, area.y + area.height * marginY, area.width * (1 - 2 * marginX),
                   area.height * (1 - 2 * marginY)};
  return aspectFitRect(diagramProgramAspect, inner);
}

}  // namespace qv
