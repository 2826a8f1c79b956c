#include "capture/AudioSampleClock.h"

#include <algorithm>
#include <cmath>

namespace qv {

AudioSampleClock::AudioSampleClock(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

AudioSampleClock::Stamp AudioSampleClock::stamp(int64_t measuredNs, size_t frames) {
  Stamp result;
  double stampNs = double(measuredNs);
  if (nextNs_) {
    const double errorNs = double(measuredNs) - *nextNs_;
    const auto threshold = double(discontinuityThresholdNs);
    const int side = errorNs > threshold ? 1 : errorNs < -threshold ? -1 : 0;
    offCount_ = side != 0 && side == offSide_ ? offCount_ + 1 : (side != 0 ? 1 : 0);
    offSide_ = side;
    if (side == 0) {
      // Never back by more than half the previous buffer: stamps keep moving
      // forward even behind a buffer of a few frames.
      stampNs = *nextNs_ + std::max(errorNs / 16.0, -lastLengthNs_ / 2.0);
    } else if (offCount_ < confirmingBuffers) {
      stampNs = *nextNs_;  // not yet believed: keep to the sample count
    } else {
      const auto framesOff = int64_t(std::llround(std::abs(errorNs) * sampleRate_ / 1e9));
      (side > 0 ? result.lostFrames : result.repeatedFrames) = framesOff;
      offSide_ = 0;
      offCount_ = 0;
    }
  }
  result.hostTimeNs = int64_t(std::llround(stampNs));
  lastLengthNs_ = double(frames) * 1e9 / sampleRate_;
  nextNs_ = stampNs + lastLengthNs_;
  return result;
}

void AudioSampleClock::skip(size_t frames) {
  if (nextNs_) *nextNs_ += double(frames) * 1e9 / sampleRate_;
}

}  // namespace qv
