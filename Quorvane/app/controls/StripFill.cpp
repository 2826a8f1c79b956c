#include "app/controls/StripFill.h"

#include <QPainter>

#include <algorithm>

namespace qv {

void stripFill(QPainter& painter, const QRectF& rect, const QColor& colour) {
  // 24 rows make at most 72 spans, under the pool's threshold.
  constexpr double rows = 24;
  for (double top = rect.top(); top < rect.bottom(); top += rows)
    painter.fillRect(QRectF(rect.left(), top, rect.width(), std::min(rows, rect.bottom() - top)), colour);
}

}  // namespace qv
