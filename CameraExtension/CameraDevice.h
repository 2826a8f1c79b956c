#pragma once
// The one camera device, "Quorvane Camera": what the application writes into its
// sink stream goes out on its source stream, and while the application sends
// nothing (or nothing for more than half a second) and a program reads the
// camera, the placeholder picture goes out at 30 frames per second. With no
// reader nothing is written.
//
// Owns the source output and the timer thread, which stands in for the queue
// "digital.orvel.Quorvane.camera.timer": it polls the reader count, sends
// placeholders on a strict 1/30 s schedule (first deadline when the first reader
// appears) and forwards the newest sink frame as soon as it arrives. Whatever a
// sender sends, no two frames go out less than 1/30 s apart: a frame that comes
// sooner waits, and is replaced if a newer one arrives meanwhile. Sink calls
// come from the socket thread.

#include "ReaderCount.h"
#include "SendPacing.h"
#include "SourceOutput.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::camera {

class CameraDevice {
 public:
  // `slate` is the placeholder picture, packed BGRA of the camera's size.
  CameraDevice(std::unique_ptr<SourceOutput> output, std::unique_ptr<ReaderCount> readerCount, std::vector<uint8_t> slate);
  ~CameraDevice();

  CameraDevice(const CameraDevice&) = delete;
  CameraDevice& operator=(const CameraDevice&) = delete;

  void start();
  // Joins the timer thread; nothing is called back after it returns.
  void stop();

  // Sink side, from one thread (the socket thread).
  void startSink();
  void stopSink();
  // A buffer of one packed BGRA frame to fill with the next sink frame.
  std::vector<uint8_t> takeFrameBuffer();
  void receiveSinkFrame(std::vector<uint8_t> frame);

  uint32_t sourceClients() const { return sourceClients_.load(); }
  // An eventfd that becomes readable whenever sourceClients() changes; whoever
  // tells the application polls it (no callback runs on the timer thread).
  int readersChangedFd() const { return readersChangedFd_; }
  // Sink frames replaced by a newer one before they went out.
  uint64_t droppedSinkFrames() const { return droppedSinkFrames_.load(); }

 private:
  void run();
  void keepOutputOpen(int64_t now);
  void pollReaders(int64_t now);
  void forwardPendingFrame(std::unique_lock<std::mutex>& lock);
  void slateTick(int64_t now);
  // Sends a frame that was ready at `ready`.
  void send(const uint8_t* bgra, int64_t ready, int64_t now);

  std::unique_ptr<SourceOutput> output_;
  std::unique_ptr<ReaderCount> readerCount_;
  const std::vector<uint8_t> slate_;
  int readersChangedFd_ = -1;

  // Written on the socket thread, read by the ticks.
  std::atomic<bool> sinkActive_{false};
  std::atomic<int64_t> lastSinkFrameHostTime_{0};
  // Written on the timer thread only.
  std::atomic<uint32_t> sourceClients_{0};
  std::atomic<uint64_t> droppedSinkFrames_{0};

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::vector<uint8_t> pending_;  // newest sink frame not yet sent; empty when none
  int64_t pendingSince_ = 0;      // when it arrived
  // Frame buffers to reuse. One is being filled, one waits, one goes out: three
  // made up front and never freed keep the daemon's memory flat whatever
  // senders do.
  std::vector<std::vector<uint8_t>> free_;

  // Timer thread only.
  int64_t tickOrigin_ = 0;
  int64_t tickCount_ = 0;
  int64_t nextTick_ = 0;
  int64_t nextPoll_ = 0;
  int64_t nextOpenAttempt_ = 0;
  SendPacing pacing_;
  std::string lastOpenError_;
  std::thread thread_;
};

}  // namespace qv::camera
