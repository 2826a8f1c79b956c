/*
 * Decodes pictures within the call that asks for them, so an answer is ready or failed, never
 * pending. Opened files are kept by path and handed to the decoder again for their later frames.
 */
#include "media/ExactPictures.h"

#include "media/GIFFrames.h"

namespace qv {

namespace {

PictureProvider::Picture answer(PixelBuffer pixels) {
  if (pixels.isNull()) return {PictureProvider::State::failed, {}};
  return {PictureProvider::State::ready, std::move(pixels)};
}

}  // namespace

ExactPictures::ExactPictures(PictureDecoder decoder) : decoder_(std::move(decoder)) {}

std::shared_ptr<GIFFrames> ExactPictures::opened(const QString& path) {
  if (auto found = opened_.find(path); found != opened_.end()) return found->second;
  std::shared_ptr<GIFFrames> file = decoder_.open(path);
  // Emptying the map only drops its own references: a caller still holding a file from frames()
  // keeps it alive.
  if (opened_.size() >= openedFilesLimit) opened_.clear();
  opened_.emplace(path, file);
  return file;
}

PictureProvider::Picture ExactPictures::cover(const QString& path, int width, int height) {
  return answer(decoder_.cover(path, width, height));
}

std::shared_ptr<const GIFFrames> ExactPictures::frames(const QString& path) { return opened(path); }

PictureProvider::Picture ExactPictures::frame(const QString& path, int index, Size size) {
  return answer(decoder_.frameOf(opened(path), path, index, size));
}

}  // namespace qv
