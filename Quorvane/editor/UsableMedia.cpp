/*
 * Proves outside media files by reading them and makes small previews of them. Both entry points
 * ask isReadableOutsideFile before anything opens the file, then choose a reader by the kind
 * mediaKindOfPath gives. Video and sound are judged by their first decoded piece, so a long file
 * costs no full decode.
 */
#include "editor/UsableMedia.h"

#include "editor/FirstAudioTrack.h"
#include "imaging/Imaging.h"
#include "media/VideoFileReader.h"
#include "platform/MediaFileKind.h"
#include "platform/OutsideFile.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// What Qt refuses to allocate for one decoded picture, in bytes.
int64_t allocationLimit() { return int64_t(QImageReader::allocationLimit()) * 1024 * 1024; }

bool usablePicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid() || size.isEmpty()) return false;
  // Four bytes a pixel, widened to 64 bits before multiplying so that huge dimensions can't
  // overflow. Under a 256 MB limit a 10000 x 10000 picture needs 400,000,000 bytes and is not
  // decoded.
  if (int64_t(size.width()) * size.height() * 4 > allocationLimit()) return true;  // judged by its header
  return !reader.read().isNull();
}

bool usableVideo(const QString& path) {
  VideoFileReader reader;
  return reader.open(path) && reader.next().has_value();
}

bool usableSound(const QString& path) {
  FirstAudioTrack track;
  // open returns something truthy on failure here, the reverse of VideoFileReader::open.
  if (track.open(path) || !track.hasAudio()) return false;
  bool decoded = false;
  track.decode([&](const AVFrame&) {
    decoded = true;
    // One block is proof enough, so the callback asks for no more.
    return false;
  });
  return decoded;
}

}  // namespace

bool isUsableMedia(const QString& path) {
  if (!isReadableOutsideFile(path)) return false;
  switch (mediaKindOfPath(path)) {
    case MediaFileKind::picture: return usablePicture(path);
    case MediaFileKind::video: return usableVideo(path);
    case MediaFileKind::sound: return usableSound(path);
    case MediaFileKind::other: return false;
  }
  return false;
}

QImage mediaThumbnail(const QString& path, QSize fill, QSize videoBound) {
  if (!isReadableOutsideFile(path)) return {};
  const MediaFileKind kind = mediaKindOfPath(path);
  if (kind == MediaFileKind::picture) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return {};
    // Covering `fill`: the larger of the two scales, never above the picture's own size.
    const double scale = std::min(1.0, std::max(double(fill.width()) / size.width(), double(fill.height()) / size.height()));
    // A 4000 x 3000 picture covering 200 x 200 is read at 267 x 200. The floor of 1 keeps a very
    // thin picture from rounding to nothing.
    reader.setScaledSize(QSize(std::max(1, int(std::lround(size.width() * scale))),
                               std::max(1, int(std::lround(size.height() * scale)))));
    return reader.read();
  }
  if (kind == MediaFileKind::video) {
    VideoFileReader reader;
    if (!reader.open(path)) return {};
    const Size shown = reader.displaySize();
    if (!(shown.width > 0 && shown.height > 0)) return {};
    // Fits inside the bound, so the smaller scale wins: 1920 x 1080 within 160 x 160 becomes 160 x
    // 90.
    const double scale = std::min({1.0, videoBound.width() / shown.width, videoBound.height() / shown.height});
    reader.setOutputSize({std::max(1.0, std::round(shown.width * scale)), std::max(1.0, std::round(shown.height * scale))});
    auto frame = reader.next();
    if (!frame) return {};
    return imageView(frame->bgra).copy();  // the reader's buffer goes back to it
  }
  return {};
}

}  // namespace qv
