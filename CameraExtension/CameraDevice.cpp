/*
 * Runs the timer thread that sends either the newest sink frame or the placeholder to the output.
 * A pass of run() reopens a closed output when its retry is due, polls the readers, sends a due
 * placeholder, forwards a waiting frame and then sleeps until the nearest deadline or a wake-up.
 * Sink calls on another thread hand over pixels by moving buffers through pending_, and used
 * buffers go back to free_, both under mutex_. Placeholders and sink frames both leave through
 * send(), so they share one pacing.
 */
#include "CameraDevice.h"

#include "CameraIdentity.h"
#include "CameraLog.h"
#include "SlateRule.h"
#include "platform/HostClock.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace qv::camera {
namespace {

constexpr size_t frameBytes = size_t(frameWidth) * frameHeight * 4;
constexpr int64_t readerPollNanos = 200'000'000;
// The loopback module may be loaded after the daemon starts.
constexpr int64_t reopenNanos = 2'000'000'000;

std::chrono::steady_clock::time_point steadyTime(int64_t hostNanos) {
  // The host clock is CLOCK_MONOTONIC, which is what steady_clock reads on Linux.
  return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(hostNanos));
}

}  // namespace

CameraDevice::CameraDevice(std::unique_ptr<SourceOutput> output, std::unique_ptr<ReaderCount> readerCount,
                           std::vector<uint8_t> slate)
    : output_(std::move(output)),
      readerCount_(std::move(readerCount)),
      slate_(std::move(slate)),
      readersChangedFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  for (int i = 0; i < 3; ++i) free_.emplace_back(frameBytes);
}

CameraDevice::~CameraDevice() {
  stop();
  if (readersChangedFd_ >= 0) close(readersChangedFd_);
}

void CameraDevice::start() {
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
}

void CameraDevice::stop() {
  {
    // Set under the mutex so that the change can't fall between the loop's check of stopping_ and
    // its wait, where the notification would be lost.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void CameraDevice::startSink() { sinkActive_ = true; }

void CameraDevice::stopSink() {
  // forwardPendingFrame() reads sinkActive_ under this same lock, so no waiting frame starts out
  // after this returns; one already being written still finishes.
  std::lock_guard lock(mutex_);
  sinkActive_ = false;
  // A frame still waiting for its turn would follow the placeholder.
  if (!pending_.empty()) {
    free_.push_back(std::move(pending_));
    pending_ = {};
  }
}

std::vector<uint8_t> CameraDevice::takeFrameBuffer() {
  std::vector<uint8_t> buffer;
  {
    std::lock_guard lock(mutex_);
    if (!free_.empty()) {
      buffer = std::move(free_.back());
      free_.pop_back();
    }
  }
  // Only a newly made buffer grows here; a reused one already has this size and still holds old
  // pixels, so the caller must overwrite all of it.
  buffer.resize(frameBytes);
  return buffer;
}

void CameraDevice::receiveSinkFrame(std::vector<uint8_t> frame) {
  lastSinkFrameHostTime_ = hostTimeNanos();
  {
    std::lock_guard lock(mutex_);
    if (!pending_.empty()) {
      // A replaced frame counts as dropped only while somebody reads the camera.
      if (sourceClients_ > 0) ++droppedSinkFrames_;
      free_.push_back(std::move(pending_));
    }
    pending_ = std::move(frame);
    pendingSince_ = hostTimeNanos();
  }
  wake_.notify_all();
}

void CameraDevice::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    lock.unlock();
    const int64_t now = hostTimeNanos();
    keepOutputOpen(now);
    if (now >= nextPoll_) pollReaders(now);
    // A placeholder needs both its own deadline and the shared pacing, since a sink frame may have
    // just gone out.
    if (sourceClients_ > 0 && now >= std::max(nextTick_, pacing_.nextAllowed())) slateTick(now);
    lock.lock();
    if (hostTimeNanos() >= pacing_.nextAllowed()) forwardPendingFrame(lock);
    if (stopping_) continue;
    // An open output must leave nextOpenAttempt_ out: that time is long past, and waiting for it
    // would make the loop spin.
    int64_t deadline = std::min(nextPoll_, output_->isOpen() ? nextPoll_ : nextOpenAttempt_);
    if (sourceClients_ > 0) deadline = std::min(deadline, std::max(nextTick_, pacing_.nextAllowed()));
    if (!pending_.empty()) {
      // A frame waits for its turn; newer ones replace it meanwhile.
      wake_.wait_until(lock, steadyTime(std::min(deadline, pacing_.nextAllowed())), [this] { return stopping_; });
      continue;
    }
    wake_.wait_until(lock, steadyTime(deadline), [this] { return stopping_ || !pending_.empty(); });
  }
}

void CameraDevice::keepOutputOpen(int64_t now) {
  if (output_->isOpen() || now < nextOpenAttempt_) return;
  std::string error;
  if (output_->open(error)) {
    qCInfo(cameraLog) << "Camera output ready:" << output_->readerPath().c_str();
    lastOpenError_.clear();
    // Makes run() count the readers in this same pass.
    nextPoll_ = now;
    return;
  }
  if (error != lastOpenError_) qCCritical(cameraLog, "Failed to add device: %s", error.c_str());
  lastOpenError_ = error;
  nextOpenAttempt_ = now + reopenNanos;
}

void CameraDevice::pollReaders(int64_t now) {
  nextPoll_ = now + readerPollNanos;
  const uint32_t readers = output_->isOpen() ? readerCount_->readers(output_->readerPath()) : 0;
  const uint32_t before = sourceClients_;
  if (readers == before) return;
  if (before == 0) {
    // The first reader sees the placeholder at once, then every 1/30 s.
    tickOrigin_ = now;
    tickCount_ = 0;
    nextTick_ = now;
  }
  sourceClients_ = readers;
  // The new count is stored first, so whoever this wakes reads the current value.
  if (readersChangedFd_ >= 0) eventfd_write(readersChangedFd_, 1);
}

void CameraDevice::forwardPendingFrame(std::unique_lock<std::mutex>& lock) {
  if (pending_.empty() || !sinkActive_) return;
  std::vector<uint8_t> frame = std::move(pending_);
  pending_ = {};
  // Copied before unlocking, because a newer frame may overwrite pendingSince_ during the write.
  const int64_t ready = pendingSince_;
  lock.unlock();
  if (sourceClients_ > 0) send(frame.data(), ready, hostTimeNanos());
  lock.lock();
  free_.push_back(std::move(frame));
}

void CameraDevice::slateTick(int64_t now) {
  if (slateDue(sinkActive_, lastSinkFrameHostTime_, now)) send(slate_.data(), nextTick_, now);
  // A strict schedule: deadlines keep their phase, and missed ones are skipped.
  do nextTick_ = tickOrigin_ + ++tickCount_ * 1'000'000'000 / framesPerSecond;
  while (nextTick_ <= now);
}

void CameraDevice::send(const uint8_t* bgra, int64_t ready, int64_t now) {
  // Recorded before the write, so a failed write uses up its place in the pacing too.
  pacing_.sent(ready);
  if (output_->write(bgra, now)) return;
  qCWarning(cameraLog) << "Camera output failed; opening it again";
  nextOpenAttempt_ = now + reopenNanos;
  nextPoll_ = now;
}

}  // namespace qv::camera
