#pragma once
// The virtual camera's margins as the settings edit them: which fields a slider
// writes (both while linked), the link rule, the value text, and where the
// picture lands in the small framing diagram. Pure; any thread.

#include "model/StudioSettings.h"
#include "platform/Geometry.h"

#include <QString>

namespace qv {

enum class MarginAxis { horizontal, vertical };

inline constexpr double maximumCameraMargin = 0.2;
// The program as the diagram takes it.
inline constexpr double diagramProgramAspect = 16.0 / 9.0;

// Sets the axis's margin to `value`; while linked the other margin too.
void setCameraMargin(StudioSettings& settings, MarginAxis axis, double value);
// Sets the link; linking copies the left/right margin to top/bottom.
void setCameraMarginsLinked(StudioSettings& settings, bool linked);
// value × 100, rounded half away from zero, and "%": 0.125 → "13%".
QString marginPercentText(double value);
// The picture's rectangle in a diagram of `width` × `height`: the framing area
// (all of it, or the centred 4:3 part), inset by the margins, with a 16:9
// picture fitted inside.
Rect marginDiagramPicture(VirtualCameraFit fit, double marginX, double marginY, double width, double height);

}  // namespace qv
