#pragma once
// Places in a painted control as a right-to-left window shows them. The controls
// work out their geometry from the left edge, as left to right, and pass each
// horizontal place through here: right to left, the leading edge is the right one.
// Left to right the places come back untouched, so that drawing stays as it was.
//
// Thread: any (plain geometry).

#include <QRect>
#include <QRectF>
#include <QWidget>

namespace qv {

// `rect`, laid out from the left of a `width`-wide control, where `direction` puts it.
inline QRectF visualRectF(Qt::LayoutDirection direction, double width, QRectF rect) {
  if (direction == Qt::RightToLeft) rect.moveLeft(width - rect.right());
  return rect;
}
inline QRect visualRectI(Qt::LayoutDirection direction, int width, QRect rect) {
  if (direction == Qt::RightToLeft) rect.moveLeft(width - rect.x() - rect.width());
  return rect;
}
// The left edge of a `span`-wide run that starts at `x` from the left.
inline double visualLeft(Qt::LayoutDirection direction, double width, double x, double span) {
  return direction == Qt::RightToLeft ? width - x - span : x;
}

// The same within `widget`, by its own direction and width.
inline QRectF visualRectF(const QWidget& widget, const QRectF& rect) {
  return visualRectF(widget.layoutDirection(), widget.width(), rect);
}
inline QRect visualRectI(const QWidget& widget, const QRect& rect) {
  return visualRectI(widget.layoutDirection(), widget.width(), rect);
}
inline double visualLeft(const QWidget& widget, double x, double span) {
  return visualLeft(widget.layoutDirection(), widget.width(), x, span);
}

}  // namespace qv
