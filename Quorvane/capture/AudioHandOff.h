#pragma once
// Hands captured buffers from the sound server's thread to a source's serial
// queue, holding at most `maxPendingFrames` there. A buffer that would go over
// is dropped and counted: a stuck callback must not make the queue grow
// without end, and the stamps on later buffers show where the gap was.
//
// Thread: post() from the sound server's thread; `deliver` runs on the queue.
// The queue and the counters must outlive the hand-off and every task it posted.

#include <atomic>
#include <cstdint>
#include <functional>

#include "capture/AudioDropCounters.h"
#include "media/AudioSamples.h"

namespace qv {

class SerialQueue;

class AudioHandOff {
 public:
  AudioHandOff(SerialQueue& queue, AudioDropCounters& counters, int64_t maxPendingFrames,
               std::function<void(const AudioSamples&)> deliver);

  void post(AudioSamples&& samples);
  int64_t pendingFrames() const { return pendingFrames_.load(); }

 private:
  SerialQueue& queue_;
  AudioDropCounters& counters_;
  const int64_t maxPendingFrames_;
  std::function<void(const AudioSamples&)> deliver_;
  std::atomic<int64_t> pendingFrames_{0};
};

}  // namespace qv
