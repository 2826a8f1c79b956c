#include "media/MediaProbe.h"

#include "media/AnimatedImageFile.h"
#include "media/BoundedWait.h"
#include "media/VideoFileReader.h"
#include "platform/OutsideFile.h"

#include <QBuffer>
#include <QFileInfo>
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

// Bytes Qt's readers allocate for one decoded picture at most.
qint64 allocationLimit() { return qint64(QImageReader::allocationLimit()) * 1024 * 1024; }

bool decodable(const QSize& size) { return qint64(size.width()) * size.height() * 4 <= allocationLimit(); }

}  // namespace

QSize largestPicture() {
  const int side = int(std::sqrt(double(allocationLimit() / 4)));
  return {side, side};
}

std::optional<PictureRefusal> pictureRefusal(const QString& path) {
  if (!isReadableOutsideFile(path)) return PictureRefusal{PictureFault::unreadable, {}};
  if (QFileInfo(path).size() > AnimatedImageFile::maximumFileBytes) return PictureRefusal{PictureFault::fileTooLarge, {}};
  auto bytes = readOutsideFile(path, AnimatedImageFile::maximumFileBytes);
  if (!bytes) return PictureRefusal{PictureFault::unreadable, {}};
  QBuffer buffer(&*bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return PictureRefusal{PictureFault::unreadable, {}};
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return PictureRefusal{PictureFault::notAPicture, {}};
  const QSize size = reader.size();
  // A drawing is rendered, and a JPEG decoded, straight at the size shown;
  // every other picture is decoded whole first.
  const QByteArray format = reader.format();
  const bool scalesWhileDecoding = format == "jpeg" || format.startsWith("svg");
  if (size.isValid() && !scalesWhileDecoding && !decodable(size)) return PictureRefusal{PictureFault::tooLarge, size};
  // Decoded once as the stage will: a damaged file reads its header only.
  AnimatedImageFile file;
  if (!file.open(path) || file.frame(0, Size{16, 16}).isNull()) return PictureRefusal{PictureFault::notAPicture, size};
  return std::nullopt;
}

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
