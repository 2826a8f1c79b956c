/*
 * Reads a picture file into memory, finds its frame delays by walking the GIF, PNG or WebP
 * structure, and decodes frames on request. `open` picks the decoder from what the parsers found,
 * and `restart` builds it at the first frame. `frame` then moves forward through `nextIndex_`, the
 * index the decoder will deliver next, and restarts when asked for something behind it. Qt's
 * reader works on a buffer over `bytes_`, so those three must be released in that order, while the
 * FFmpeg path opens the file again by its path.
 */
#include "media/AnimatedImageFile.h"

#include "media/OutsideMedia.h"
#include "media/VideoFileReader.h"
#include "platform/OutsideFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstring>

namespace qv {

namespace {

// The cast to uint8_t keeps bytes of 0x80 and above from turning negative where char is signed.
// These helpers check no bounds; callers make sure the bytes exist.
uint32_t u8(const QByteArray& b, qsizetype i) { return uint8_t(b[i]); }
uint32_t le16(const QByteArray& b, qsizetype i) { return u8(b, i) | u8(b, i + 1) << 8; }
uint32_t le24(const QByteArray& b, qsizetype i) { return le16(b, i) | u8(b, i + 2) << 16; }
uint32_t le32(const QByteArray& b, qsizetype i) { return le16(b, i) | le16(b, i + 2) << 16; }
uint32_t be16(const QByteArray& b, qsizetype i) { return u8(b, i) << 8 | u8(b, i + 1); }
uint32_t be32(const QByteArray& b, qsizetype i) { return be16(b, i) << 16 | be16(b, i + 2); }

// Skips GIF data sub-blocks starting at `pos`; the position after the terminator,
// or -1 when the data ends first.
qsizetype skipSubBlocks(const QByteArray& b, qsizetype pos) {
  while (pos < b.size()) {
    const qsizetype n = u8(b, pos);
    // Steps over the length byte and its n data bytes: n = 5 at position 20 leads to 26. A length
    // of 0 is the terminator.
    pos += 1 + n;
    if (n == 0) return pos;
  }
  return -1;
}

PixelBuffer bufferFrom(const QImage& source, Size size) {
  const int w = std::clamp(int(size.width), 1, PixelBuffer::maximumSide);
  const int h = std::clamp(int(size.height), 1, PixelBuffer::maximumSide);
  // Converted first: indexed and one-bit pictures don't scale smoothly as they are.
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.size() != QSize(w, h)) image = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (image.isNull()) return {};
  PixelBuffer out = PixelBuffer::make(w, h, PixelFormat::bgra32Premultiplied, PixelBuffer::Contents::undefined);
  if (!out) return {};
  // Copied row by row, because the two pictures may pad their rows differently.
  for (int y = 0; y < h; ++y) std::memcpy(out.row(y), image.constScanLine(y), std::size_t(w) * 4);
  return out;
}

}  // namespace

std::vector<std::optional<double>> gifFrameDelays(const QByteArray& b) {
  // 13 bytes are the 6-byte signature and the 7-byte screen descriptor.
  if (b.size() < 13 || !(b.startsWith("GIF87a") || b.startsWith("GIF89a"))) return {};
  qsizetype pos = 13;
  // The top bit announces a global colour table with 2^(n+1) entries of 3 bytes, n being the low
  // three bits: n = 7 skips 256 * 3 = 768 bytes.
  if (u8(b, 10) & 0x80) pos += 3 * (qsizetype(1) << ((u8(b, 10) & 7) + 1));
  std::vector<std::optional<double>> delays;
  std::optional<double> pending;
  // A -1 from skipSubBlocks ends the loop, keeping the delays collected so far.
  while (pos >= 0 && pos < b.size()) {
    const uint32_t block = u8(b, pos);
    if (block == 0x21 && pos + 2 < b.size()) {
      const uint32_t label = u8(b, pos + 1);
      pos += 2;
      // Graphic control extension: the delay of the next image, in 1/100 s.
      if (label == 0xF9 && u8(b, pos) >= 4 && pos + 4 < b.size()) pending = le16(b, pos + 2) / 100.0;
      // `pos` stands on the first sub-block's length byte, for the control extension as for
      // others, so both are skipped the same way.
      pos = skipSubBlocks(b, pos);
    } else if (block == 0x2C && pos + 10 < b.size()) {
      // The delay belongs to this image alone; it is cleared afterwards, so an image without its
      // own control extension gets none.
      delays.push_back(pending);
      pending.reset();
      const uint32_t packed = u8(b, pos + 9);
      pos += 10;
      if (packed & 0x80) pos += 3 * (qsizetype(1) << ((packed & 7) + 1));
      pos = skipSubBlocks(b, pos + 1);  // after the LZW code size
    } else {
      break;  // trailer or damage: the frames so far
    }
  }
  return delays;
}

std::vector<std::optional<double>> animatedPngFrameDelays(const QByteArray& b) {
  static const char signature[] = "\x89PNG\r\n\x1a\n";
  if (b.size() < 8 || std::memcmp(b.constData(), signature, 8) != 0) return {};
  bool animated = false;
  std::vector<std::optional<double>> delays;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes is the
  // smallest.
  for (qsizetype pos = 8; pos + 12 <= b.size();) {
    const qsizetype length = be32(b, pos);
    const QByteArray type = b.mid(pos + 4, 4);
    const qsizetype data = pos + 8;
    // Checked before any data is read; a chunk running past the end stops the walk.
    if (length > b.size() - data - 4) break;
    if (type == "acTL") animated = true;
    if (type == "IDAT" && !animated) return {};  // the animation control must come first
    if (type == "fcTL" && length >= 26) {
      const double num = be16(b, data + 20);
      const double den = be16(b, data + 22);
      // The PNG format defines a zero denominator as 100: 5 over 0 is 0.05 s.
      delays.push_back(num / (den == 0 ? 100 : den));
    }
    if (type == "IEND") break;
    pos = data + length + 4;
  }
  return animated ? delays : std::vector<std::optional<double>>{};
}

std::vector<std::optional<double>> animatedWebpFrameDelays(const QByteArray& b) {
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WEBP") return {};
  std::vector<std::optional<double>> delays;
  for (qsizetype pos = 12; pos + 8 <= b.size();) {
    const QByteArray type = b.mid(pos, 4);
    const qsizetype length = le32(b, pos + 4);
    const qsizetype data = pos + 8;
    if (length > b.size() - data) break;
    // The frame's duration is a 24-bit count of milliseconds at offset 12 of its header.
    if (type == "ANMF" && length >= 16) delays.push_back(le24(b, data + 12) / 1000.0);
    // RIFF chunks are padded to an even length: 5 data bytes advance by 6.
    pos = data + length + (length & 1);
  }
  return delays;
}

AnimatedImageFile::AnimatedImageFile() = default;
AnimatedImageFile::~AnimatedImageFile() = default;

bool AnimatedImageFile::open(const QString& path) {
  reset();
  auto bytes = readOutsideFile(path, maximumFileBytes);
  if (!bytes || bytes->isEmpty()) return false;
  path_ = path;
  bytes_ = std::move(*bytes);

  // An animated PNG with a single frame stays with Qt, like a still picture.
  if (auto png = animatedPngFrameDelays(bytes_); png.size() > 1) {
    decoder_ = Decoder::ffmpeg;
    delays_ = std::move(png);
  } else if (auto gif = gifFrameDelays(bytes_); !gif.empty()) {
    delays_ = std::move(gif);
  } else {
    delays_ = animatedWebpFrameDelays(bytes_);
  }
  // `restart` relies on `decoder_`, `path_` and `bytes_`, all set by now.
  if (!restart()) {
    reset();
    return false;
  }
  if (decoder_ == Decoder::qt) {
    QSize shown = reader_->size();
    // The reader reports the size before orientation, so a quarter turn swaps the sides.
    if (reader_->transformation() & QImageIOHandler::TransformationRotate90) shown.transpose();
    if (shown.isValid()) size_ = {double(shown.width()), double(shown.height())};
    // Without parsed delays, each image gets an entry with no delay, and at least one entry exists
    // even when the reader reports a count of 0.
    if (delays_.empty()) delays_.resize(std::size_t(std::max(reader_->imageCount(), 1)));
  } else {
    size_ = video_->displaySize();
  }
  count_ = int(delays_.size());
  return true;
}

void AnimatedImageFile::reset() {
  // The reader points to the buffer and the buffer to `bytes_`, hence this order.
  reader_.reset();
  buffer_.reset();
  video_.reset();
  path_.clear();
  bytes_.clear();
  decoder_ = Decoder::qt;
  count_ = 0;
  size_ = {};
  delays_.clear();
  nextIndex_ = 0;
}

void AnimatedImageFile::closeDecoder() {
  reader_.reset();
  buffer_.reset();
  video_.reset();
  bytes_ = QByteArray();
  // A count of 0 makes `isOpen` false and `frame` return null, while `delays_` and `size_` stay.
  count_ = 0;
}

std::optional<double> AnimatedImageFile::storedDelay(int index) const {
  // Checked against `delays_` rather than `count_`, so it still answers after `closeDecoder`.
  if (index < 0 || index >= int(delays_.size())) return std::nullopt;
  return delays_[std::size_t(index)];
}

bool AnimatedImageFile::restart() {
  nextIndex_ = 0;
  if (decoder_ == Decoder::ffmpeg) {
    video_ = std::make_unique<VideoFileReader>();
    return video_->open(path_, animatedPngFormat);
  }
  // The old reader must go before the buffer it points to is replaced.
  reader_.reset();
  buffer_ = std::make_unique<QBuffer>(&bytes_);
  if (!buffer_->open(QIODevice::ReadOnly)) return false;
  reader_ = std::make_unique<QImageReader>(buffer_.get());
  reader_->setDecideFormatFromContent(true);
  reader_->setAutoTransform(true);
  return reader_->canRead();
}

PixelBuffer AnimatedImageFile::frame(int index, Size size) {
  // The negated comparisons also refuse NaN sizes.
  if (index < 0 || index >= count_ || !(size.width >= 1) || !(size.height >= 1)) return {};
  // After frame 4, `nextIndex_` is 5, so asking for frame 4 again also restarts and decodes 0 to
  // 4.
  if (index < nextIndex_ && !restart()) return {};
  return decoder_ == Decoder::ffmpeg ? ffmpegFrame(index, size) : qtFrame(index, size);
}

PixelBuffer AnimatedImageFile::qtFrame(int index, Size size) {
  QImage image;
  while (nextIndex_ <= index) {
    const QByteArray format = reader_->format();
    if (count_ == 1 && (format == "jpeg" || format == "svg" || format == "svgz")) {
      // One picture the reader scales well: decode straight at the drawn size
      // (JPEG scales while decoding, SVG renders at it).
      QSize scaled(std::clamp(int(size.width), 1, PixelBuffer::maximumSide),
                   std::clamp(int(size.height), 1, PixelBuffer::maximumSide));
      // The scaled size applies before the orientation, so a quarter turn needs the sides swapped.
      if (reader_->transformation() & QImageIOHandler::TransformationRotate90) scaled.transpose();
      reader_->setScaledSize(scaled);
    }
    // Earlier frames are decoded and dropped, since the reader only moves forward.
    image = reader_->read();
    ++nextIndex_;
    if (image.isNull()) return {};
  }
  return bufferFrom(image, size);
}

PixelBuffer AnimatedImageFile::ffmpegFrame(int index, Size size) {
  video_->setOutputSize({std::floor(size.width), std::floor(size.height)});
  std::optional<DecodedFrame> decoded;
  // Runs at least once, because `frame` has made sure that `nextIndex_` is not past `index`.
  while (nextIndex_ <= index) {
    decoded = video_->next();
    ++nextIndex_;
    if (!decoded) return {};
  }
  return decoded->bgra;
}

}  // namespace qv
