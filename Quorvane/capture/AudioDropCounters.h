#pragma once
// What an audio source lost on its way from the sound server to its callbacks,
// counted where it happens so the engine's performance monitor can read it.
//
// Thread: any thread may add or read; the counts only grow.

#include <atomic>
#include <cstdint>

namespace qv {

// A snapshot of the counters, in frames (one frame = one sample per channel).
struct AudioDropCounts {
  int64_t lostFrames = 0;       // the server's stream skipped them (a gap or a hole in its timing)
  int64_t repeatedFrames = 0;   // the stream overlapped frames it had already delivered
  int64_t discontinuities = 0;  // how many gaps and overlaps, whatever their length
  int64_t droppedFrames = 0;    // captured, then thrown away because the callbacks fell behind
  int64_t droppedBuffers = 0;

  friend bool operator==(const AudioDropCounts&, const AudioDropCounts&) = default;
};

class AudioDropCounters {
 public:
  void addLost(int64_t frames) {
    lostFrames_ += frames;
    ++discontinuities_;
  }
  void addRepeated(int64_t frames) {
    repeatedFrames_ += frames;
    ++discontinuities_;
  }
  void addDropped(int64_t frames) {
    droppedFrames_ += frames;
    ++droppedBuffers_;
  }

  AudioDropCounts snapshot() const {
    return {lostFrames_.load(), repeatedFrames_.load(), discontinuities_.load(), droppedFrames_.load(),
            droppedBuffers_.load()};
  }

 private:
  std::atomic<int64_t> lostFrames_{0};
  std::atomic<int64_t> repeatedFrames_{0};
  std::atomic<int64_t> discontinuities_{0};
  std::atomic<int64_t> droppedFrames_{0};
  std::atomic<int64_t> droppedBuffers_{0};
};

}  // namespace qv
