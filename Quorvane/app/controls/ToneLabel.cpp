#include "app/controls/ToneLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QtMath>

namespace qv {

ToneLabel::ToneLabel(DynamicColor tone, ControlFont font, QWidget* parent) : QLabel(parent), tone_(tone) {
  setFont(font.font());
  setWordWrap(true);
  applyTone();
  keepTrailingRoom();
}

void ToneLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) applyTone();
  if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange) keepTrailingRoom();
}

void ToneLabel::keepTrailingRoom() {
  // A wrapped right-to-left line keeps its trailing space at its visual end, so a
  // full line's last word would reach a space past the label's left edge.
  const int room = wordWrap() && layoutDirection() == Qt::RightToLeft
                       ? qCeil(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')))
                       : 0;
  if (room == trailingRoom_) return;
  QMargins margins = contentsMargins();
  margins.setLeft(margins.left() - trailingRoom_ + room);
  trailingRoom_ = room;
  setContentsMargins(margins);
}

void ToneLabel::applyTone() {
  const QColor colour = tone_.resolve(*this);
  if (palette().color(QPalette::WindowText) == colour) return;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

}  // namespace qv
