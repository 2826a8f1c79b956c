#include "compositor/GradientImage.h"

#include "imaging/Imaging.h"
#include "platform/Color.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace qv {

std::optional<PixelBuffer> gradientImage(const GradientStyle& style, double width, double height) {
  const auto& stops = style.stops;
  const auto& glows = style.glows;
  if (!std::isfinite(width) || !std::isfinite(height)) return std::nullopt;
  const double wd = std::max(1.0, std::floor(width)), hd = std::max(1.0, std::floor(height));
  if (wd > PixelBuffer::maximumSide || hd > PixelBuffer::maximumSide) return std::nullopt;
  const int w = int(wd), h = int(hd);
  PixelBuffer buffer = PixelBuffer::make(w, h);
  if (buffer.isNull()) return std::nullopt;

  QImage view = imageView(buffer);
  QPainter painter(&view);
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
  for (const GradientStyle::Glow& glow : glows) {
    const double r = glow.radius * longer;
    if (!(r > 0)) continue;
    const QPointF centre(glow.x * w, glow.y * h);
    QRadialGradient light(centre, r);
    light.setColorAt(0, colorFromHex(glow.hex, std::clamp(glow.strength, 0.0, 1.0)));
    light.setColorAt(1, colorFromHex(glow.hex, 0));
    painter.setBrush(light);
    painter.drawEllipse(centre, r, r);
  }
  painter.end();
  return buffer;
}

}  // namespace qv
