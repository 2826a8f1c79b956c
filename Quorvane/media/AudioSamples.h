#pragma once
// One buffer of captured sound: interleaved 32-bit float samples with their format
// and the host time of the first frame (CLOCK_MONOTONIC nanoseconds, the clock of
// platform/HostClock.h), so recordings can line sound up with video frames stamped
// from the same clock. Consecutive buffers follow each other by their length in
// samples; a stamp further ahead than that marks audio the source lost.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

struct AudioSamples {
  std::vector<float> samples;  // interleaved: frame 0 channel 0, frame 0 channel 1, ...
  int sampleRate = 48000;
  int channels = 1;
  int64_t hostTimeNs = 0;  // when the first frame was captured

  size_t frameCount() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
  double durationSeconds() const {
    return sampleRate > 0 ? double(frameCount()) / sampleRate : 0.0;
  }

  friend bool operator==(const AudioSamples&, const AudioSamples&) = default;
};

}  // namespace qv
