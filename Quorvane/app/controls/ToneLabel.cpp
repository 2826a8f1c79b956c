#include "app/controls/ToneLabel.h"

#include <QEvent>

namespace qv {

ToneLabel::ToneLabel(DynamicColor tone, ControlFont font, QWidget* parent) : QLabel(parent), tone_(tone) {
  setFont(font.font());
  setWordWrap(true);
  applyTone();
}

void ToneLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) applyTone();
}

void ToneLabel::applyTone() {
  const QColor colour = tone_.resolve(*this);
  if (palette().color(QPalette::WindowText) == colour) return;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

}  // namespace qv
