#include "takes/MovieEncoder.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qv {

namespace {

// Linux keeps nice per thread, and threads started from this one inherit it.
// Best effort: a thread that can't be lowered encodes at its usual priority.
void lowerThisThreadsPriority(int steps) {
  const id_t self = id_t(gettid());
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, self);
  if (nice == -1 && errno != 0) return;
  setpriority(PRIO_PROCESS, self, std::min(nice + steps, 19));
}

}  // namespace

MovieEncoder::MovieEncoder(QString threadName, Opener open, Limits limits) : limits_(limits) {
  pictures_.frames = limits.frames;
  pictures_.openingBytes = limits.openingBytes;
  worker_ = std::thread([this, open = std::move(open)]() mutable { run(std::move(open)); });
  pthread_setname_np(worker_.native_handle(), threadName.toUtf8().left(15).constData());
}

MovieEncoder::~MovieEncoder() { finish(); }

bool MovieEncoder::enqueue(Item item) {
  const bool video = item.video;
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || failed_.load()) return false;
    size_t& count = video ? queuedFrames_ : queuedAudio_;
    const size_t limit =
        video ? pictures_.limit(size_t(std::max(item.frame.bytesPerRow(), 1)) * size_t(item.frame.height()))
              : limits_.audioBuffers;
    if (count >= limit) {
      (video ? droppedFrames_ : droppedAudio_).fetch_add(1);
      return false;
    }
    ++count;
    items_.push_back(std::move(item));
  }
  wake_.notify_one();
  return true;
}

bool MovieEncoder::pushVideo(PixelBuffer frame, int64_t timeNanos) {
  if (frame.isNull()) return false;
  Item item;
  item.frame = std::move(frame);
  item.timeNanos = timeNanos;
  return enqueue(std::move(item));
}

bool MovieEncoder::pushAudio(size_t track, std::vector<float> interleaved, size_t frames, int64_t timeNanos) {
  if (frames == 0) return false;
  Item item;
  item.video = false;
  item.track = track;
  item.samples = std::move(interleaved);
  item.frames = frames;
  item.timeNanos = timeNanos;
  return enqueue(std::move(item));
}

void MovieEncoder::fail(const QString& why) {
  std::lock_guard lock(mutex_);
  if (!error_) error_ = why;
  failed_.store(true);
  // What waits would go into a movie that takes nothing more.
  items_.clear();
  queuedFrames_ = queuedAudio_ = 0;
}

void MovieEncoder::deliver(MovieWriter& writer, Item& item) {
  if (item.video) {
    // A frame no later than the last one can't go in; that is a drop, not a failure.
    if (item.timeNanos <= lastVideoTime_ || !writer.appendVideo(item.frame, item.timeNanos)) {
      if (writer.failed()) return fail(writer.lastError());
      droppedFrames_.fetch_add(1);
      return;
    }
    lastVideoTime_ = item.timeNanos;
    ++written_;
  } else if (!writer.appendAudio(item.track, item.samples.data(), item.frames, item.timeNanos)) {
    if (writer.failed()) return fail(writer.lastError());
    droppedAudio_.fetch_add(1);
  }
}

void MovieEncoder::run(Opener open) {
  // Before the codec opens, so the threads it starts are lowered too.
  lowerThisThreadsPriority(niceSteps);
  QString openError;
  std::unique_ptr<MovieWriter> writer = open(&openError);
  if (!writer) {
    openFailed_.store(true);
    fail(openError.isEmpty() ? QStringLiteral("Couldn't make the movie") : openError);
    settleOpen();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    pictures_.open(queuedFrames_);
  }
  settleOpen();
  for (;;) {
    Item item;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
      if (items_.empty()) break;  // finishing, and everything delivered
      item = std::move(items_.front());
      items_.pop_front();
      if (item.video)
        pictures_.took(--queuedFrames_);
      else
        --queuedAudio_;
    }
    if (!failed_.load()) deliver(*writer, item);
  }
  // A failed movie is closed as far as it goes: its fragments so far stay readable.
  const bool wasFailed = failed_.load();
  if (!writer->finish() && !wasFailed) fail(writer->lastError());
}

void MovieEncoder::settleOpen() {
  {
    std::lock_guard lock(mutex_);
    openSettled_ = true;
  }
  openSettledWake_.notify_all();
}

bool MovieEncoder::waitUntilOpened(QString* error) {
  std::unique_lock lock(mutex_);
  openSettledWake_.wait(lock, [this] { return openSettled_; });
  if (pictures_.opened) return true;
  if (error) *error = error_.value_or(QStringLiteral("Couldn't make the movie"));
  return false;
}

MovieEncoder::Outcome MovieEncoder::finish() {
  if (outcome_) return *outcome_;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  Outcome o;
  {
    std::lock_guard lock(mutex_);
    o.opened = pictures_.opened;
    o.error = error_;
  }
  o.framesWritten = written_;
  outcome_ = o;
  return o;
}

}  // namespace qv
