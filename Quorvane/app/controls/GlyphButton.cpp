/*
 * Shows one tinted symbol centred in a fixed box, with the tint resolved on each paint and faded
 * while the button is held down.
 */
#include "app/controls/GlyphButton.h"

#include "app/controls/SymbolIcon.h"

#include <QPainter>

namespace qv {

GlyphButton::GlyphButton(QString symbol, DynamicColor tone, int side, QSize box, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), tone_(tone), side_(side), box_(box) {
  setFixedSize(box_);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

void GlyphButton::setSymbol(const QString& symbol, DynamicColor tone) {
  if (symbol == symbol_ && tone == tone_) return;
  symbol_ = symbol;
  tone_ = tone;
  update();
}

void GlyphButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QColor ink = tone_.resolve(*this);
  if (isDown()) ink.setAlphaF(ink.alphaF() * 0.6f);
  // The symbol is requested for the screen's pixel ratio, while its position is in logical points:
  // 16 points in a 24-point box start at 4.
  const QPixmap glyph = symbolPixmap(symbol_, side_, ink, devicePixelRatioF());
  const QPointF corner = QRectF(rect()).center() - QPointF(side_ / 2.0, side_ / 2.0);
  painter.drawPixmap(corner, glyph);
}

}  // namespace qv
