#pragma once
// The one picture a frame is drawn onto, layer by layer, bottom first. It covers
// the image-space rectangle (0, 0, W, H) and writes straight into the frame's
// pixel buffer: placed images through our source-over kernel, shapes and text
// through QPainter on the same memory. Every image-space place is turned into a
// buffer place here, through ImageSpace.h.
//
// Thread: used by the one thread that composes the frame; the buffer must not be
// read elsewhere until the frame is finished.

#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"
#include "platform/Geometry.h"

#include <QColor>
#include <QPainter>

#include <functional>

namespace qv {

class Canvas {
 public:
  explicit Canvas(PixelBuffer target);

  int width() const { return target_.width(); }
  int height() const { return target_.height(); }
  Rect extent() const { return {0, 0, double(width()), double(height())}; }
  const PixelBuffer& pixels() const { return target_; }
  // The frame's own pixels, for a layer that writes some of them itself.
  PixelBuffer& pixels() { return target_; }

  // Every pixel transparent, but for `hidden` (image space), as draw() leaves it out.
  void clear(const IntRect& hidden = {});
  // Replaces every pixel with `frame` (same size), but for `hidden`; the first
  // layer of a frame.
  void replace(const PixelBuffer& frame, const IntRect& hidden = {});
  // `image` at opacity `alpha` over what is drawn so far.
  void draw(const PlacedImage& image, double alpha = 1.0);
  // The same, leaving out `hidden` (image space): the part an opaque picture
  // drawn next covers whole, so what is drawn there now never shows.
  void draw(const PlacedImage& image, double alpha, const IntRect& hidden);
  // A filled rounded rectangle at `alpha`: the same pixels as drawing
  // roundedRectImage(color, rect, radius) with that alpha, without the image.
  void fillRoundedRect(const QColor& color, const Rect& imageRect, double radius, double alpha = 1.0);
  // Draws with QPainter in buffer space (origin top-left), antialiased.
  void paint(const std::function<void(QPainter&)>& body);

 private:
  PixelBuffer target_;
};

}  // namespace qv
