/*
 * Clips a picture to a rounded rectangle by multiplying in its coverage. Rows are split into three
 * parts: those above and below the straight middle go through a mask painted by QPainter, and the
 * middle needs only one coverage value per column. The path, the row split and the strip layout
 * all take their radius from the same cap, so they agree on where the corners end.
 */
#include "imaging/RoundedShape.h"

#include "imaging/Imaging.h"
#include "imaging/StripPainting.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

double cappedRadius(const Rect& rect, double radius) {
  // Written as a negation so that NaN also gives 0.
  if (!(radius > 0)) return 0;
  // A 100 x 40 rectangle with radius 30 gets 20.
  return std::min(radius, std::min(rect.width, rect.height) * 0.5);
}

QPainterPath roundedRectPath(const Rect& rect, double radius) {
  QPainterPath path;
  const QRectF r(rect.x, rect.y, rect.width, rect.height);
  if (radius > 0.5) {
    const double c = cappedRadius(rect, radius);
    path.addRoundedRect(r, c, c);
  } else {
    path.addRect(r);
  }
  return path;
}

namespace {

// Coverage of rows [first, last) painted by QPainter, multiplied into `image`.
void multiplyBand(PixelBuffer& image, const Rect& rect, double radius, int first, int last) {
  if (last <= first) return;
  PixelBuffer mask = PixelBuffer::make(image.width(), last - first, PixelFormat::oneComponent8);
  if (mask.isNull()) return;
  // The mask's rows are the image's from `first`.
  const Rect shifted{rect.x, rect.y - first, rect.width, rect.height};
  const QPainterPath path = roundedRectPath(shifted, radius);
  // The mask starts zeroed and strips cover only the rectangle's rows, so anything outside it
  // multiplies to zero.
  paintInStrips(mask, roundedRectStrips(shifted, radius, mask.height()),
                [&](QPainter& p) { p.fillPath(path, Qt::white); });
  multiplyByMask(image, mask, 0, first);
}

// The share of pixel column [x, x + 1) inside [left, right), as a byte.
uint8_t columnCoverage(int x, double left, double right) {
  // For left 10.25 and a distant right edge, column 10 is covered by 0.75, stored as 191. Columns
  // wholly outside come out negative or zero and clamp to 0.
  const double c = std::clamp(std::min(x + 1.0, right) - std::max(double(x), left), 0.0, 1.0);
  return uint8_t(std::lround(c * 255));
}

}  // namespace

void multiplyByRoundedRect(PixelBuffer& image, const Rect& rect, double radius) {
  if (image.isNull() || image.format() != PixelFormat::bgra32Premultiplied) return;
  const int w = image.width(), h = image.height();
  if (rect.isEmpty()) {
    scaleAlpha(image, 0);
    return;
  }
  const double r = radius > 0.5 ? cappedRadius(rect, radius) : 0;
  // Rows whose coverage depends only on the straight side edges.
  const int middleFirst = std::clamp(int(std::ceil(rect.minY() + r)), 0, h);
  // Rounding inwards leaves partly covered rows to the bands: top 10.5, height 100 and radius 20
  // give middle rows 31 to 90, the last excluded.
  const int middleLast = std::clamp(int(std::floor(rect.maxY() - r)), 0, h);
  // No straight row is left, as with a circle or a rectangle outside the picture, so the mask
  // spans the full height.
  if (middleLast <= middleFirst) {
    multiplyBand(image, rect, radius, 0, h);
    return;
  }
  multiplyBand(image, rect, radius, 0, middleFirst);
  multiplyBand(image, rect, radius, middleLast, h);

  std::vector<int> edgeColumns;
  std::vector<uint8_t> edgeCoverage;
  for (int x = 0; x < w; ++x) {
    const uint8_t c = columnCoverage(x, rect.minX(), rect.maxX());
    // Full coverage would change nothing, so only partial columns and those outside the rectangle
    // are kept.
    if (c != 255) {
      edgeColumns.push_back(x);
      edgeCoverage.push_back(c);
    }
  }
  if (edgeColumns.empty()) return;
  PixelBuffer column = PixelBuffer::make(1, middleLast - middleFirst, PixelFormat::oneComponent8);
  if (column.isNull()) return;
  for (std::size_t i = 0; i < edgeColumns.size(); ++i) {
    // The one-pixel-wide mask is reused, refilled with each column's value before it is applied.
    for (int y = 0; y < column.height(); ++y) column.row(y)[0] = edgeCoverage[i];
    multiplyByMask(image, column, edgeColumns[i], middleFirst);
  }
}

}  // namespace qv
