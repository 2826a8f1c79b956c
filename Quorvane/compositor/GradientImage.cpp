#include "compositor/GradientImage.h"

#include "imaging/Imaging.h"
#include "platform/Color.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The stops across (w × h) and the glows over them, onto `painter`.
void paintGradient(QPainter& painter, const GradientStyle& style, int w, int h) {
  const auto& stops = style.stops;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Points are shares with y from the top, which is also how the buffer runs.
  if (!stops.empty()) {
    QLinearGradient blend(style.start.x * w, style.start.y * h, style.end.x * w, style.end.y * h);
    blend.setSpread(QGradient::PadSpread);
    const std::size_t n = stops.size();
    for (std::size_t i = 0; i < n; ++i)
      blend.setColorAt(n == 1 ? 0.0 : double(i) / double(n - 1), colorFromHex(stops[i]));
    painter.fillRect(QRectF(0, 0, w, h), blend);
  }
  const double longer = std::max(w, h);
  for (const GradientStyle::Glow& glow : style.glows) {
    const double r = glow.radius * longer;
    if (!(r > 0)) continue;
    const QPointF centre(glow.x * w, glow.y * h);
    QRadialGradient light(centre, r);
    light.setColorAt(0, colorFromHex(glow.hex, std::clamp(glow.strength, 0.0, 1.0)));
    light.setColorAt(1, colorFromHex(glow.hex, 0));
    painter.setBrush(light);
    painter.drawEllipse(centre, r, r);
  }
}

}  // namespace

std::optional<PixelBuffer> gradientImage(const GradientStyle& style, double width, double height) {
  if (!std::isfinite(width) || !std::isfinite(height)) return std::nullopt;
  const double wd = std::max(1.0, std::floor(width)), hd = std::max(1.0, std::floor(height));
  if (wd > PixelBuffer::maximumSide || hd > PixelBuffer::maximumSide) return std::nullopt;
  const int w = int(wd), h = int(hd);
  PixelBuffer buffer = PixelBuffer::make(w, h);
  if (buffer.isNull()) return std::nullopt;

  // Painted in bands of at most 64 K pixels and 16 rows: Qt hands a fill of
  // about a hundred spans (a few a row) to its own worker threads, whose writes
  // ThreadSanitizer can't see end, so every later read of the backdrop (each
  // frame copies it) would be a race to check and suppress, word by word, until
  // a sanitized render thread does nothing else; and compose workers would
  // queue for that pool (imaging/StripPainting.h).
  const int bandRows = std::clamp(65536 / w, 1, 16);
  for (int y0 = 0; y0 < h; y0 += bandRows) {
    const int rows = std::min(bandRows, h - y0);
    QImage view(buffer.row(y0), w, rows, buffer.bytesPerRow(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&view);
    painter.translate(0, -y0);
    paintGradient(painter, style, w, h);
  }
  return buffer;
}

}  // namespace qv
