/*
 * Replaces a slider's painting and left-button handling with a direct mapping between pointer and
 * value. Values become fractions of the range, mirrored where needed, and the shared track
 * functions turn these into positions and back. Press, move and release all set the position from
 * the pointer.
 */
#include "app/controls/TrackSlider.h"

#include "app/controls/SliderTrack.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace qv {

namespace {
constexpr int preferredHeight = 22;
}

TrackSlider::TrackSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

QSize TrackSlider::sizeHint() const { return {QSlider::sizeHint().width(), preferredHeight}; }

double TrackSlider::fraction(int value) const {
  // Taken in double, as the difference of two far-apart ints could overflow; an empty range counts
  // as 0.
  const double span = double(maximum()) - double(minimum());
  const double f = span > 0 ? (double(value) - minimum()) / span : 0;
  // Mirrored when just one of the two holds; an inverted slider in a right-to-left layout runs
  // left to right again.
  return invertedAppearance() != isRightToLeft() ? 1 - f : f;
}

QPointF TrackSlider::pointFor(int value) const {
  const QRectF area(rect());
  return {sliderKnobCentre(area, fraction(value)), area.center().y()};
}

void TrackSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The position, not the value: with tracking off the two differ during a drag, and the knob has
  // to follow the pointer.
  paintSliderTrack(painter, *this, QRectF(rect()), fraction(sliderPosition()));
}

void TrackSlider::setFromX(double x) {
  double f = sliderFractionAt(QRectF(rect()), x);
  if (invertedAppearance() != isRightToLeft()) f = 1 - f;
  // Rounded to the nearest step: 0.37 of a range from 0 to 10 is 3.7, so 4.
  setSliderPosition(minimum() + int(std::lround(f * (double(maximum()) - minimum()))));
}

void TrackSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QSlider::mousePressEvent(event);
  // Comes before the position is set, because Qt emits sliderMoved only while the slider is down.
  setSliderDown(true);
  setFromX(event->position().x());
  event->accept();
}

void TrackSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!isSliderDown()) return QSlider::mouseMoveEvent(event);
  setFromX(event->position().x());
  event->accept();
}

void TrackSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (!isSliderDown() || event->button() != Qt::LeftButton) return QSlider::mouseReleaseEvent(event);
  setFromX(event->position().x());
  // Comes after the last position is set: with tracking off, letting go is what makes that
  // position the value.
  setSliderDown(false);
  event->accept();
}

}  // namespace qv
