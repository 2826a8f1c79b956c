/*
 * Paints through a callback and uses one timer both as the spinning state and as the source of
 * repaints, while an elapsed-time clock gives each frame its turn.
 */
#include "app/dock/CardKnob.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <utility>

namespace qv {

namespace {
constexpr int frameMilliseconds = 50;
constexpr double turnSeconds = 1.0;
}  // namespace

CardKnob::CardKnob(Painter painter, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter)), timer_(new QTimer(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks belong to the card
  timer_->setInterval(frameMilliseconds);
  connect(timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void CardKnob::setSpinning(bool spinning) {
  // A repeated call must not restart the clock, or the indicator would jump back to zero.
  if (spinning == timer_->isActive()) return;
  if (spinning) {
    clock_.start();
    timer_->start();
  } else {
    timer_->stop();
  }
  update();
}

bool CardKnob::spinning() const { return timer_->isActive(); }

void CardKnob::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // 1250 ms is 1.25 turns and wraps to 0.25.
  const double turn = spinning() ? std::fmod(clock_.elapsed() / 1000.0 / turnSeconds, 1.0) : 0.0;
  if (painter_) painter_(painter, *this, QRectF(rect()), turn);
}

}  // namespace qv
