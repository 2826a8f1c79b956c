#pragma once
// A picture decoder held at a gate the test opens, to show whether a caller
// waits for a decode without reading a clock.

#include "media/GIFFrames.h"
#include "media/PictureDecoder.h"

#include <condition_variable>
#include <mutex>

namespace qv::test {

// Every decoding step passes through here: it counts itself in, then waits
// until the test opens the gate.
class Gate {
 public:
  void pass() {
    std::unique_lock lock(mutex_);
    ++entered_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  // Returns once `n` steps have come to the gate (and, while it is shut, wait there).
  void awaitEntered(int n) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return entered_ >= n; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int entered_ = 0;
  bool open_ = false;
};

inline PictureDecoder gated(Gate& gate) {
  PictureDecoder real = PictureDecoder::standard();
  PictureDecoder d;
  d.cover = [&gate, real](const QString& path, int w, int h) {
    gate.pass();
    return real.cover(path, w, h);
  };
  d.open = [&gate, real](const QString& path) {
    gate.pass();
    return real.open(path);
  };
  d.frame = [&gate, real](GIFFrames& file, int index, Size size) {
    gate.pass();
    return real.frame(file, index, size);
  };
  d.still = [&gate, real](const QString& path, Size size) {
    gate.pass();
    return real.still(path, size);
  };
  return d;
}

}  // namespace qv::test
