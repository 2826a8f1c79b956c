#pragma once
// One picture file named by an outside path, still or animated (GIF, animated
// PNG, animated WebP; any still format Qt reads, SVG included): its frame count,
// each frame's stored delay, and its frames decoded in order at the size they
// will be drawn. The file's bytes are read once through readOutsideFile;
// animated PNG frames are decoded with FFmpeg, everything else with Qt's readers.
//
// Thread: one thread at a time. Decoding blocks: never on the render queue.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QBuffer;
class QImageReader;

namespace qv {

class VideoFileReader;

class AnimatedImageFile {
 public:
  // Larger files are not read: no overlay picture needs to be.
  static constexpr qint64 maximumFileBytes = 128LL * 1024 * 1024;

  AnimatedImageFile();
  ~AnimatedImageFile();
  AnimatedImageFile(const AnimatedImageFile&) = delete;
  AnimatedImageFile& operator=(const AnimatedImageFile&) = delete;

  // False when the path is refused or the file is no picture Qt or FFmpeg reads.
  bool open(const QString& path);
  bool isOpen() const { return count_ > 0; }
  // Lets go of the file's bytes and decoder; the timing stays readable.
  void closeDecoder();

  int frameCount() const { return count_; }
  // Pixel size of the picture as shown (orientation applied); empty when unknown.
  Size size() const { return size_; }
  // The delay frame `index` asks for, in seconds, exactly as stored; nothing when
  // the file stores none for it.
  std::optional<double> storedDelay(int index) const;

  // Frame `index` stretched to `size` (whole pixels, at least 1 x 1), premultiplied
  // BGRA; null when it can't be decoded. Frames are decoded in order: asking for an
  // earlier frame than the last one starts over from the first.
  PixelBuffer frame(int index, Size size);

 private:
  enum class Decoder { qt, ffmpeg };
  void reset();
  bool restart();
  PixelBuffer qtFrame(int index, Size size);
  PixelBuffer ffmpegFrame(int index, Size size);

  QString path_;
  QByteArray bytes_;
  Decoder decoder_ = Decoder::qt;
  int count_ = 0;
  Size size_;
  std::vector<std::optional<double>> delays_;
  // Sequential decoding state.
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QImageReader> reader_;
  std::unique_ptr<VideoFileReader> video_;
  int nextIndex_ = 0;
};

// Frame delays stored in a file's own bytes, one entry per frame; empty when the
// bytes are of no animated format these parsers know.
std::vector<std::optional<double>> gifFrameDelays(const QByteArray& bytes);
std::vector<std::optional<double>> animatedPngFrameDelays(const QByteArray& bytes);
std::vector<std::optional<double>> animatedWebpFrameDelays(const QByteArray& bytes);

}  // namespace qv
