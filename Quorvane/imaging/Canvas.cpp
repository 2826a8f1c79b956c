/*
 * Turns image-space places into buffer places and passes them to the pixel kernels or to QPainter,
 * all writing to the same target. The calls paint in the order made, so a later layer covers an
 * earlier one.
 */
#include "imaging/Canvas.h"

#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "imaging/RoundedShape.h"
#include "imaging/StripPainting.h"

#include <QImage>

namespace qv {

Canvas::Canvas(PixelBuffer target) : target_(std::move(target)) {}

namespace {

// An empty `hidden` stays empty rather than being converted, so nothing is left out.
IntRect inBuffer(const IntRect& hidden, const Rect& extent) {
  return hidden.isEmpty() ? IntRect{} : IntRect::nearest(bufferRect(hidden.rect(), extent));
}

}  // namespace

void Canvas::clear(const IntRect& hidden) { fill(target_, 0, inBuffer(hidden, extent())); }

void Canvas::replace(const PixelBuffer& frame, const IntRect& hidden) {
  copyPixels(target_, frame, inBuffer(hidden, extent()));
}

void Canvas::draw(const PlacedImage& image, double alpha) { draw(image, alpha, IntRect{}); }

void Canvas::draw(const PlacedImage& image, double alpha, const IntRect& hidden) {
  if (image.isEmpty()) return;
  const Rect at = bufferRect(image.extent().rect(), extent());
  sourceOver(target_, image.pixels, int(at.x), int(at.y), alpha, inBuffer(hidden, extent()));
}

void Canvas::fillRoundedRect(const QColor& color, const Rect& imageRect, double radius, double alpha) {
  // Written as a negation so that a NaN alpha is turned away too.
  if (!(alpha > 0) || imageRect.isEmpty()) return;
  const Rect r = bufferRect(imageRect, extent());
  const QPainterPath path = roundedRectPath(r, radius);
  // Path and strips both come from the buffer-space `r`, so they must stay in step.
  paintInStrips(target_, roundedRectStrips(r, radius, height()), [&](QPainter& p) {
    p.setOpacity(alpha >= 0.999 ? 1.0 : alpha);
    p.fillPath(path, color);
  });
}

void Canvas::paint(const std::function<void(QPainter&)>& body) {
  QImage view = imageView(target_);
  if (view.isNull()) return;
  // Declared after `view`, so the painter ends before the image it draws on goes away.
  QPainter painter(&view);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  body(painter);
}

}  // namespace qv
