#pragma once
// The look the program's own sliders share: a thin track, the part up to the value
// in the accent, and a knob ringed so it stands out from any panel it lies on.
//
// Thread: main.

#include <QRectF>

class QPainter;
class QWidget;

namespace qv {

inline constexpr double sliderKnobSize = 11;

// Paints over `area` (the knob travels its width less one knob) for `fraction` in 0…1.
void paintSliderTrack(QPainter& painter, const QWidget& widget, const QRectF& area, double fraction);

// Where the knob's centre lies in `area` for `fraction`, and the fraction for an x.
double sliderKnobCentre(const QRectF& area, double fraction);
double sliderFractionAt(const QRectF& area, double x);

}  // namespace qv
