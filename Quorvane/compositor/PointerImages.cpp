/*
 * Makes the touch dot and cursor pictures and places them so that the dot's centre or the hot spot
 * lands on a given point. Each cursorImage rounds the scale to quarter steps, rebuilds its own
 * cache entry only on a mismatch, and lets placedAt round the position to whole pixels. A picture
 * that can't be made is cached as an empty entry and gives an empty placement.
 */
#include "compositor/PointerImages.h"

#include "imaging/Imaging.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The side of 2.4 radii leaves 0.2 radius around the circle for the outline, which straddles its
// edge: radius 10 gives 24 pixels with the circle from 2 to 22.
PixelBuffer touchDot(double radius) {
  const int n = int(std::ceil(2.4 * radius));
  PixelBuffer dot = PixelBuffer::make(n, n);
  if (dot.isNull()) return dot;
  QImage view = imageView(dot);
  QPainter painter(&view);
  painter.setRenderHint(QPainter::Antialiasing);
  const double o = n / 2.0 - radius;
  const QRectF circle(o, o, 2 * radius, 2 * radius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.32f));
  painter.drawEllipse(circle);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor::fromRgbF(0.15f, 0.15f, 0.15f, 0.3f), std::max(0.06 * radius, 1.0)));
  painter.drawEllipse(circle);
  return dot;
}

// `pixels` with its top-left-based `offset` (pixels) placed on `at`.
PlacedImage placedAt(const PixelBuffer& pixels, Point at, Point offset) {
  if (pixels.isNull()) return {};
  return {pixels, int(std::lround(at.x - offset.x)), int(std::lround(at.y - offset.y))};
}

}  // namespace

PointerImages::PointerImages(std::function<ArrowCursor(double)> load) : load_(std::move(load)) {}

// 1.3 gives 5.2, then 5, then 1.25; a positive scale below 0.125 gives 0, and so no cursor.
double PointerImages::quarterStep(double scale) { return roundHalfAway(4 * scale) / 4; }

PlacedImage PointerImages::touchImage(Point at, double radius) {
  if (!(radius > 0)) return {};
  radius = std::min(radius, largestTouchRadius);
  // Fractions share the entry drawn at the first radius seen: 10.9 after 10.2 reuses the 10.2 dot.
  const int key = int(radius);
  if (!touch_ || touch_->radius != key) touch_ = Touch{key, touchDot(radius)};
  const double half = touch_->pixels.isNull() ? 0 : touch_->pixels.width() / 2.0;
  return placedAt(touch_->pixels, at, {half, half});
}

// An unusable arrow still returns an entry carrying q, so the loader isn't asked again until the
// scale changes.
PointerImages::Cursor PointerImages::makeCursor(double q) const {
  if (!(q > 0) || !load_) return {q, {}, {}};
  const ArrowCursor arrow = load_(q);
  const int w = int(std::lround(arrow.points.width * q)), h = int(std::lround(arrow.points.height * q));
  if (arrow.pixels.isNull() || w < 1 || h < 1) return {q, {}, {}};
  PixelBuffer pixels = (w == arrow.pixels.width() && h == arrow.pixels.height()) ? arrow.pixels
                                                                                  : resized(arrow.pixels, w, h);
  // The hot spot is given from the top-left; the picture is placed by its bottom-left.
  return {q, pixels, {arrow.hotSpot.x * q, h - arrow.hotSpot.y * q}};
}

PointerImages::Cursor PointerImages::scaledShape(const CursorImage& shape, double q) {
  const double ppp = shape.pixelsPerPoint > 0 ? shape.pixelsPerPoint : 1;
  const double k = q / ppp;  // output pixels per pixel of the picture
  const int w = int(std::lround(shape.pixels.width() * k)), h = int(std::lround(shape.pixels.height() * k));
  if (shape.pixels.isNull() || !(q > 0) || w < 1 || h < 1) return {q, {}, {}};
  PixelBuffer pixels =
      (w == shape.pixels.width() && h == shape.pixels.height()) ? shape.pixels : resized(shape.pixels, w, h);
  return {q, pixels, {shape.hotSpot.x * k, h - shape.hotSpot.y * k}};
}

PlacedImage PointerImages::cursorImage(Point at, double scale, const CursorImage& shape) {
  const double q = std::min(quarterStep(scale), largestCursorScale);
  // The serial stands for the picture's content: new pixels under an unchanged serial would keep
  // showing the old picture.
  if (!shaped_ || shaped_->scale != q || shapedSerial_ != shape.serial) {
    shaped_ = scaledShape(shape, q);
    shapedSerial_ = shape.serial;
  }
  return placedAt(shaped_->pixels, at, shaped_->hotSpot);
}

PlacedImage PointerImages::cursorImage(Point at, double scale) {
  const double q = std::min(quarterStep(scale), largestCursorScale);
  if (!cursor_ || cursor_->scale != q) cursor_ = makeCursor(q);
  return placedAt(cursor_->pixels, at, cursor_->hotSpot);
}

}  // namespace qv
