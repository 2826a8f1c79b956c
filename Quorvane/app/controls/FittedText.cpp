/*
 * Draws a line at its natural width where it fits and otherwise scales the painter horizontally.
 */
#include "app/controls/FittedText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qv {

void drawFittedLine(QPainter& painter, const QRectF& area, const QString& text, Qt::Alignment horizontal) {
  const int flags = int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine;
  const double natural = QFontMetricsF(painter.font()).horizontalAdvance(text);
  if (natural <= area.width() || natural <= 0) {
    painter.drawText(area, flags, text);
    return;
  }
  painter.save();
  painter.translate(area.left(), area.top());
  // A 200-point text in a 100-point area is scaled by 0.5, so the 200-point rectangle below covers
  // exactly the area.
  painter.scale(area.width() / natural, 1);
  painter.drawText(QRectF(0, 0, natural, area.height()), flags, text);
  painter.restore();
}

}  // namespace qv
