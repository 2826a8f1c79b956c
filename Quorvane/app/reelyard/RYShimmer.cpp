/*
 * Turns a looping animation into phase_ and asks the host to repaint at each step; the host's own
 * painting then calls paint(), which draws the band at that phase. follow() decides whether the
 * loop runs, and is called at construction, when the desktop's motion setting changes and when the
 * host is shown or hidden.
 */
#include "app/reelyard/RYShimmer.h"

#include "app/reelyard/RYPalette.h"
#include "platform/DesktopMotion.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

namespace qv {

RYShimmer::RYShimmer(QWidget* host) : QObject(host), host_(host), animation_(new QVariantAnimation(this)) {
  animation_->setStartValue(0.0);
  animation_->setEndValue(1.0);
  animation_->setDuration(periodMs);
  animation_->setLoopCount(-1);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    phase_ = v.toDouble();
    host_->update();
  });
  connect(&DesktopMotion::instance(), &DesktopMotion::changed, this, &RYShimmer::follow);
  host->installEventFilter(this);
  follow();
}

bool RYShimmer::isRunning() const { return animation_->state() == QAbstractAnimation::Running; }

// For an area 100 wide starting at 0, the band spans -60 to 0 at phase 0, 20 to 80 at 0.5 and 100
// to 160 at 1. Both ends lie outside, so the jump back to the start isn't seen.
QRectF RYShimmer::band(const QRectF& area, double phase) {
  const double w = area.width();
  return {area.left() + w * phase * 1.6 - w * 0.6, area.top(), w * 0.6, area.height()};
}

void RYShimmer::paint(QPainter& painter, const QRectF& area) const {
  if (DesktopMotion::instance().reduceMotion()) return;
  const QRectF b = band(area, phase_);
  QColor highlight = RYPalette::shimmerHighlight.resolve(*host_);
  QColor clear = highlight;
  clear.setAlpha(0);
  QLinearGradient gradient(b.topLeft(), b.topRight());
  gradient.setColorAt(0, clear);
  gradient.setColorAt(0.5, highlight);
  gradient.setColorAt(1, clear);
  painter.fillRect(b.intersected(area), gradient);
}

bool RYShimmer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) follow();
  // False lets the host handle the event as usual.
  return false;
}

void RYShimmer::follow() {
  const bool run = host_->isVisible() && !DesktopMotion::instance().reduceMotion();
  if (run && !isRunning()) {
    animation_->start();
  } else if (!run && isRunning()) {
    animation_->stop();
    phase_ = 0;
  }
  host_->update();
}

}  // namespace qv
