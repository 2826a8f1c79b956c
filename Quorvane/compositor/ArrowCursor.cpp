/*
 * Supplies the arrow pointer from the cursor theme, or from a polygon painted here when the theme
 * gives nothing usable. Both paths return the size and hot spot in points beside the pixels, so
 * the pixel density can differ between them.
 */
#include "compositor/ArrowCursor.h"

#include "imaging/Imaging.h"
#include "platform/CursorTheme.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace qv {

namespace {

constexpr double nominalPoints = 24;

std::optional<ArrowCursor> fromTheme(const ThemeCursor& theme) {
  const QImage& image = theme.image;
  PixelBuffer pixels = PixelBuffer::make(image.width(), image.height());
  if (pixels.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) return std::nullopt;
  // Copied row by row, since the two images may pad their rows differently; the format check above
  // guarantees four bytes per pixel.
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(pixels.row(y), image.constScanLine(y), std::size_t(image.width()) * 4);
  // The nominal size sets the scale, not the image width: at nominal 48 a pixel is 0.5 points, so
  // a 64-pixel image is 32 points wide.
  const double pointsPerPixel = nominalPoints / theme.nominalSize;
  return ArrowCursor{pixels,
                     {image.width() * pointsPerPixel, image.height() * pointsPerPixel},
                     {theme.hotSpot.x() * pointsPerPixel, theme.hotSpot.y() * pointsPerPixel},
                     true};
}

}  // namespace

ArrowCursor drawnArrowCursor() {
  constexpr double scale = 4;
  const Size points{14, 22};
  PixelBuffer pixels = PixelBuffer::make(int(points.width * scale), int(points.height * scale));
  if (pixels.isNull()) return {};
  QImage view = imageView(pixels);
  QPainter painter(&view);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  // Coordinates are in points because of the painter's scale, and the first vertex is the tip,
  // matching the hot spot returned below.
  const QPolygonF arrow({{1, 1}, {1, 17}, {5, 13.5}, {8, 20}, {10.5, 19}, {7.5, 12.5}, {12.5, 12.5}});
  painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::black);
  painter.drawPolygon(arrow);
  return {pixels, points, {1, 1}, false};
}

ArrowCursor loadArrowCursor(double pixelsPerPoint) {
  const int size = int(std::clamp(std::lround(nominalPoints * pixelsPerPoint), 8L, 256L));
  if (const auto theme = loadThemeCursor("left_ptr", cursorThemes(), size); theme && theme->nominalSize > 0)
    if (auto cursor = fromTheme(*theme)) return *cursor;
  return drawnArrowCursor();
}

}  // namespace qv
