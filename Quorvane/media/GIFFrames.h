#pragma once
// One opened picture file of an image overlay with its frame timing: which
// frame belongs to a time on the overlay's clock, and that frame decoded at the
// size of the overlay's box. Serves animated GIF, PNG and WebP, and still
// pictures as a one-frame animation.
//
// Thread: the timing (count, starts, duration, frameIndex) is fixed once made and
// may be read from any thread; `frame` decodes and must be called from one thread
// at a time, never the render queue (the overlay renderer calls it on its media
// queue).

#include "imaging/PixelBuffer.h"
#include "media/AnimatedImageFile.h"
#include "platform/Geometry.h"

#include <QString>

#include <map>
#include <vector>

namespace qv {

// Delay of frame `index` in seconds: a stored delay under 0.02 s, or none at all,
// plays for 0.1 s. No source gives 0.1 s.
double frameDelay(const AnimatedImageFile* source, int index);

class GIFFrames {
 public:
  // Decoded frames kept: at most this many, and at most decodedByteLimit bytes.
  static constexpr std::size_t decodedCountLimit = 240;
  static constexpr std::size_t decodedByteLimit = 128u * 1024 * 1024;

  explicit GIFFrames(const QString& path);

  int count() const { return count_; }
  const std::vector<double>& starts() const { return starts_; }
  double duration() const { return duration_; }

  // The frame shown at `time` seconds: looping, the time wraps at `duration`;
  // otherwise the last frame stays once reached. Before the start: frame 0.
  int frameIndex(bool loop, double time) const;

  // Frame `index` at `size` pixels; null when it can't be decoded. Kept until the
  // limits empty the store (a new size empties it too).
  PixelBuffer frame(int index, Size size);
  std::size_t decodedCount() const { return decoded_.size(); }
  std::size_t decodedBytes() const { return decodedBytes_; }

 private:
  AnimatedImageFile source_;
  int count_ = 0;
  std::vector<double> starts_;
  double duration_ = 0.01;
  std::map<int, PixelBuffer> decoded_;
  Size decodedSize_;
  std::size_t decodedBytes_ = 0;
};

}  // namespace qv
