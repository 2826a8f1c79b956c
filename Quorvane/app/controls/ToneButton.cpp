#include "app/controls/ToneButton.h"

#include "app/controls/SymbolIcon.h"

#include <QEvent>

namespace qv {

ToneButton::ToneButton(const QString& title, DynamicColor ink, DynamicColor fill, QWidget* parent, QString symbol)
    : QPushButton(title, parent), ink_(ink), fill_(fill), symbol_(std::move(symbol)) {
  tint();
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

}  // namespace qv
