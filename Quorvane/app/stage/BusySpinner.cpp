/*
 * Advances a step counter on a timer that the show and hide events start and stop, and repaints
 * the ring for each step. Painting derives every spoke's opacity from its distance behind the
 * current step, so step_ is the animation's whole state.
 */
#include "app/stage/BusySpinner.h"

#include "app/controls/Palette.h"

#include <QPainter>
#include <QTimer>

namespace qv {

namespace {
constexpr int spokes = 8;
constexpr int stepMs = 80;
}  // namespace

BusySpinner::BusySpinner(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)), ink_(Palette::textSecondary) {
  setFixedSize(sizeHint());
  timer_->setInterval(stepMs);
  connect(timer_, &QTimer::timeout, this, [this] {
    step_ = (step_ + 1) % spokes;
    update();
  });
}

bool BusySpinner::isSpinning() const { return timer_->isActive(); }

void BusySpinner::setInk(DynamicColor ink) {
  ink_ = ink;
  update();
}

void BusySpinner::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  timer_->start();
}

void BusySpinner::hideEvent(QHideEvent* event) {
  timer_->stop();
  QWidget::hideEvent(event);
}

void BusySpinner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(width() / 2.0, height() / 2.0);
  const double radius = std::min(width(), height()) / 2.0;
  QColor ink = ink_.resolve(*this);
  for (int i = 0; i < spokes; ++i) {
    // The spoke at the current step is the darkest; those behind it fade.
    const int age = (step_ - i + spokes) % spokes;
    // Ages run from 0 to 7: the current spoke has opacity 1.0, the oldest 1 - 7/8 * 0.85, about
    // 0.26, so none vanishes.
    ink.setAlphaF(1.0f - float(age) / spokes * 0.85f);
    painter.setPen(QPen(ink, radius / 4, Qt::SolidLine, Qt::RoundCap));
    painter.save();
    // Spokes stand 45 degrees apart; save and restore keep the rotations from adding up.
    painter.rotate(360.0 * i / spokes);
    painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
    painter.restore();
  }
}

}  // namespace qv
