/*
 * Keeps a running prediction of the next buffer's time, which stamp() corrects and advances and
 * skip() moves past holes.
 */
#include "capture/AudioSampleClock.h"

#include <cmath>

namespace qv {

AudioSampleClock::AudioSampleClock(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

AudioSampleClock::Stamp AudioSampleClock::stamp(int64_t measuredNs, size_t frames) {
  Stamp result;
  double stampNs = double(measuredNs);
  if (nextNs_) {
    const double errorNs = double(measuredNs) - *nextNs_;
    // At 48000 Hz, a measurement 60 ms ahead counts as 2880 lost frames; one 1.6 ms ahead moves
    // the stamp by only 0.1 ms.
    const auto framesOff = int64_t(std::llround(std::abs(errorNs) * sampleRate_ / 1e9));
    if (errorNs > double(discontinuityThresholdNs)) {
      result.lostFrames = framesOff;
    } else if (errorNs < -double(discontinuityThresholdNs)) {
      result.repeatedFrames = framesOff;
    } else {
      stampNs = *nextNs_ + errorNs / 16.0;
    }
  }
  result.hostTimeNs = int64_t(std::llround(stampNs));
  nextNs_ = stampNs + double(frames) * 1e9 / sampleRate_;
  return result;
}

// Before the first stamp there is nothing to move: that stamp takes its measurement unchanged.
void AudioSampleClock::skip(size_t frames) {
  if (nextNs_) *nextNs_ += double(frames) * 1e9 / sampleRate_;
}

}  // namespace qv
