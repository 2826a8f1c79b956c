/*
 * Paints a short text, broken at spaces and elided, in a font fixed at construction and a colour
 * looked up at each paint. The setters store a value and ask for a repaint, and also for a new
 * layout pass when the size hints may change. Line breaks depend on the present width, so they are
 * worked out again on each call and never kept.
 */
#include "app/stage/StageLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace qv {

StageLabel::StageLabel(ControlFont font, std::optional<DynamicColor> colour, QWidget* parent)
    : QWidget(parent), font_(font), colour_(colour) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StageLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text);
  updateGeometry();
  update();
}

void StageLabel::setColour(std::optional<DynamicColor> colour) {
  colour_ = colour;
  update();
}

QColor StageLabel::shownColour() const {
  return colour_ ? colour_->resolve(*this) : palette().color(QPalette::WindowText);
}

void StageLabel::setMaximumLines(int lines) {
  maximumLines_ = std::max(1, lines);
  updateGeometry();
  update();
}

QStringList StageLabel::shownLines() const {
  const QFontMetrics metrics(font_.font());
  QStringList lines;
  QString rest = text_;
  // The + 1 keeps a place for the last line, which is added after the loop. With a limit of 1 the
  // loop never runs and the whole text is elided; with 2 it runs at most once.
  while (int(lines.size()) + 1 < maximumLines_ && metrics.horizontalAdvance(rest) > width()) {
    // The longest run of whole words that fits; a word longer than the room is left to the last line.
    qsizetype cut = -1;
    for (qsizetype space = rest.indexOf(u' '); space > 0; space = rest.indexOf(u' ', space + 1)) {
      if (metrics.horizontalAdvance(rest.left(space)) > width()) break;
      cut = space;
    }
    if (cut <= 0) break;
    lines << rest.left(cut);
    rest = rest.mid(cut + 1);
  }
  lines << metrics.elidedText(rest, Qt::ElideRight, width());
  return lines;
}

QSize StageLabel::sizeHint() const {
  const QFontMetrics metrics(font_.font());
  return {metrics.horizontalAdvance(text_) + 1, minimumSizeHint().height()};
}

QSize StageLabel::minimumSizeHint() const {
  const QFontMetrics metrics(font_.font());
  // Room is reserved for every allowed line even when the text needs fewer, so wrapping never
  // changes the height. A width of 0 lets a layout squeeze the label.
  return {0, metrics.height() + (maximumLines_ - 1) * metrics.lineSpacing()};
}

void StageLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFont font = font_.font();
  painter.setFont(font);
  painter.setPen(shownColour());
  const QFontMetrics metrics(font);
  const QStringList lines = shownLines();
  const int block = metrics.height() + int(lines.size() - 1) * metrics.lineSpacing();
  int top = (height() - block) / 2;
  for (const QString& line : lines) {
    painter.drawText(QRect(0, top, width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
    top += metrics.lineSpacing();
  }
}

}  // namespace qv
