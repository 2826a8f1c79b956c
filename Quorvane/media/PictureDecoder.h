#pragma once
// The decoding steps behind both picture providers, as functions so a test can
// hold one back. standard() reads outside files with the project's readers.
// Each step blocks on the file: never on the render queue. Any thread; a
// GIFFrames is decoded by one thread at a time.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <QString>

#include <functional>
#include <memory>

namespace qv {

class GIFFrames;

struct PictureDecoder {
  // The cover picture of a backdrop (see PictureProvider::cover); null on failure.
  std::function<PixelBuffer(const QString& path, int width, int height)> cover;
  // The file opened for its frame timing (no frames when it can't be read).
  std::function<std::shared_ptr<GIFFrames>(const QString& path)> open;
  // Frame `index` of an opened animated file at `size`; null on failure.
  std::function<PixelBuffer(GIFFrames& file, int index, Size size)> frame;
  // A still picture file at `size`; null on failure.
  std::function<PixelBuffer(const QString& path, Size size)> still;

  // Frame `index` of the file at `path`: from `file` when it is animated,
  // else the still picture.
  PixelBuffer frameOf(const std::shared_ptr<GIFFrames>& file, const QString& path, int index, Size size) const;

  static PictureDecoder standard();
};

}  // namespace qv
