#pragma once
// Saves stream keys to the Keychain on a thread of its own, one write at a time, so
// typing a key never waits on the keyring. Edits that arrive while a write runs
// replace one another: only the newest value of an account is written next, so the
// keyring always ends with the last edit and never with an older one landing late.
//
// Thread: every call on the main thread. The writes run on the writer's own thread;
// `landed` is emitted on the main thread.

#include <QObject>
#include <QString>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

class StreamKeyWriter : public QObject {
  Q_OBJECT
 public:
  explicit StreamKeyWriter(QObject* parent = nullptr);
  // Writes what is still asked for, then ends the thread.
  ~StreamKeyWriter() override;

  StreamKeyWriter(const StreamKeyWriter&) = delete;
  StreamKeyWriter& operator=(const StreamKeyWriter&) = delete;

  // Asks for `value` under `account` (an empty value deletes the item).
  void save(const QString& value, const QString& account);
  // The value last asked for `account` while it has not reached the keyring.
  std::optional<QString> pending(const QString& account) const;
  // Returns once every asked value has reached the keyring or failed.
  void flush();

 signals:
  // A write ended (main thread); the Keychain's cache holds its answer.
  void landed();

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<QString, QString> queued_;  // account → newest value not yet started
  std::optional<std::pair<QString, QString>> writing_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace qv
