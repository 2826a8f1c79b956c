/*
 * Places three shimmering blocks by hand at each resize and paints the card panel behind them,
 * using the panel function that is also offered to other cards.
 */
#include "app/reelyard/RYSkeletonCard.h"

#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYProjectCard.h"
#include "app/reelyard/RYSkeletonBlock.h"

#include <QPainter>
#include <QPainterPath>

namespace qv {

void paintCardPanel(QWidget& card, bool hovering) {
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // The 1-point pen is centred on the path, so the half-point inset keeps the whole outline inside
  // the widget.
  shape.addRoundedRect(QRectF(card.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  painter.fillPath(shape, (hovering ? RYPalette::placeholderFill : RYPalette::panelFill).resolve(card));
  painter.setPen(QPen((hovering ? RYPalette::cardHoverOutline : RYPalette::panelOutline).resolve(card), 1));
  painter.drawPath(shape);
}

RYSkeletonCard::RYSkeletonCard(QWidget* parent)
    : QWidget(parent),
      poster_(new RYSkeletonBlock(8, this)),
      title_(new RYSkeletonBlock(6, this)),
      facts_(new RYSkeletonBlock(6, this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RYSkeletonCard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width() - 20;
  // A card 220 wide gives w = 200 and a poster 112 high (112.5 cut down), so the title starts at
  // 132 and the facts at 154. On narrow cards both bars shrink to w.
  const int posterHeight = w * 9 / 16;
  poster_->setGeometry(10, 10, w, posterHeight);
  title_->setGeometry(10, 10 + posterHeight + 10, std::min(150, w), 12);
  facts_->setGeometry(10, 10 + posterHeight + 10 + 12 + 10, std::min(100, w), 10);
}

void RYSkeletonCard::paintEvent(QPaintEvent*) { paintCardPanel(*this, false); }

}  // namespace qv
