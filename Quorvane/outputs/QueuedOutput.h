#pragma once
// The common body of an output that does its work off the render queue: a
// bounded queue of frames and sound and one worker thread that delivers them in
// order. A full queue drops the newest item and counts it, so a slow output
// never stalls the render tick.
//
// Threads: `deliverFrame` and `deliverAudio` run on the worker thread, which
// `stop` joins; a subclass must call `stop` in its own destructor.

#include "outputs/ProgramOutput.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace qv {

class QueuedOutput : public ProgramOutput {
 public:
  struct Limits {
    size_t frames = 4;
    size_t audioBuffers = 64;
  };

  QueuedOutput(QString threadName, Limits limits);
  ~QueuedOutput() override;

  // Main thread. `stop` delivers what is already queued, then joins the worker.
  bool start() override;
  void stop() override;
  void pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) override;
  void pushAudio(const AudioSamples& samples) override;
  int64_t droppedCount() const override { return dropped_.load(); }

  int64_t deliveredFrames() const { return deliveredFrames_.load(); }

 protected:
  virtual void deliverFrame(const PixelBuffer& frame, int64_t hostTimeNanos) = 0;
  virtual void deliverAudio(const AudioSamples&) {}
  // Worker thread, before the first and after the last delivery.
  virtual bool open() { return true; }
  virtual void close() {}

 private:
  struct Frame {
    PixelBuffer buffer;
    int64_t hostTimeNanos;
  };
  using Item = std::variant<Frame, AudioSamples>;

  void run();
  bool enqueue(Item item, bool isFrame);

  const QString threadName_;
  const Limits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Item> items_;
  size_t queuedFrames_ = 0;
  size_t queuedAudio_ = 0;
  bool running_ = false;
  bool stopping_ = false;
  std::thread worker_;
  std::atomic<int64_t> dropped_{0};
  std::atomic<int64_t> deliveredFrames_{0};
};

}  // namespace qv
