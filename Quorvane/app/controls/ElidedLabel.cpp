/*
 * Draws the label's text itself, shortened on each paint to the current width, so a resize leaves
 * no stale cut behind.
 */
#include "app/controls/ElidedLabel.h"

#include <QPainter>

#include <algorithm>

namespace qv {

ElidedLabel::ElidedLabel(DynamicColor tone, ControlFont font, Qt::TextElideMode mode, QWidget* parent)
    : ToneLabel(tone, font, parent), mode_(mode) {
  setWordWrap(false);
  // Ignored, together with the minimum width of 0, lets a layout make the label narrower than its
  // text.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QString ElidedLabel::shownText() const { return fontMetrics().elidedText(text(), mode_, std::max(width(), 0)); }

QSize ElidedLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

}  // namespace qv
