#pragma once
// Feeds a StreamOutput the way the engine does: composed frames from a
// "render queue" thread at a steady rate and microphone buffers (a 440 Hz tone,
// 10 ms each) from a "capture queue" thread, both stamped with the host clock.
// The pictures move and carry grain, so the encoder has real work to do.

#include "imaging/PixelBuffer.h"
#include "outputs/StreamOutput.h"

#include <QSize>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace qv::test {

std::vector<PixelBuffer> makeMovingPictures(QSize size, int count);

class StreamFeeder {
 public:
  StreamFeeder(StreamOutput& output, QSize canvas, double framesPerSecond);
  ~StreamFeeder();

  // Frames of another size from now on (a canvas changed mid-stream).
  void switchCanvas(QSize canvas);
  void halt();
  int64_t framesPushed() const { return pushed_.load(); }

 private:
  void feedPictures();
  void feedSound();

  StreamOutput& output_;
  const double framesPerSecond_;
  std::mutex mutex_;
  std::vector<PixelBuffer> pictures_;
  std::atomic<bool> running_{true};
  std::atomic<int64_t> pushed_{0};
  std::thread pictureThread_;
  std::thread soundThread_;
};

}  // namespace qv::test
