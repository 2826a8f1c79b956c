#include "app/dock/DockSymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

// A camera body with the lens cone on its right, filled.
void drawVideo(QPainter& painter, double u, const QColor& colour) {
  QPainterPath body;
  body.addRoundedRect(QRectF(-0.62 * u, -0.38 * u, 0.86 * u, 0.76 * u), 0.16 * u, 0.16 * u);
  QPainterPath lens;
  lens.moveTo(0.30 * u, -0.08 * u);
  lens.lineTo(0.66 * u, -0.32 * u);
  lens.lineTo(0.66 * u, 0.32 * u);
  lens.lineTo(0.30 * u, 0.08 * u);
  lens.closeSubpath();
  painter.fillPath(body.united(lens), colour);
}

// A dot between two pairs of arcs.
void drawRadioWaves(QPainter& painter, double u, const QColor& colour) {
  const double dot = 0.13 * u;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(0, 0), dot, dot);
  painter.setBrush(Qt::NoBrush);
  QPen pen(colour, 0.09 * u, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(pen);
  for (const double radius : {0.36 * u, 0.62 * u}) {
    const QRectF arc(-radius, -radius, 2 * radius, 2 * radius);
    painter.drawArc(arc, -45 * 16, 90 * 16);   // right
    painter.drawArc(arc, 135 * 16, 90 * 16);   // left
  }
}

// A capsule on a U-shaped stand with a short stem.
void drawMicrophone(QPainter& painter, double u, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRoundedRect(QRectF(-0.2 * u, -0.62 * u, 0.4 * u, 0.74 * u), 0.2 * u, 0.2 * u);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 0.08 * u, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(QRectF(-0.34 * u, -0.3 * u, 0.68 * u, 0.62 * u), 180 * 16, 180 * 16);
  painter.drawLine(QPointF(0, 0.32 * u), QPointF(0, 0.56 * u));
  painter.drawLine(QPointF(-0.18 * u, 0.56 * u), QPointF(0.18 * u, 0.56 * u));
}

}  // namespace

void drawDockSymbol(QPainter& painter, DockSymbol symbol, QPointF centre, double points, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  const double u = points;  // a glyph is about as tall as the font's size
  switch (symbol) {
    case DockSymbol::video: drawVideo(painter, u, colour); break;
    case DockSymbol::radioWaves: drawRadioWaves(painter, u, colour); break;
    case DockSymbol::microphone: drawMicrophone(painter, u, colour); break;
  }
  painter.restore();
}

}  // namespace qv
