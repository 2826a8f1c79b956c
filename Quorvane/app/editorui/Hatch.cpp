#include "app/editorui/Hatch.h"

#include "app/controls/Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qv {

void Hatch::paint(QPainter& painter, const QWidget& on, const QRectF& rect, double fromX, double toX) {
  if (rect.width() <= 0) return;
  QColor red = Palette::red.resolve(on);
  painter.save();
  QPainterPath shape;
  shape.addRoundedRect(rect, 6, 6);
  painter.setClipPath(shape, Qt::IntersectClip);
  QColor wash = red;
  wash.setAlphaF(red.alphaF() * washOpacity);
  painter.fillRect(rect, wash);
  red.setAlphaF(red.alphaF() * stripeOpacity);
  painter.setPen(QPen(red, 1));
  const double h = rect.height();
  // Stripe k runs from (x, bottom) to (x + h, top) with x = −h + 8k.
  const double from = std::max(-h, std::floor((fromX - rect.left()) / stripePitch) * stripePitch - h);
  for (double x = from; x < rect.width() && rect.left() + x <= toX; x += stripePitch)
    painter.drawLine(QPointF(rect.left() + x, rect.bottom()), QPointF(rect.left() + x + h, rect.top()));
  painter.restore();
}

}  // namespace qv
