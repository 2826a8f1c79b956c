#include "app/controls/ToneButton.h"

#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qv {

ToneButton::ToneButton(const QString& title, DynamicColor ink, DynamicColor fill, QWidget* parent, QString symbol)
    : QPushButton(title, parent), ink_(ink), fill_(fill), symbol_(std::move(symbol)) {
  tint();
}

void ToneButton::setSymbol(const QString& symbol) {
  if (symbol == symbol_) return;
  symbol_ = symbol;
  tint();
}

void ToneButton::setTones(DynamicColor ink, DynamicColor fill) {
  ink_ = ink;
  fill_ = fill;
  tint();
  update();
}

void ToneButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) tint();
}

void ToneButton::tint() {
  const QColor ink = ink_.resolve(*this), fill = fill_.resolve(*this);
  // The symbol takes the text's ink, as symbols beside text do.
  if (!symbol_.isEmpty()) setIcon(QIcon(symbolPixmap(symbol_, 14, ink, devicePixelRatioF())));
  // Setting the palette sends a change of its own; only a real change is applied.
  if (palette().color(QPalette::ButtonText) == ink && palette().color(QPalette::Button) == fill) return;
  QPalette p = palette();
  p.setColor(QPalette::ButtonText, ink);
  p.setColor(QPalette::Button, fill);
  setPalette(p);
}

void ToneButton::paintEvent(QPaintEvent* event) {
  if (isFlat() || !isEnabled()) {
    QPushButton::paintEvent(event);
    return;
  }
  // Under white text the style's lightened accent face read 2.8:1; the fill
  // itself reads 4.5:1, and darkens while hovered or pressed.
  QStylePainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor face = fill_.resolve(*this);
  if (isDown() || isChecked()) face = face.darker(118);
  else if (underMouse()) face = face.darker(108);
  const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(face);
  painter.drawRoundedRect(box, 6, 6);
  if (hasFocus()) {
    painter.setPen(QPen(Palette::accent.resolve(*this), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(-0.75, -0.75, 0.75, 0.75), 7, 7);
  }
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

}  // namespace qv
