#include "compositor/ArrowCursor.h"

#include "imaging/Imaging.h"

#include <QPainter>
#include <QPolygonF>
#include <X11/Xcursor/Xcursor.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace qv {

namespace {

constexpr double nominalPoints = 24;

struct ImageRelease {
  void operator()(XcursorImage* image) const { XcursorImageDestroy(image); }
};

std::optional<ArrowCursor> fromTheme(const char* theme, int size) {
  std::unique_ptr<XcursorImage, ImageRelease> image(XcursorLibraryLoadImage("left_ptr", theme, size));
  if (!image || image->width == 0 || image->height == 0 || image->size == 0) return std::nullopt;
  PixelBuffer pixels = PixelBuffer::make(int(image->width), int(image->height));
  if (pixels.isNull()) return std::nullopt;
  // Xcursor pixels are premultiplied 0xAARRGGBB words, as ours are.
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(pixels.row(y), image->pixels + std::size_t(y) * image->width, std::size_t(image->width) * 4);
  const double pointsPerPixel = nominalPoints / image->size;
  return ArrowCursor{pixels,
                     {image->width * pointsPerPixel, image->height * pointsPerPixel},
                     {image->xhot * pointsPerPixel, image->yhot * pointsPerPixel},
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
  const QPolygonF arrow({{1, 1}, {1, 17}, {5, 13.5}, {8, 20}, {10.5, 19}, {7.5, 12.5}, {12.5, 12.5}});
  painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::black);
  painter.drawPolygon(arrow);
  return {pixels, points, {1, 1}, false};
}

ArrowCursor loadArrowCursor(double pixelsPerPoint) {
  const int size = int(std::clamp(std::lround(nominalPoints * pixelsPerPoint), 8L, 256L));
  std::vector<std::string> themes;
  if (const char* user = std::getenv("XCURSOR_THEME"); user && *user) themes.emplace_back(user);
  themes.emplace_back("default");
  themes.emplace_back("Adwaita");
  for (const std::string& theme : themes)
    if (auto cursor = fromTheme(theme.c_str(), size)) return *cursor;
  return drawnArrowCursor();
}

}  // namespace qv
