/*
 * Paints an antialiased circle that fills a fixed square.
 */
#include "app/controls/StatusDot.h"

#include <QPainter>

namespace qv {

StatusDot::StatusDot(int diameter, QWidget* parent) : QWidget(parent) { setFixedSize(diameter, diameter); }

void StatusDot::setTone(DynamicColor tone) {
  // An unchanged tone asks for no repaint, so callers may set it as often as they like.
  if (tone == tone_) return;
  tone_ = tone;
  update();
}

void StatusDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(tone_.resolve(*this));
  painter.drawEllipse(rect());
}

}  // namespace qv
