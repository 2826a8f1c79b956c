#pragma once
// Publishes the composed program, with the microphone's sound, to one RTMP or
// RTMPS server under one stream key. The engine keeps one for its whole run,
// begins a stream with `start(request)`, pushes frames and sound while it is
// live and ends it with `stop()`.
//
// Owns one worker thread per stream, which connects, publishes, encodes and
// writes. In front of it sit two bounded queues that keep the newest 4 frames
// and the newest 32 sound buffers: when the network is slow the oldest are
// displaced (and counted), so the render tick and the microphone never wait.
// Every network wait is bounded (15 s to connect and publish; while live, 15 s
// since the server last read, as its socket shows); a write that fails, or a
// server that stops reading, ends the stream as failed with the connection
// lost. There is no reconnection.
//
// Threads: `start`, `stop`, `state` and the destructor on the main thread, which
// needs a running Qt event loop; `pushFrame` on the render queue, `pushAudio`
// on the microphone's capture queue, `droppedCount` from any thread. A stop
// waits for the worker on a teardown thread of its own. `onStateChange` is
// always called on the main thread from the event loop (never from inside
// `start` or `stop`, never on the worker or a teardown thread), once per
// change, in order; outcomes of a stream that was stopped or replaced are
// dropped. The destructor joins every thread, so it may wait up to 2 s.

#include "outputs/ProgramOutput.h"
#include "outputs/StreamSettings.h"
#include "outputs/StreamState.h"

#include <QSize>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QObject;

namespace qv {

class StreamOutput : public ProgramOutput {
 public:
  // Test hooks: shorter waits, and certificate authorities besides the system's.
  struct Options {
    std::chrono::milliseconds connectTimeout{15'000};
    std::chrono::milliseconds writeTimeout{15'000};
    QString caFile;
  };

  StreamOutput();
  explicit StreamOutput(Options options);
  ~StreamOutput() override;
  StreamOutput(const StreamOutput&) = delete;
  StreamOutput& operator=(const StreamOutput&) = delete;

  // Set once, before the first start.
  void setOnStateChange(std::function<void(StreamState)> onStateChange);

  // Begins connecting; the outcome arrives through `onStateChange`. Ignored while
  // connecting or live. An empty server or key, or an address that is not
  // rtmp:// or rtmps://, fails at once and opens nothing.
  void start(const StreamRequest& request);
  // The engine attaches every output when it starts; a stream begins only with
  // `start(request)`, so this does nothing.
  bool start() override { return true; }
  // Ends the stream (or the attempt) and returns at once; `idle` is reported
  // once the stream is torn down, until then the state stays as it was (so a
  // start is still ignored). A live stream gets up to 1.5 s to drain its
  // encoders and tell the server; then every wait is cut short, so idle comes
  // within about 2 s even when the network is stuck. An attempt that still
  // can't end (a name lookup) finishes on its own and its outcome is dropped.
  // A second stop while one is under way does nothing.
  void stop() override;

  StreamState state() const { return state_; }
  // The size of the streamed picture (1920 × 1080 until the first start).
  QSize videoSize() const { return videoSize_; }

  // Frames and sound are taken only while live; frames closer together than the
  // stream's frame interval (less 3 ms) are passed over.
  void pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) override;
  void pushAudio(const AudioSamples& samples) override;
  // Frames and sound buffers displaced from a full queue.
  int64_t droppedCount() const override { return dropped_.load(); }

 private:
  struct Session;
  void report(StreamState state);
  void finishSession(uint64_t generation, StreamState outcome);
  void reapTeardowns();

  // A stopped stream's worker, waited for off the main thread.
  struct Teardown {
    std::thread thread;
    std::shared_ptr<Session> session;
    std::shared_ptr<std::atomic<bool>> finished;  // the thread has nothing left to do
  };

  const Options options_;
  std::function<void(StreamState)> onStateChange_;
  std::unique_ptr<QObject> mainContext_;  // queued calls to the main thread die with it
  StreamState state_;
  QSize videoSize_{1920, 1080};
  uint64_t generation_ = 0;

  std::mutex sessionMutex_;  // guards session_ against the render and capture queues
  std::shared_ptr<Session> session_;
  std::thread worker_;
  bool stopping_ = false;  // a teardown has yet to report idle
  std::vector<Teardown> teardowns_;
  std::atomic<int64_t> dropped_{0};
};

}  // namespace qv
