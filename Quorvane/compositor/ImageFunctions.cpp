/*
 * Makes, cuts, scales and blends placed images, with an empty image standing for nothing to draw
 * throughout. Positions are in y-up image space, so bufferRect turns a rectangle into top-down
 * pixel positions within an image's box before pixels are touched. Functions that change pixels
 * take their image by value and first obtain a handle nobody else holds, so a picture shared with
 * a cache or another layer stays as it was.
 */
#include "compositor/ImageFunctions.h"

#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "imaging/RoundedShape.h"
#include "imaging/StripPainting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Pixels this function may write: the same buffer when nobody else holds it.
PixelBuffer writable(PixelBuffer pixels) { return pixels.isUnique() ? std::move(pixels) : pixels.deepCopy(); }

}  // namespace

PlacedImage withOpacity(PlacedImage image, double alpha) {
  if (alpha >= 0.999 || image.isEmpty()) return image;
  // Written as a negation so that a NaN opacity also gives an empty image.
  if (!(alpha > 0)) return {};
  image.pixels = writable(std::move(image.pixels));
  scaleAlpha(image.pixels, alpha);
  return image;
}

PlacedImage roundedRectImage(const QColor& color, const Rect& rect, double radius) {
  const IntRect box = IntRect::enclosing(rect);
  if (box.isEmpty()) return {};
  PlacedImage out{PixelBuffer::make(box.width, box.height), box.x, box.y};
  if (out.isEmpty()) return {};
  const Rect shape = bufferRect(rect, box.rect());
  const QPainterPath path = roundedRectPath(shape, radius);
  paintInStrips(out.pixels, roundedRectStrips(shape, radius, box.height),
                [&](QPainter& p) { p.fillPath(path, color); });
  return out;
}

PlacedImage cropped(const PlacedImage& image, const IntRect& rect) {
  const IntRect extent = image.extent();
  const IntRect keep = extent.intersected(rect);
  if (keep.isEmpty()) return {};
  if (keep == extent) return image;
  // Rows run top-down: the kept block starts extent.maxY - keep.maxY rows down.
  const Rect at = bufferRect(keep.rect(), extent.rect());
  // With an extent of y 0 to 100 and a kept part of y 20 to 70, the block starts 100 - 70 = 30
  // rows down.
  return {qv::cropped(image.pixels, IntRect{int(at.x), int(at.y), keep.width, keep.height}), keep.x, keep.y};
}

PlacedImage clipToRoundedRect(PlacedImage image, const Rect& rect, double radius) {
  if (!(radius > 0.5)) return cropped(image, IntRect::nearest(rect));
  PlacedImage out = cropped(image, IntRect::enclosing(rect));
  // Lets go of the source first: when nothing was cut off, `out` shares its pixels, and this
  // second handle would force a deep copy.
  image = {};
  if (out.isEmpty()) return {};
  out.pixels = writable(std::move(out.pixels));
  multiplyByRoundedRect(out.pixels, bufferRect(rect, out.extent().rect()), radius);
  return out;
}

PlacedImage scaledInto(const PixelBuffer& picture, const Rect& rect) {
  const IntRect box = IntRect::enclosing(rect);
  if (picture.isNull() || box.isEmpty()) return {};
  const Rect target = bufferRect(rect, box.rect());
  // Only a rectangle on whole pixels can skip the warp; at equal size the result shares the
  // picture's own pixels.
  const bool whole = target.x == 0 && target.y == 0 && target.width == box.width && target.height == box.height;
  if (whole && box.width == picture.width() && box.height == picture.height()) return {picture, box.x, box.y};
  if (whole) return {resized(picture, box.width, box.height), box.x, box.y};
  // A large reduction is averaged first; bilinear sampling alone would alias.
  PixelBuffer source = picture;
  // Either axis shrinking below half triggers the resize of both. A 200 px side going to 50.5 px
  // is first averaged to 51, leaving a scale of 50.5 / 51 for the warp.
  if (target.width < picture.width() * 0.5 || target.height < picture.height() * 0.5)
    source = resized(picture, std::max(1, int(std::ceil(target.width))), std::max(1, int(std::ceil(target.height))));
  // Pixel centres: x' + 0.5 = (x + 0.5) sx + target.x.
  const double sx = target.width / source.width(), sy = target.height / source.height();
  const cv::Matx23d transform(sx, 0, 0.5 * sx - 0.5 + target.x, 0, sy, 0.5 * sy - 0.5 + target.y);
  return {warped(source, transform, box.width, box.height), box.x, box.y};
}

PlacedImage composited(const PlacedImage& top, const PlacedImage& bottom, double alpha) {
  // `top` keeps its own handle, so a partial opacity is applied to a copy and the caller's image
  // does not fade.
  const PlacedImage shown = withOpacity(top, alpha);
  if (shown.isEmpty()) return bottom;
  if (bottom.isEmpty()) return shown;
  const IntRect box = shown.extent().united(bottom.extent());
  PlacedImage out{PixelBuffer::make(box.width, box.height), box.x, box.y};
  if (out.isEmpty()) return {};
  // Bottom goes first, since each layer is blended over what is already in the buffer.
  for (const PlacedImage* layer : {&bottom, &shown}) {
    const Rect at = bufferRect(layer->extent().rect(), box.rect());
    sourceOver(out.pixels, layer->pixels, int(at.x), int(at.y));
  }
  return out;
}

}  // namespace qv
