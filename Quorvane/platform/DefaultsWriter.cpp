#include "platform/DefaultsWriter.h"

#include <QSettings>

#include <utility>

namespace qv {

namespace {

// Tells `settings` only what differs from what it was last told, so QSettings'
// merge with the file on disk keeps keys another program wrote meanwhile.
void apply(QSettings& settings, const QVariantMap& told, const QVariantMap& values) {
  for (auto it = values.begin(); it != values.end(); ++it) {
    const auto old = told.constFind(it.key());
    if (old == told.constEnd() || old.value() != it.value()) settings.setValue(it.key(), it.value());
  }
  for (auto it = told.begin(); it != told.end(); ++it)
    if (!values.contains(it.key())) settings.remove(it.key());
}

}  // namespace

DefaultsWriter::DefaultsWriter(QString path) : path_(std::move(path)) {
  thread_ = std::thread([this] { run(); });
}

DefaultsWriter::~DefaultsWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void DefaultsWriter::post(QVariantMap values) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(values);
    ++posted_;
  }
  wake_.notify_all();
}

void DefaultsWriter::flush() {
  std::unique_lock lock(mutex_);
  const uint64_t target = posted_;
  wake_.wait(lock, [&] { return written_ >= target; });
}

void DefaultsWriter::run() {
  // Made, used and destroyed on this thread only.
  QSettings settings(path_, QSettings::IniFormat);
  // What the file held when it was opened: only changes from it are written.
  QVariantMap told;
  for (const QString& key : settings.allKeys()) told.insert(key, settings.value(key));
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return pending_.has_value() || stopping_; });
    if (!pending_) return;  // stopping, with everything written
    QVariantMap values = std::move(*pending_);
    pending_.reset();
    const uint64_t generation = posted_;
    lock.unlock();
    apply(settings, told, values);
    settings.sync();
    told = std::move(values);
    lock.lock();
    written_ = generation;
    wake_.notify_all();
  }
}

}  // namespace qv
