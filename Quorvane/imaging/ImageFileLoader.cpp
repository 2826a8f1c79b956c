#include "imaging/ImageFileLoader.h"

#include "imaging/Imaging.h"
#include "platform/OutsideFile.h"
#include "platform/SerialQueue.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qv {

ImageFileLoader::ImageFileLoader()
    : queue_(std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.images"))) {}

ImageFileLoader::~ImageFileLoader() = default;

ImageFileLoader::Result ImageFileLoader::coverImage(const QString& path, int width, int height) {
  const Key key{path, width, height};
  {
    std::lock_guard lock(mutex_);
    if (auto it = results_.find(key); it != results_.end()) return it->second;
    if (results_.size() >= storeLimit) {
      // Keep a decode under way; forget finished ones.
      std::erase_if(results_, [](const auto& entry) { return entry.second.state != State::pending; });
    }
    results_[key] = Result{};
  }
  queue_->async([this, key] {
    PixelBuffer pixels = decodeCover(key.path, key.width, key.height);
    std::lock_guard lock(mutex_);
    results_[key] = pixels.isNull() ? Result{State::failed, {}} : Result{State::ready, pixels};
  });
  return Result{};
}

PixelBuffer ImageFileLoader::decodeCover(const QString& path, int width, int height) {
  if (width <= 0 || height <= 0 || width > PixelBuffer::maximumSide || height > PixelBuffer::maximumSide) return {};
  const auto bytes = readOutsideFile(path, maximumFileBytes);
  if (!bytes) return {};
  QBuffer device;
  device.setData(*bytes);
  QImageReader reader(&device);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isValid()) {
    // Decode no more pixels than the cover needs (JPEG can scale while decoding).
    const double s = std::max(double(width) / size.width(), double(height) / size.height());
    if (s < 0.5) reader.setScaledSize(QSize(std::max(1, int(std::ceil(size.width() * s * 2))),
                                           std::max(1, int(std::ceil(size.height() * s * 2)))));
  }
  QImage image = reader.read();
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return {};
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

  // Cover: scale by s and centre; only the part on the stage is kept, so an
  // extreme aspect ratio can't ask for a huge buffer.
  const double w = image.width(), h = image.height();
  const double s = std::max(width / w, height / h);
  const double left = (w * s - width) / 2 / s, top = (h * s - height) / 2 / s;
  PixelBuffer source = PixelBuffer::make(image.width(), image.height());
  if (source.isNull()) return {};
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(source.row(y), image.constScanLine(y), std::size_t(image.width()) * 4);
  if (s < 1) {
    // Shrink by area averaging, then cut the centre out.
    const int sw = std::max(width, int(std::lround(w * s))), sh = std::max(height, int(std::lround(h * s)));
    PixelBuffer small = resized(source, sw, sh);
    PixelBuffer cut = cropped(small, IntRect{(sw - width) / 2, (sh - height) / 2, width, height});
    if (cut.width() == width && cut.height() == height) return cut;
  }
  // Pixel centres: x' + 0.5 = s (x + 0.5) - left s.
  const cv::Matx23d transform(s, 0, 0.5 * s - 0.5 - left * s, 0, s, 0.5 * s - 0.5 - top * s);
  return warped(source, transform, width, height, Edges::clamp);
}

}  // namespace qv
