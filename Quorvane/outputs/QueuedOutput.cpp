/*
 * Passes frames and sound from the pushing threads to one worker through a deque guarded by
 * mutex_. start returns only once open has run on the worker, and pushes are refused before that
 * and after stop begins. stop lets the worker empty the deque and call close, after which start
 * may be called again.
 */
#include "outputs/QueuedOutput.h"

#include <pthread.h>

#include <future>

namespace qv {

QueuedOutput::QueuedOutput(QString threadName, Limits limits)
    : threadName_(std::move(threadName)), limits_(limits) {}

// The subclass part is already destroyed here, so a worker still running could no longer reach its
// overrides.
QueuedOutput::~QueuedOutput() { stop(); }

bool QueuedOutput::start() {
  if (worker_.joinable()) return true;
  std::promise<bool> opened;
  auto result = opened.get_future();
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  worker_ = std::thread([this, &opened] {
    const bool ok = open();
    opened.set_value(ok);
    if (ok) run();
  });
  // Linux refuses thread names over 15 bytes, so a longer one keeps only its end.
  pthread_setname_np(worker_.native_handle(), threadName_.toUtf8().right(15).constData());
  if (!result.get()) {
    worker_.join();
    return false;
  }
  std::lock_guard lock(mutex_);
  running_ = true;
  return true;
}

void QueuedOutput::stop() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    running_ = false;  // later pushes are refused; what is queued is still delivered
  }
  wake_.notify_all();
  worker_.join();
}

bool QueuedOutput::enqueue(Item item, bool isFrame) {
  {
    std::lock_guard lock(mutex_);
    if (!running_) return false;
    size_t& count = isFrame ? queuedFrames_ : queuedAudio_;
    // Each kind has its own limit: by default a fifth waiting frame is dropped while sound can
    // still queue.
    if (count >= (isFrame ? limits_.frames : limits_.audioBuffers)) {
      dropped_.fetch_add(1);
      return false;
    }
    ++count;
    items_.push_back(std::move(item));
  }
  wake_.notify_one();
  return true;
}

void QueuedOutput::pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) {
  if (frame.isNull()) return;
  enqueue(Frame{frame, hostTimeNanos}, true);
}

void QueuedOutput::pushAudio(const AudioSamples& samples) { enqueue(samples, false); }

void QueuedOutput::run() {
  for (;;) {
    Item item;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
      if (items_.empty()) break;  // stopping, and everything delivered
      item = std::move(items_.front());
      items_.pop_front();
      // Counted out before delivery, so the item being delivered takes up no place.
      --(std::holds_alternative<Frame>(item) ? queuedFrames_ : queuedAudio_);
    }
    if (auto* f = std::get_if<Frame>(&item)) {
      deliverFrame(f->buffer, f->hostTimeNanos);
      deliveredFrames_.fetch_add(1);
    } else {
      deliverAudio(std::get<AudioSamples>(item));
    }
  }
  close();
}

}  // namespace qv
