#include "app/reelyard/RYSectionPanel.h"

#include "app/reelyard/RYPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace qv {

RYSectionPanel::RYSectionPanel(int padding, int spacing, QWidget* parent)
    : QWidget(parent), column_(new QVBoxLayout(this)) {
  column_->setContentsMargins(padding, padding, padding, padding);
  column_->setSpacing(spacing);
  // Up against the top, and across the whole width: wrapped text wraps at the panel's edge.
  column_->setAlignment(Qt::AlignTop);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void RYSectionPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  painter.fillPath(shape, RYPalette::panelFill.resolve(*this));
  painter.setPen(QPen(RYPalette::panelOutline.resolve(*this), 1));
  painter.drawPath(shape);
}

}  // namespace qv
