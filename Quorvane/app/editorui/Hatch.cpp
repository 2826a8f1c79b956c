#include "app/editorui/Hatch.h"

#include "app/controls/Palette.h"
#include "app/controls/StripFill.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qv {

void Hatch::paint(QPainter& painter, const QWidget& on, const QRectF& rect, double fromX, double toX) {
  if (rect.width() <= 0) return;
  QColor red = Palette::red.resolve(on);
  QColor wash = red;
  wash.setAlphaF(red.alphaF() * washOpacity);
  if (rect.width() < narrow) {
    // Narrower than two stripes apart (a cut at an hour's overview): its
    // stripes are a shade of the wash, drawn as one.
    wash.setAlphaF(red.alphaF() * (washOpacity + stripeOpacity / stripePitch));
    stripFill(painter, rect, wash);
    return;
  }
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(wash);
  painter.drawRoundedRect(rect, 6, 6);
  // A rectangular clip is far cheaper than the rounded one; the stripes are
  // faint enough that the corners' few pixels don't show.
  painter.setClipRect(rect, Qt::IntersectClip);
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
