/*
 * Maps a fraction to the knob's centre and a pointer position back to a fraction, and paints the
 * track, its filled part and the knob. Both mappings use the same travel, the area's width less
 * one knob, so they undo each other within it. The painting takes its centre from the first
 * mapping, so the filled part ends under the knob.
 */
#include "app/controls/SliderTrack.h"

#include "app/controls/Palette.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace qv {

namespace {
constexpr double trackThickness = 3;
constexpr double ringWidth = 1.5;
}  // namespace

double sliderKnobCentre(const QRectF& area, double fraction) {
  // In an area 111 wide from x 0, the centre runs from 5.5 to 105.5, and a fraction of 0.5 gives
  // 55.5.
  return area.left() + sliderKnobSize / 2 + std::clamp(fraction, 0.0, 1.0) * std::max(0.0, area.width() - sliderKnobSize);
}

double sliderFractionAt(const QRectF& area, double x) {
  const double usable = area.width() - sliderKnobSize;
  // An area no wider than the knob leaves no travel, so the answer is 0 instead of a division by
  // zero.
  return usable > 0 ? std::clamp((x - area.left() - sliderKnobSize / 2) / usable, 0.0, 1.0) : 0.0;
}

void paintSliderTrack(QPainter& painter, const QWidget& widget, const QRectF& area, double fraction) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double usable = std::max(0.0, area.width() - sliderKnobSize);
  const double centre = sliderKnobCentre(area, fraction);
  const double midY = area.center().y();
  const QRectF track(area.left() + sliderKnobSize / 2, midY - trackThickness / 2, usable, trackThickness);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Palette::controlStrong.resolve(widget));
  painter.drawRoundedRect(track, trackThickness / 2, trackThickness / 2);
  painter.setBrush(Palette::accent.resolve(widget));
  painter.drawRoundedRect(QRectF(track.left(), track.top(), centre - track.left(), trackThickness), trackThickness / 2,
                          trackThickness / 2);
  // The ring in the tertiary ink: a white knob's own edge would vanish on a light panel.
  painter.setBrush(Palette::elevated.resolve(widget));
  painter.setPen(QPen(Palette::textTertiary.resolve(widget), ringWidth));
  // The pen straddles the outline: a radius of 4.75 plus half the ring, 0.75, makes the knob's
  // 5.5.
  const double r = (sliderKnobSize - ringWidth) / 2;
  painter.drawEllipse(QPointF(centre, midY), r, r);
  painter.restore();
}

}  // namespace qv
