/*
 * Draws a plus or a three-layer stack in the button's ink and opens an attached menu on click. The
 * constructor connects the click once, and the handler looks at the current menu each time, so
 * setMenu() may come later or not at all.
 */
#include "app/scenes/SymbolButton.h"

#include "platform/Localization.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

// One layer of the stack: a flat rhombus seen from above, `y` its centre.
QPainterPath layer(QPointF centre, double halfWidth, double halfHeight) {
  // With centre (11, 11) and half sizes 7 and 3.5, the corners are (4, 11), (11, 7.5), (18, 11)
  // and (11, 14.5).
  QPainterPath path;
  path.moveTo(centre.x() - halfWidth, centre.y());
  path.lineTo(centre.x(), centre.y() - halfHeight);
  path.lineTo(centre.x() + halfWidth, centre.y());
  path.lineTo(centre.x(), centre.y() + halfHeight);
  path.closeSubpath();
  return path;
}

}  // namespace

SymbolButton::SymbolButton(Symbol symbol, DynamicColor ink, const QString& help, const QString& label,
                           QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), ink_(ink) {
  setToolTip(localized(help));
  setAccessibleName(localized(label));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  connect(this, &QAbstractButton::clicked, this, [this] {
    // Without a menu the click is left to the owner's own connections. popup() returns at once, so
    // the handler does not wait for a choice.
    if (menu_) menu_->popup(mapToGlobal(rect().bottomLeft()));
  });
}

void SymbolButton::setMenu(QMenu* menu) { menu_ = menu; }

void SymbolButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor ink = ink_.resolve(*this);
  // Dims the symbol to 60 % of its own opacity while pressed, as there is no frame to show it.
  if (isDown()) ink.setAlphaF(ink.alphaF() * 0.6f);
  painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  const QPointF c = QRectF(rect()).center();
  if (symbol_ == Symbol::plus) {
    painter.drawLine(QPointF(c.x() - 6, c.y()), QPointF(c.x() + 6, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - 6), QPointF(c.x(), c.y() + 6));
    return;
  }
  // Bottom layer first, so the top one covers the others.
  for (const double dy : {4.0, 0.0, -4.0}) {
    // The window colour fills each layer, hiding the lines of the one beneath; the centres are 4
    // points apart while a layer is 7 tall, so they overlap.
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawPath(layer({c.x(), c.y() + dy}, 7, 3.5));
  }
}

}  // namespace qv
