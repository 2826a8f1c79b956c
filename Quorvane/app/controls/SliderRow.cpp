/*
 * Paints a title, slider and value in one widget and turns left-button presses and drags into
 * writes to the binding. The same rects serve painting and hit testing, and pointFor goes the
 * other way, from a value to a place on the track. The row keeps no copy of the value: each paint
 * reads the binding again.
 */
#include "app/controls/SliderRow.h"

#include "app/controls/ControlFont.h"
#include "app/controls/FittedText.h"
#include "app/controls/Palette.h"
#include "app/controls/SliderTrack.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv {

namespace {
constexpr double titleWidth = 76;
constexpr double valueWidth = 40;
constexpr double gap = 8;
constexpr int rowMinimumHeight = 22;
constexpr double titleFullPoints = 12;
constexpr double smallestScale = 0.8;
const ControlFont valueFont{11, QFont::Normal, true};

// Makes the range finite and ascending, which std::clamp in currentValue needs. {5, 1} becomes {1,
// 5}, and {2, infinity} becomes the single value {2, 2}.
ClosedRange ordered(ClosedRange r) {
  if (!std::isfinite(r.lower)) r.lower = 0;
  if (!std::isfinite(r.upper)) r.upper = r.lower;
  if (r.upper < r.lower) std::swap(r.lower, r.upper);
  return r;
}
}  // namespace

SliderRow::SliderRow(QString title, Binding<double> value, ClosedRange range, Format format,
                     std::optional<QString> help, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), value_(std::move(value)), range_(ordered(range)),
      format_(std::move(format)) {
  installAccessibility();
  setToolTip(help ? localized(*help) : QString());
  setAccessibleName(localized(title_));
  setMinimumHeight(rowMinimumHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QRectF SliderRow::titleRect() const { return {0, 0, titleWidth, double(height())}; }
QRectF SliderRow::valueRect() const { return {width() - valueWidth, 0, valueWidth, double(height())}; }
// At a width of 300 the slider runs from 84 to 252; in a row too narrow for it the width stops at
// 0 instead of going negative.
QRectF SliderRow::sliderRect() const {
  const double left = titleWidth + gap;
  return {left, 0, std::max(0.0, width() - valueWidth - gap - left), double(height())};
}

// A title 80 wide at 12 points gets 12 × 76 / 80 = 11.4 points; one 120 wide stops at 12 × 0.8 =
// 9.6.
double SliderRow::titlePoints() const {
  const double full = QFontMetricsF(ControlFont{titleFullPoints}.font()).horizontalAdvance(localized(title_));
  if (full <= titleWidth) return titleFullPoints;
  return titleFullPoints * std::max(smallestScale, titleWidth / full);
}

// NaN is caught first because std::clamp can't order it.
double SliderRow::currentValue() const {
  const double v = value_.get();
  if (std::isnan(v)) return range_.lower;
  return std::clamp(v, range_.lower, range_.upper);
}

// A range of one value has no span to divide by, so the knob stays at the start.
double SliderRow::fraction() const {
  const double span = range_.upper - range_.lower;
  return span > 0 ? (currentValue() - range_.lower) / span : 0;
}

QString SliderRow::accessibleValueText() const { return format_(value_.get()); }

QSize SliderRow::sizeHint() const {
  return {static_cast<int>(titleWidth + valueWidth + 2 * gap + 80), rowMinimumHeight};
}

void SliderRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  painter.setFont(ControlFont{titlePoints()}.font());
  painter.setPen(Palette::textSecondary.resolve(*this));
  const QRectF title = titleRect();
  // Below 80 % a title is narrowed rather than cut, so it always reads whole.
  drawFittedLine(painter, title, localized(title_), Qt::AlignLeft);

  paintSliderTrack(painter, *this, sliderRect(), fraction());

  // The text formats the bound value unclamped, so a value beyond the range is shown as it is
  // while the knob stops at the end.
  painter.setFont(valueFont.font());
  painter.setPen(Palette::textPrimary.resolve(*this));
  painter.drawText(valueRect(), Qt::AlignRight | Qt::AlignVCenter, format_(value_.get()));
}

// The knob's centre travels the track less half a knob at each end, so the whole knob stays inside
// at both limits.
QPointF SliderRow::pointFor(double value) const {
  const QRectF slider = sliderRect();
  const double span = range_.upper - range_.lower;
  const double f = span > 0 ? (value - range_.lower) / span : 0;
  return {slider.left() + sliderKnobSize / 2 + f * (slider.width() - sliderKnobSize), slider.center().y()};
}

void SliderRow::setFromX(double x) {
  const double f = sliderFractionAt(sliderRect(), x);
  // The far end is stored exactly, not as lower + span.
  value_.set(f >= 1 ? range_.upper : range_.lower + f * (range_.upper - range_.lower));
  update();
}

// A press on the title or the value starts no drag. One on the slider moves the value there at
// once, and the drag then goes on even when the pointer leaves the slider's rect.
void SliderRow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !sliderRect().contains(event->position())) return;
  dragging_ = true;
  setFromX(event->position().x());
}

void SliderRow::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) setFromX(event->position().x());
}

void SliderRow::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && event->button() == Qt::LeftButton) {
    dragging_ = false;
    setFromX(event->position().x());
  }
}

}  // namespace qv
