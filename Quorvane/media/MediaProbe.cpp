#include "media/MediaProbe.h"

#include "media/AnimatedImageFile.h"
#include "media/BoundedWait.h"
#include "media/VideoFileReader.h"
#include "platform/OutsideFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QSvgRenderer>

#include <cmath>

namespace qv {

namespace {

std::optional<double> ratio(double width, double height) {
  if (width > 0 && height > 0 && std::isfinite(width / height)) return width / height;
  return std::nullopt;
}

std::optional<double> imageAspect(const QString& path) {
  auto bytes = readOutsideFile(path, AnimatedImageFile::maximumFileBytes);
  if (!bytes) return std::nullopt;
  QBuffer buffer(&*bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  QSize size = reader.size();
  if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
  if (auto r = ratio(size.width(), size.height())) return r;
  // Pictures the readers don't size, such as an SVG without width and height
  // attributes: its own renderer's default size.
  QSvgRenderer svg(*bytes);
  if (svg.isValid()) return ratio(svg.defaultSize().width(), svg.defaultSize().height());
  return std::nullopt;
}

}  // namespace

bool isAnimatedImage(const QString& path) {
  AnimatedImageFile file;
  return file.open(path) && file.frameCount() > 1;
}

std::optional<double> mediaAspect(const QString& path, MediaKind kind) {
  if (kind == MediaKind::video) return videoAspect(path);
  return imageAspect(path);
}

std::optional<double> videoAspect(const QString& path) {
  return runWithin<double>(videoAspectBound, [path]() -> std::optional<double> {
    VideoFileReader reader;
    if (!reader.open(path)) return std::nullopt;
    const Size shown = reader.displaySize();
    return ratio(shown.width, shown.height);
  });
}

}  // namespace qv
