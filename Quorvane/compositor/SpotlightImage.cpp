/*
 * Fills a picture with flat dimming and then computes the soft-edged disc only within its bounding
 * box. spotlightAlpha gives both the flat value and the one for each pixel in the box, so the two
 * agree where they meet.
 */
#include "compositor/SpotlightImage.h"

#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"

#include <algorithm>
#include <cmath>

namespace qv {

double spotlightAlpha(double distance, double reference) {
  const double inner = 0.12 * reference, outer = 1.25 * inner;
  // A reference of zero or less, or NaN, leaves no ramp to divide by. At 1000 the ramp runs from
  // 120 to 150, so a distance of 135 gives 0.3.
  if (!(outer > inner)) return distance <= inner ? 0.0 : 0.6;
  return 0.6 * std::clamp((distance - inner) / (outer - inner), 0.0, 1.0);
}

PixelBuffer spotlightImage(Point centre, int width, int height, double reference) {
  PixelBuffer out = PixelBuffer::make(width, height, PixelFormat::bgra32Premultiplied,
                                      PixelBuffer::Contents::undefined);
  if (out.isNull()) return out;
  // Beyond the outer circle the dimming is flat; only the disc's box is computed.
  fill(out, uint32_t(std::lround(spotlightAlpha(INFINITY, reference) * 255)) << 24);
  const Point c = bufferPoint(centre, Rect{0, 0, double(width), double(height)});
  const double outer = std::abs(0.15 * reference) + 1;
  // A NaN would pass through the clamps below, and its conversion to int is undefined.
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(outer)) return out;
  const int x0 = int(std::clamp(std::floor(c.x - outer), 0.0, double(width)));
  const int x1 = int(std::clamp(std::ceil(c.x + outer), 0.0, double(width)));
  const int y0 = int(std::clamp(std::floor(c.y - outer), 0.0, double(height)));
  const int y1 = int(std::clamp(std::ceil(c.y + outer), 0.0, double(height)));
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(out.row(y));
    const double dy = y + 0.5 - c.y;  // pixel centres sit at half steps
    for (int x = x0; x < x1; ++x) {
      const double a = spotlightAlpha(std::hypot(x + 0.5 - c.x, dy), reference);
      row[x] = uint32_t(std::lround(a * 255)) << 24;  // premultiplied black
    }
  }
  return out;
}

}  // namespace qv
