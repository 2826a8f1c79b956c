/*
 * Chooses between the animated and the still way of decoding a picture, and supplies the default
 * steps. frameOf calls the replaceable frame and still members, so both must be set before it
 * runs.
 */
#include "media/PictureDecoder.h"

#include "imaging/ImageFileLoader.h"
#include "media/AnimatedImageFile.h"
#include "media/GIFFrames.h"

namespace qv {

PixelBuffer PictureDecoder::frameOf(const std::shared_ptr<GIFFrames>& file, const QString& path, int index,
                                    Size size) const {
  // A null file, or one with no more than one frame, is read from path as a still, and index is
  // then ignored.
  if (file && file->count() > 1) return frame(*file, index, size);
  return still(path, size);
}

PictureDecoder PictureDecoder::standard() {
  PictureDecoder d;
  d.cover = [](const QString& path, int width, int height) { return ImageFileLoader::decodeCover(path, width, height); };
  d.open = [](const QString& path) { return std::make_shared<GIFFrames>(path); };
  d.frame = [](GIFFrames& file, int index, Size size) { return file.frame(index, size); };
  d.still = [](const QString& path, Size size) {
    AnimatedImageFile file;
    return file.open(path) ? file.frame(0, size) : PixelBuffer{};
  };
  return d;
}

}  // namespace qv
