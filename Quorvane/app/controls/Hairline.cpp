/*
 * Fills a fixed one-point-high strip with the palette's line colour, resolved against the widget
 * on each paint.
 */
#include "app/controls/Hairline.h"

#include "app/controls/Palette.h"

#include <QPainter>

namespace qv {

Hairline::Hairline(QWidget* parent) : QWidget(parent) {
  setFixedHeight(1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Hairline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Palette::line.resolve(*this));
}

}  // namespace qv
