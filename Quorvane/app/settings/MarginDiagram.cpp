/*
 * Keeps the framing as three plain values and asks for a repaint when they are set. Both painting
 * and picture() work the rectangle out from them afresh, so the two can't disagree.
 */
#include "app/settings/MarginDiagram.h"

#include "app/controls/Palette.h"
#include "model/VirtualCameraMargins.h"

#include <QPainter>

namespace qv {

MarginDiagram::MarginDiagram(QWidget* parent) : QWidget(parent) {
  setFixedSize(diagramWidth, diagramHeight);
  setAccessibleName(QString());
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarginDiagram::setFraming(VirtualCameraFit fit, double marginX, double marginY) {
  fit_ = fit;
  marginX_ = marginX;
  marginY_ = marginY;
  update();
}

Rect MarginDiagram::picture() const {
  return marginDiagramPicture(fit_, marginX_, marginY_, diagramWidth, diagramHeight);
}

void MarginDiagram::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Palette::sunken.resolve(*this));
  painter.setPen(QPen(Palette::line.resolve(*this), 1));
  // Moving in half a pixel centres the 1-pixel outline on whole pixels: 96 wide runs from 0.5 to
  // 95.5, so no side is cut off.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  QColor program = Palette::accent.resolve(*this);
  program.setAlphaF(0.75);
  painter.setPen(Qt::NoPen);
  painter.setBrush(program);
  const Rect p = picture();
  painter.drawRoundedRect(QRectF(p.x, p.y, p.width, p.height), 2, 2);
}

}  // namespace qv
