#pragma once
// The application's user defaults: dotted keys exactly as the rest of the program
// names them, stored through QSettings in an INI file under the XDG config folder
// (~/.config/Quorvane/Quorvane.conf). Tests point `standard()` at a temporary file
// with setStandardPath() before first use.
//
// Only a regular file is opened: a FIFO, folder or device at the path is left as
// it is (opening a FIFO would wait for a writer forever) and the run keeps its
// values in memory. A file that can't be read or parsed is moved aside
// ("Quorvane.conf.unreadable-<UTC time>") before anything is written, and the
// run starts on the defaults. openProblem() says which, for the window to tell;
// an unreadable entry kept aside later on (noteKeptAside) is told the same way.
//
// The values live in memory; a change is written to the file a moment later
// (saveDelayMs, on this object's thread's event loop) by a writer thread, so a
// burst of changes costs one write and no caller waits for the disk. sync(),
// destruction and opening another store on the same file write at once.
//
// Thread: any; each call locks this object's mutex. `changed` is emitted on the
// thread that wrote, after the write.

#include <QByteArray>
#include <QObject>
#include <QVariantMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace qv {

class DefaultsWriter;

class UserDefaults : public QObject {
  Q_OBJECT
 public:
  // Why the file wasn't used as it stood when the defaults were opened.
  struct OpenProblem {
    enum class Kind {
      notAFile,    // something else is at the path; it is left alone and nothing is saved
      unreadable,  // a file that couldn't be read or parsed
    };
    Kind kind;
    QString path;
    // Where the unreadable file now is; empty when it couldn't be moved, and
    // then it is left in place and nothing is saved.
    QString keptAside;
    friend bool operator==(const OpenProblem&, const OpenProblem&) = default;
  };

  // How long a change waits for more before the file is written.
  static constexpr int saveDelayMs = 200;

  explicit UserDefaults(const QString& filePath, QObject* parent = nullptr);
  ~UserDefaults() override;

  // The process-wide defaults. Created on first use.
  static UserDefaults& standard();
  // Where standard() stores its file; only before standard() was first called
  // (later calls re-open the store at the new path, for tests).
  static void setStandardPath(const QString& filePath);
  static QString defaultPath();

  QString filePath() const;
  // The first problem of the run; it stays once set, so the user is told once.
  std::optional<OpenProblem> openProblem() const;
  // An unreadable entry was copied to `keptAside` before a save replaced it: the
  // settings it held were reset.
  void noteKeptAside(const QString& keptAside);
  // False while the values live in memory only (see OpenProblem).
  bool savesToFile() const;

  bool contains(const QString& key) const;
  std::optional<QString> string(const QString& key) const;
  std::optional<QByteArray> data(const QString& key) const;
  std::optional<QStringList> stringList(const QString& key) const;
  // A dictionary (its values of any stored kind); none for anything else.
  std::optional<QVariantMap> map(const QString& key) const;
  std::optional<bool> boolValue(const QString& key) const;
  std::optional<double> doubleValue(const QString& key) const;
  std::optional<qint64> integer(const QString& key) const;

  void setString(const QString& key, const QString& value);
  void setData(const QString& key, const QByteArray& value);
  void setStringList(const QString& key, const QStringList& value);
  void setMap(const QString& key, const QVariantMap& value);
  void setBool(const QString& key, bool value);
  void setDouble(const QString& key, double value);
  void setInteger(const QString& key, qint64 value);
  void remove(const QString& key);

  // Writes pending changes to disk now and waits for them (they are also
  // written on destruction).
  void sync();

 signals:
  // After any write or removal; views and observers re-read what they need.
  void changed(const QString& key);
  // When openProblem() was first set after construction, on the noting thread.
  void openProblemNoted();

 private:
  void setValue(const QString& key, const QVariant& value);
  std::optional<QVariant> value(const QString& key) const;
  static QString storageKey(const QString& key);
  void open();
  // After a change: the write is asked for once per burst.
  void scheduleSave();
  // Hands the current values to the writer when they changed since the last hand-over.
  void handOver();
  // Writes now, for another store about to open the same file.
  static void flushOthers(const QString& filePath, const UserDefaults* except);

  const QString path_;
  std::optional<OpenProblem> problem_;
  mutable std::mutex mutex_;
  // Every value, by storage key; the file follows it.
  QVariantMap memory_;
  // Null while the values are kept in memory only.
  std::unique_ptr<DefaultsWriter> writer_;
  uint64_t changes_ = 0;
  uint64_t handedOver_ = 0;
  bool saveScheduled_ = false;
};

}  // namespace qv
