/*
 * Splits an opaque screen picture in two: the whole pixels clear of the rounded corners are scaled
 * straight into the canvas, and the edges around them come back as a clipped picture.
 * clearOfCorners gives the rectangle, and drawInsideOfScreen walks the picture row by row, sending
 * each span to the frame or to the side picture. One prepared scaler samples both parts, so they
 * line up.
 */
#include "compositor/ScreenInside.h"

#include "compositor/ImageFunctions.h"
#include "compositor/ScreenFilters.h"
#include "imaging/BilinearScaler.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"

#include <algorithm>
#include <cmath>

namespace qv {

IntRect clearOfCorners(const ScreenGeometry& g) {
  // The extra pixel keeps clear of the soft edge, and the rounding below goes inwards. With x
  // 10.5, width 200 and radius 12.3 the inset is 14, the span 24.5 to 196.5, and the result covers
  // columns 25 to 195.
  const double inset = std::ceil(std::max(g.radius, 0.0)) + 1;
  const Rect& t = g.target;
  const Rect r{t.x + inset, t.y + inset, t.width - 2 * inset, t.height - 2 * inset};
  const int x0 = int(std::ceil(r.minX())), y0 = int(std::ceil(r.minY()));
  const int x1 = int(std::floor(r.maxX())), y1 = int(std::floor(r.maxY()));
  return x1 > x0 && y1 > y0 ? IntRect{x0, y0, x1 - x0, y1 - y0} : IntRect{};
}

std::optional<PlacedImage> drawInsideOfScreen(Canvas& canvas, const PixelBuffer& screen, const ScreenGeometry& g,
                                              const IntRect& inside) {
  if (inside.isEmpty()) return std::nullopt;
  const auto scaling = regionScaling(screen, g.sourcePixels, g.target);
  if (!scaling) return std::nullopt;
  const IntRect& box = scaling->box;
  // Gives up before anything is written unless `inside` lies whole in both picture and canvas,
  // since the spans below index both without clipping.
  if (inside.intersected(box).intersected({0, 0, canvas.width(), canvas.height()}) != inside) return std::nullopt;
  PixelBuffer around = PixelBuffer::make(box.width, box.height, screen.format(), PixelBuffer::Contents::undefined);
  if (around.isNull()) return std::nullopt;
  BilinearScaler scaler;
  scaler.prepare(scaling->source, cv::Size(box.width, box.height), scaling->x, scaling->y,
                 BilinearScaler::Edge::clamp);
  // Where `inside` lies in the picture's rows and in the frame's.
  const Rect inPicture = bufferRect(inside.rect(), box.rect());
  const Rect inFrame = bufferRect(inside.rect(), canvas.extent());
  const int left = int(inPicture.x), top = int(inPicture.y), right = left + inside.width;
  const int frameX = int(inFrame.x), frameY = int(inFrame.y);
  PixelBuffer& frame = canvas.pixels();
  for (int row = 0; row < box.height; ++row) {
    uint8_t* out = around.row(row);
    if (row < top || row >= top + inside.height) {
      scaler.scaleSpan(scaling->source, row, 0, box.width, out);
      continue;
    }
    const int y = frameY + row - top;
    scaler.scaleSpan(scaling->source, row, left, right, frame.row(y) + 4 * std::ptrdiff_t(frameX));
    // Checked while the row is at hand; a see-through pixel ends it.
    if (!isOpaque(frame, IntRect{frameX, y, inside.width, 1})) return std::nullopt;
    // The columns between these two spans stay undefined, so the caller must not draw them.
    scaler.scaleSpan(scaling->source, row, 0, left, out);
    scaler.scaleSpan(scaling->source, row, right, box.width, out + 4 * std::ptrdiff_t(right));
  }
  return clipToRoundedRect(PlacedImage{std::move(around), box.x, box.y}, g.target, g.radius);
}

}  // namespace qv
