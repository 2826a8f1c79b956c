/*
 * Fills a rounded rectangle and has its own shimmer, which also triggers the repaints, draw the
 * moving band on top.
 */
#include "app/reelyard/RYSkeletonBlock.h"

#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYShimmer.h"

#include <QPainter>
#include <QPainterPath>

namespace qv {

RYSkeletonBlock::RYSkeletonBlock(double radius, QWidget* parent)
    : QWidget(parent), radius_(radius), shimmer_(new RYShimmer(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString());
}

void RYSkeletonBlock::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), radius_, radius_);
  painter.fillPath(shape, RYPalette::placeholderFill.resolve(*this));
  // The shimmer fills a plain rectangle, so without this clip the band would show in the cut-off
  // corners.
  painter.setClipPath(shape);
  shimmer_->paint(painter, QRectF(rect()));
}

}  // namespace qv
