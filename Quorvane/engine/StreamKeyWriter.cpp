/*
 * Hands values from the callers to one worker thread through a map, a slot for the write in
 * progress and two condition variables, with one mutex over the shared state. `wake_` tells the
 * worker of new values or the end; `idle_` tells `flush` that the map is empty.
 */
#include "engine/StreamKeyWriter.h"

#include "platform/Keychain.h"

namespace qv {

StreamKeyWriter::StreamKeyWriter(QObject* parent) : QObject(parent), thread_([this] { run(); }) {}

StreamKeyWriter::~StreamKeyWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void StreamKeyWriter::save(const QString& value, const QString& account) {
  {
    std::lock_guard lock(mutex_);
    queued_[account] = value;
  }
  wake_.notify_all();
}

std::optional<QString> StreamKeyWriter::pending(const QString& account) const {
  std::lock_guard lock(mutex_);
  if (const auto queued = queued_.find(account); queued != queued_.end()) return queued->second;
  if (writing_ && writing_->first == account) return writing_->second;
  return std::nullopt;
}

void StreamKeyWriter::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queued_.empty() && !writing_; });
}

void StreamKeyWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (queued_.empty()) return;  // stopping with nothing left to write
    const auto next = queued_.begin();
    // Filling the slot under the same lock that empties the map entry leaves no gap in which
    // `pending` or `flush` could miss the value.
    writing_ = std::pair{next->first, next->second};
    queued_.erase(next);
    // A copy, since the write below runs without the lock so that `save` need not wait for it.
    const auto [account, value] = *writing_;
    lock.unlock();
    Keychain::save(value, account);
    lock.lock();
    writing_.reset();
    if (queued_.empty()) idle_.notify_all();
    // A write asked for meanwhile still runs before the thread ends.
    QMetaObject::invokeMethod(this, [this] { emit landed(); }, Qt::QueuedConnection);
  }
}

}  // namespace qv
