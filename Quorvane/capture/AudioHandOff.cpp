#include "capture/AudioHandOff.h"

#include "platform/SerialQueue.h"

namespace qv {

AudioHandOff::AudioHandOff(SerialQueue& queue, AudioDropCounters& counters, int64_t maxPendingFrames,
                           std::function<void(const AudioSamples&)> deliver)
    : queue_(queue), counters_(counters), maxPendingFrames_(maxPendingFrames), deliver_(std::move(deliver)) {}

void AudioHandOff::post(AudioSamples&& samples) {
  const auto frames = int64_t(samples.frameCount());
  // Only this thread adds, so the check and the add cannot race each other.
  if (pendingFrames_.load() + frames > maxPendingFrames_) {
    counters_.addDropped(frames);
    return;
  }
  pendingFrames_ += frames;
  queue_.async([this, frames, buffer = std::move(samples)] {
    deliver_(buffer);
    pendingFrames_ -= frames;
  });
}

}  // namespace qv
