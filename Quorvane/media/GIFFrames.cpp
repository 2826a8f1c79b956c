/*
 * Adds up the frames' delays into start times once, then finds the frame for a time by binary
 * search. Decoded frames are kept for one size at a time.
 */
#include "media/GIFFrames.h"

#include <cmath>

namespace qv {

double frameDelay(const AnimatedImageFile* source, int index) {
  if (!source) return 0.1;
  // Negated so that a delay that is not a number also falls to 0.1 s.
  const auto delay = source->storedDelay(index);
  // Files asking for a near-zero delay play at ten frames a second.
  if (!delay || !(*delay >= 0.02)) return 0.1;
  return *delay;
}

GIFFrames::GIFFrames(const QString& path) {
  double total = 0;
  if (source_.open(path)) {
    count_ = source_.frameCount();
    starts_.reserve(std::size_t(count_));
    for (int i = 0; i < count_; ++i) {
      // Delays of 0.1, 0.1 and 0.2 s give starts of 0, 0.1 and 0.2 and a duration of 0.4.
      starts_.push_back(total);
      total += frameDelay(&source_, i);
    }
    // A still picture is drawn through the still path: don't hold its bytes.
    if (count_ < 2) source_.closeDecoder();
  }
  duration_ = total < 0.01 ? 0.01 : total;
}

int GIFFrames::frameIndex(bool loop, double time) const {
  if (count_ < 2 || !std::isfinite(time)) return 0;
  const double t = loop ? std::fmod(time, duration_) : std::min(duration_ - 0.001, time);
  int lo = 0;
  int hi = count_ - 1;
  while (lo < hi) {
    // Rounded up, or lo = mid would not advance when hi is lo + 1. With those starts, 0.25 s tries
    // frame 1, then 2, and gives 2.
    const int mid = (lo + hi + 1) / 2;
    if (t >= starts_[std::size_t(mid)]) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

PixelBuffer GIFFrames::frame(int index, Size size) {
  // Whole pixels, so a change within the same pixel doesn't empty the store.
  size = {std::floor(size.width), std::floor(size.height)};
  if (!(size == decodedSize_)) {
    decoded_.clear();
    decodedBytes_ = 0;
    decodedSize_ = size;
  }
  if (auto found = decoded_.find(index); found != decoded_.end()) return found->second;
  PixelBuffer pixels = source_.frame(index, size);
  if (!pixels) return {};
  const std::size_t bytes = std::size_t(pixels.bytesPerRow()) * std::size_t(pixels.height());
  if (decoded_.size() > decodedCountLimit || decodedBytes_ + bytes > decodedByteLimit) {
    decoded_.clear();
    decodedBytes_ = 0;
  }
  if (bytes <= decodedByteLimit) {
    decoded_.emplace(index, pixels);
    decodedBytes_ += bytes;
  }
  return pixels;
}

}  // namespace qv
