#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qv {

namespace {
std::mutex standardMutex;
std::unique_ptr<UserDefaults> standardInstance;
QString standardPath;
}  // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : QObject(parent) {
  QDir().mkpath(QFileInfo(filePath).absolutePath());
  settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

UserDefaults::~UserDefaults() {
  std::lock_guard lock(mutex_);
  settings_->sync();
}

QString UserDefaults::defaultPath() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config + QStringLiteral("/Quorvane/Quorvane.conf");
}

UserDefaults& UserDefaults::standard() {
  std::lock_guard lock(standardMutex);
  if (!standardInstance)
    standardInstance = std::make_unique<UserDefaults>(standardPath.isEmpty() ? defaultPath() : standardPath);
  return *standardInstance;
}

void UserDefaults::setStandardPath(const QString& filePath) {
  std::lock_guard lock(standardMutex);
  standardPath = filePath;
  if (standardInstance) standardInstance = std::make_unique<UserDefaults>(filePath);
}

QString UserDefaults::filePath() const {
  std::lock_guard lock(mutex_);
  return settings_->fileName();
}

// QSettings treats '/' and '\' as group separators; keys such as
// "inspector.open." + a section title may hold them, so they are escaped.
QString UserDefaults::storageKey(const QString& key) {
  QString out = key;
  out.replace(u'%', QStringLiteral("%25"));
  out.replace(u'/', QStringLiteral("%2F"));
  out.replace(u'\\', QStringLiteral("%5C"));
  return out;
}

std::optional<QVariant> UserDefaults::value(const QString& key) const {
  std::lock_guard lock(mutex_);
  const QString k = storageKey(key);
  if (!settings_->contains(k)) return std::nullopt;
  return settings_->value(k);
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
  {
    std::lock_guard lock(mutex_);
    settings_->setValue(storageKey(key), value);
  }
  emit changed(key);
}

bool UserDefaults::contains(const QString& key) const { return value(key).has_value(); }

std::optional<QString> UserDefaults::string(const QString& key) const {
  auto v = value(key);
  if (!v || v->typeId() != QMetaType::QString) return std::nullopt;
  return v->toString();
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const {
  auto v = value(key);
  if (!v) return std::nullopt;
  if (v->typeId() == QMetaType::QByteArray) return v->toByteArray();
  if (v->typeId() == QMetaType::QString) return v->toString().toUtf8();
  return std::nullopt;
}

std::optional<QStringList> UserDefaults::stringList(const QString& key) const {
  auto v = value(key);
  if (!v) return std::nullopt;
  if (v->typeId() == QMetaType::QStringList) return v->toStringList();
  // INI stores a one-element list as a plain string.
  if (v->typeId() == QMetaType::QString) return QStringList{v->toString()};
  return std::nullopt;
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const {
  auto v = value(key);
  if (!v) return std::nullopt;
  if (v->typeId() == QMetaType::Bool) return v->toBool();
  const QString s = v->toString();
  if (s == QLatin1String("true")) return true;
  if (s == QLatin1String("false")) return false;
  return std::nullopt;
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const {
  auto v = value(key);
  if (!v) return std::nullopt;
  bool ok = false;
  const double d = v->toDouble(&ok);
  if (!ok) return std::nullopt;
  return d;
}

std::optional<qint64> UserDefaults::integer(const QString& key) const {
  auto v = value(key);
  if (!v) return std::nullopt;
  bool ok = false;
  const qint64 i = v->toLongLong(&ok);
  if (!ok) return std::nullopt;
  return i;
}

void UserDefaults::setString(const QString& key, const QString& value) { setValue(key, value); }
void UserDefaults::setData(const QString& key, const QByteArray& value) { setValue(key, value); }
void UserDefaults::setStringList(const QString& key, const QStringList& value) { setValue(key, value); }
void UserDefaults::setBool(const QString& key, bool value) { setValue(key, value); }
void UserDefaults::setDouble(const QString& key, double value) { setValue(key, value); }
void UserDefaults::setInteger(const QString& key, qint64 value) { setValue(key, value); }

void UserDefaults::remove(const QString& key) {
  {
    std::lock_guard lock(mutex_);
    settings_->remove(storageKey(key));
  }
  emit changed(key);
}

void UserDefaults::sync() {
  std::lock_guard lock(mutex_);
  settings_->sync();
}

}  // namespace qv
