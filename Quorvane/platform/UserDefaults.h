#pragma once
// The application's user defaults: dotted keys exactly as the rest of the program
// names them, stored through QSettings in an INI file under the XDG config folder
// (~/.config/Quorvane/Quorvane.conf). Tests point `standard()` at a temporary file
// with setStandardPath() before first use.
//
// Thread: any; QSettings is reentrant and each call locks this object's mutex.
// `changed` is emitted on the thread that wrote, after the write.

#include <QByteArray>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <mutex>
#include <optional>

namespace qv {

class UserDefaults : public QObject {
  Q_OBJECT
 public:
  explicit UserDefaults(const QString& filePath, QObject* parent = nullptr);
  ~UserDefaults() override;

  // The process-wide defaults. Created on first use.
  static UserDefaults& standard();
  // Where standard() stores its file; only before standard() was first called
  // (later calls re-open the store at the new path, for tests).
  static void setStandardPath(const QString& filePath);
  static QString defaultPath();

  QString filePath() const;

  bool contains(const QString& key) const;
  std::optional<QString> string(const QString& key) const;
  std::optional<QByteArray> data(const QString& key) const;
  std::optional<QStringList> stringList(const QString& key) const;
  std::optional<bool> boolValue(const QString& key) const;
  std::optional<double> doubleValue(const QString& key) const;
  std::optional<qint64> integer(const QString& key) const;

  void setString(const QString& key, const QString& value);
  void setData(const QString& key, const QByteArray& value);
  void setStringList(const QString& key, const QStringList& value);
  void setBool(const QString& key, bool value);
  void setDouble(const QString& key, double value);
  void setInteger(const QString& key, qint64 value);
  void remove(const QString& key);

  // Writes pending changes to disk now (they are also written on destruction).
  void sync();

 signals:
  // After any write or removal; views and observers re-read what they need.
  void changed(const QString& key);

 private:
  void setValue(const QString& key, const QVariant& value);
  std::optional<QVariant> value(const QString& key) const;
  static QString storageKey(const QString& key);

  mutable std::mutex mutex_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace qv
