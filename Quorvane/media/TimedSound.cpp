/*
 * Plays queued sound against the host clock. Each pass of the loop in pull compares when the next
 * queued frame is due with when the next output slot will be heard, then writes silence, drops
 * stale frames or copies with the gain. read_ belongs to the front chunk, so it goes back to zero
 * whenever that chunk leaves the queue.
 */
#include "media/TimedSound.h"

#include <algorithm>
#include <cmath>

namespace qv {

void TimedSound::queue(std::vector<float> samples, int64_t hostTime) {
  if (samples.size() < channels) return;
  // A trailing partial frame is cut off, because the frame arithmetic elsewhere divides sample
  // counts by channels.
  samples.resize(samples.size() - samples.size() % channels);
  std::lock_guard guard(mutex_);
  chunks_.push_back({std::move(samples), hostTime});
}

void TimedSound::clear() {
  std::lock_guard guard(mutex_);
  chunks_.clear();
  read_ = 0;
}

void TimedSound::setVolume(double volume, bool muted) {
  const double limited = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  std::lock_guard guard(mutex_);
  gain_ = muted ? 0.0f : float(limited);
}

int64_t TimedSound::queuedUntil() const {
  std::lock_guard guard(mutex_);
  if (chunks_.empty()) return 0;
  const Chunk& last = chunks_.back();
  return last.hostTime + nanosOf(last.samples.size() / channels);
}

void TimedSound::pull(float* out, std::size_t frames, int64_t heardAt) {
  std::lock_guard guard(mutex_);
  std::size_t filled = 0;
  while (filled < frames) {
    float* to = out + filled * channels;
    const std::size_t wanted = frames - filled;
    if (chunks_.empty()) {
      std::fill(to, to + wanted * channels, 0.0f);
      return;
    }
    Chunk& front = chunks_.front();
    const std::size_t available = front.samples.size() / channels - read_;
    const int64_t early = front.hostTime + nanosOf(read_) - (heardAt + nanosOf(filled));
    std::size_t count;
    // The added frame rounds the gap up. At 48 kHz, 30 ms early would give 1441 frames of silence,
    // after which the chunk is on time.
    if (early > toleranceNanos) {
      // Not its time yet: silence until it is.
      count = std::min(wanted, std::size_t(early * sampleRate / 1'000'000'000) + 1);
      std::fill(to, to + count * channels, 0.0f);
      filled += count;
      continue;
    }
    // Dropping moves read_ but not filled, so the same output slot is tried again with later
    // sound.
    if (early < -toleranceNanos) {
      // Too late to be heard in step with the picture.
      count = std::min(available, std::size_t(-early * sampleRate / 1'000'000'000) + 1);
    } else {
      count = std::min(wanted, available);
      const float* from = front.samples.data() + read_ * channels;
      std::transform(from, from + count * channels, to, [gain = gain_](float s) { return s * gain; });
      filled += count;
    }
    read_ += count;
    if (read_ * channels >= front.samples.size()) {
      chunks_.pop_front();
      read_ = 0;
    }
  }
}

}  // namespace qv
