#pragma once
// Stamps the buffers of one record stream with host times (CLOCK_MONOTONIC
// nanoseconds) and finds where the stream skipped or repeated audio.
//
// Each buffer comes with a measured capture time for its first frame: the host
// time when it was read, less the stream's latency as the sound server reports
// it. That measurement jitters by a few milliseconds from buffer to buffer, so
// the stamp follows the sample count instead (the previous stamp plus the
// previous buffer's length) and is pulled a sixteenth of the way towards the
// measurement each time, which absorbs jitter and slow clock drift. When the
// measurement runs more than `discontinuityThresholdNs` ahead of the sample
// count, the server delivered less audio than time passed: those frames are
// lost, and the stamp jumps to the measurement. When it runs that far behind,
// the stream repeated audio it had already delivered.
//
// Thread: one stream's reading thread; not shared.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qv {

class AudioSampleClock {
 public:
  static constexpr int64_t discontinuityThresholdNs = 50'000'000;

  struct Stamp {
    int64_t hostTimeNs = 0;
    int64_t lostFrames = 0;      // missing just before this buffer
    int64_t repeatedFrames = 0;  // delivered twice just before this buffer

    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

  explicit AudioSampleClock(int sampleRate);

  // `measuredNs`: the host time at which the buffer's first frame was captured,
  // as measured; `frames`: the buffer's length.
  Stamp stamp(int64_t measuredNs, size_t frames);
  // A hole of `frames` without data: the next buffer follows them.
  void skip(size_t frames);

 private:
  int sampleRate_;
  std::optional<double> nextNs_;  // where the sample count puts the next first frame
};

}  // namespace qv
