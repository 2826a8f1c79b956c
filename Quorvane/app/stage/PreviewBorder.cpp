/*
 * Strokes a rounded line and blends its colour from an old value to a new one. setColour stores
 * the two ends, the animation moves progress_ from 0 to 1, and shownColour mixes them for each
 * paint. At rest progress_ is 1 and only the target counts.
 */
#include "app/stage/PreviewBorder.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace qv {

namespace {

// The standard ease-out timing curve (control points 0, 0 and 0.58, 1).
QEasingCurve easeOut() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
  return curve;
}

// Linear in each channel, alpha included: 0.2 and 0.6 at t 0.5 give 0.4.
QColor mix(const QColor& a, const QColor& b, double t) {
  auto lerp = [t](double x, double y) { return x + (y - x) * t; };
  return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                          float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

}  // namespace

PreviewBorder::PreviewBorder(QWidget* parent) : QWidget(parent), ease_(new QVariantAnimation(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Nothing is filled inside the line, so the picture beneath stays visible.
  setAttribute(Qt::WA_NoSystemBackground);
  ease_->setStartValue(0.0);
  ease_->setEndValue(1.0);
  ease_->setDuration(easeMs);
  ease_->setEasingCurve(easeOut());
  connect(ease_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    progress_ = value.toDouble();
    update();
  });
}

void PreviewBorder::outline(const QRect& picture) {
  // Half of a 2 px line is 1 px, so a 640x360 picture gets a 642x362 widget.
  const int outside = int(std::ceil(lineWidth / 2));
  setGeometry(picture.adjusted(-outside, -outside, outside, outside));
}

void PreviewBorder::setColour(DynamicColor colour, bool eased) {
  // Asking again for the same target returns here and lets a running ease finish.
  if (colour == to_) return;
  ease_->stop();
  if (eased) {
    // From whatever shows now, so an ease cut short doesn't jump.
    const QColor now = shownColour();
    // The mask drops the alpha byte, which rgb() sets to 255; the real alpha is passed as a
    // fraction.
    from_ = DynamicColor{uint32_t(now.rgb() & 0xFFFFFF), now.alphaF(), uint32_t(now.rgb() & 0xFFFFFF), now.alphaF()};
    // Changed only after shownColour() was read, as that depends on both progress_ and to_.
    progress_ = 0;
    to_ = colour;
    ease_->start();
  } else {
    to_ = colour;
    progress_ = 1;
  }
  update();
}

QColor PreviewBorder::shownColour() const {
  const QColor to = to_.resolve(*this);
  return progress_ >= 1 ? to : mix(from_.resolve(*this), to, progress_);
}

bool PreviewBorder::isEasing() const { return ease_->state() == QAbstractAnimation::Running; }

void PreviewBorder::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The line is centred on the picture's edge.
  const double inset = std::ceil(lineWidth / 2);
  QPainterPath edge;
  edge.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
  painter.strokePath(edge, QPen(shownColour(), lineWidth));
}

}  // namespace qv
