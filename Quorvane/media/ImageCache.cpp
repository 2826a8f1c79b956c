/*
 * Keeps a hash of pictures beside a list of their keys in order of use; each entry holds its place
 * in the list, so a use or a removal needs no search through it.
 */
#include "media/ImageCache.h"

namespace qv {

void ImageCache::store(const QString& key, const QImage& image) {
  std::lock_guard lock(mutex_);
  dropLocked(key);
  order_.push_front(key);
  entries_.insert(key, {image, order_.begin()});
  bytes_ += std::size_t(image.sizeInBytes());
  while (!order_.empty() && (int(order_.size()) > limits_.count || bytes_ > limits_.bytes)) dropLocked(order_.back());
}

std::optional<QImage> ImageCache::find(const QString& key) {
  std::lock_guard lock(mutex_);
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  // Splicing moves the node itself, so the stored place stays valid.
  order_.splice(order_.begin(), order_, it->place);
  return it->image;
}

void ImageCache::drop(const QString& key) {
  std::lock_guard lock(mutex_);
  dropLocked(key);
}

void ImageCache::dropLocked(const QString& key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  bytes_ -= std::size_t(it->image.sizeInBytes());
  // The key may refer to this very node (store passes order_.back()), so it must not be used from
  // here on.
  order_.erase(it->place);
  entries_.erase(it);
}

int ImageCache::count() const {
  std::lock_guard lock(mutex_);
  return int(entries_.size());
}

std::size_t ImageCache::bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace qv
