/*
 * Draws the finished strokes of a canvas oldest first and the current one on top, each as a path
 * limited to the segments near the repainted area. The canvas supplies the points, the opacity and
 * the pen margin; the laser setting chooses between layered strokes and a single line. The
 * painter's state is saved and restored around the work, so the caller's pen, brush and hints stay
 * as they were.
 */
#include "presenter/StrokePainter.h"

#include "presenter/StrokeCanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qv {

namespace {

QColor withAlpha(QColor c, double alpha) {
  c.setAlphaF(std::clamp(alpha, 0.0, 1.0));
  return c;
}

void strokePath(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}

// A glow of about ten points around a five-point line, then a white core.
void paintLaser(QPainter& painter, const QPainterPath& path, const QColor& pen, double opacity, bool hardEdged) {
  if (hardEdged) {
    // The two faint glow layers become one at the stroke's own opacity, as wide as the outer glow.
    strokePath(painter, path, withAlpha(pen, opacity), 15);
  } else {
    strokePath(painter, path, withAlpha(pen, 0.2 * 0.9 * opacity), 15);
    strokePath(painter, path, withAlpha(pen, 0.35 * 0.9 * opacity), 10);
  }
  strokePath(painter, path, withAlpha(pen, opacity), 5);
  strokePath(painter, path, withAlpha(Qt::white, 0.85 * opacity), 2);
}

}  // namespace

int paintStrokes(QPainter& painter, const StrokeCanvas& canvas, const QColor& pen, const QRectF& area, bool hardEdged) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, !hardEdged);
  painter.setBrush(Qt::NoBrush);
  int drawn = 0;
  const auto draw = [&](const std::vector<QPointF>& points, double opacity) {
    // One point makes no line, so a press without a drag shows nothing and isn't counted.
    if (points.size() < 2 || opacity <= 0 || !canvas.boundsOf(points).intersects(area)) return;
    // Only the segments reaching into the area, so a small repaint stays small.
    const double m = canvas.margin();
    QPainterPath path;
    bool joined = false;
    for (size_t i = 1; i < points.size(); ++i) {
      // A segment drawn leftwards or upwards has a negative size until it is normalized. The
      // margin also gives a level or upright segment a real area; without it, intersects() would
      // always say no.
      const QRectF segment = QRectF(points[i - 1], points[i]).normalized().adjusted(-m, -m, m, m);
      if (!segment.intersects(area)) {
        joined = false;
        continue;
      }
      // After a skipped segment the path starts afresh, otherwise a straight line would join the
      // two ends of the gap.
      if (!joined) path.moveTo(points[i - 1]);
      path.lineTo(points[i]);
      joined = true;
    }
    if (canvas.isLaser()) paintLaser(painter, path, pen, opacity, hardEdged);
    else strokePath(painter, path, withAlpha(pen, opacity), 4);
    ++drawn;
  };
  for (const StrokeCanvas::Stroke& s : canvas.strokes()) draw(s.points, canvas.opacity(s));
  draw(canvas.current(), 1);
  painter.restore();
  return drawn;
}

}  // namespace qv
