#pragma once
// The small image functions every layer of the compositor shares. Rectangles are
// in image space (origin bottom-left, y up) like the layers' maths; images carry
// their own place (PlacedImage). A function handed the only handle of an image's
// pixels (std::move) works on them in place; otherwise it works on a copy.
// Pure functions, any thread.

#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"
#include "platform/Geometry.h"

#include <QColor>

namespace qv {

// The image with its opacity scaled by `alpha`: unchanged from 0.999 up; an
// empty image (nothing to draw) at 0 or below.
PlacedImage withOpacity(PlacedImage image, double alpha);

// An image whose extent holds `rect`, filled with `color` inside the rectangle
// with rounded corners (radius capped at half the shorter side, square at 0.5 px
// or less), antialiased, transparent outside.
PlacedImage roundedRectImage(const QColor& color, const Rect& rect, double radius);

// `image` cut to `rect` with rounded corners, transparent outside the shape. At
// a radius of 0.5 px or less it is only cropped (to the nearest whole pixels).
PlacedImage clipToRoundedRect(PlacedImage image, const Rect& rect, double radius);

// `picture` scaled (independently on each axis) to cover `rect` exactly; the
// edges of a rectangle that does not fall on whole pixels are partly covered.
PlacedImage scaledInto(const PixelBuffer& picture, const Rect& rect);

// `top` at opacity `alpha` over `bottom`: an image covering both extents.
PlacedImage composited(const PlacedImage& top, const PlacedImage& bottom, double alpha = 1.0);

// `image` cut to the whole pixels of `rect`.
PlacedImage cropped(const PlacedImage& image, const IntRect& rect);

}  // namespace qv
