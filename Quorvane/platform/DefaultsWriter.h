#pragma once
// Writes the user defaults to their INI file on a thread of its own, so whoever
// changes a value never waits for the disk. Each hand-over is a whole snapshot;
// one not yet written is replaced by a newer one, so a burst of changes costs one
// write. The file is written by QSettings (a temporary file renamed over the old
// one, flushed to disk first), so a crash or a full disk never leaves it half written.
//
// Thread: post() and flush() from any thread. The file is touched only on the
// writer's own thread, which the destructor joins after writing what was handed
// over; it calls nobody back.

#include <QString>
#include <QVariantMap>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

class DefaultsWriter {
 public:
  explicit DefaultsWriter(QString path);
  ~DefaultsWriter();
  DefaultsWriter(const DefaultsWriter&) = delete;
  DefaultsWriter& operator=(const DefaultsWriter&) = delete;

  // The values the file should hold (keys as stored), written soon.
  void post(QVariantMap values);
  // Waits until everything posted so far has been written (or has failed).
  void flush();

 private:
  void run();

  const QString path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<QVariantMap> pending_;
  uint64_t posted_ = 0;
  uint64_t written_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace qv
