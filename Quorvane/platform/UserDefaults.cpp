#include "platform/UserDefaults.h"

#include "platform/AtomicFile.h"
#include "platform/DefaultsWriter.h"
#include "platform/KeptAside.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <sys/stat.h>

namespace qv {

namespace {
std::mutex standardMutex;
std::unique_ptr<UserDefaults> standardInstance;
QString standardPath;

// The wait before a write; QV_DEFAULTS_SAVE_DELAY_MS lengthens it, so window
// tests can quit while a change still waits.
int saveDelay() {
  bool ok = false;
  const int set = qEnvironmentVariableIntValue("QV_DEFAULTS_SAVE_DELAY_MS", &ok);
  return ok && set >= 0 ? set : UserDefaults::saveDelayMs;
}

// Every open store, so a store opening a file first has the others write theirs.
// The stores open in this process. Never destroyed: a store held by a static
// elsewhere may close at exit after this file's own statics are gone.
struct OpenStores {
  std::mutex mutex;
  std::vector<UserDefaults*> list;
};
OpenStores& openStores() {
  static auto* stores = new OpenStores;
  return *stores;
}

// False when the file can't be read or parsed. Sections are parsed on first use,
// so every key is listed to find a fault anywhere in the file.
bool readsWhole(QSettings& settings) {
  settings.allKeys();
  return settings.status() == QSettings::NoError;
}

// Moves `path` to a free "<name>.unreadable-<time>" beside it; the new path, or
// nothing when it couldn't be moved.
std::optional<QString> moveAside(const QString& path) {
  const QFileInfo file(path);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const QString aside = unreadableCopyPath(file.absolutePath(), file.fileName());
    QString error;
    int number = 0;
    if (renameWithoutReplacing(path, aside, &error, &number)) return aside;
    // EEXIST: the free name was taken meanwhile; a second one is picked.
    if (number != EEXIST) {
      qWarning().noquote() << "Couldn't move the unreadable settings aside:" << error;
      break;
    }
  }
  return std::nullopt;
}
}  // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent) : QObject(parent), path_(filePath) {
  QDir().mkpath(QFileInfo(filePath).absolutePath());
  flushOthers(filePath, this);
  open();
  {
    std::lock_guard lock(openStores().mutex);
    openStores().list.push_back(this);
  }
  if (problem_ && problem_->keptAside.isEmpty())
    qWarning().noquote() << "Settings file" << path_ << "left as it is; this run's settings are not saved";
  else if (problem_)
    qWarning().noquote() << "Settings file" << path_ << "couldn't be read; moved aside to" << problem_->keptAside;
}

UserDefaults::~UserDefaults() {
  {
    std::lock_guard lock(openStores().mutex);
    auto& list = openStores().list;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  handOver();
  writer_.reset();  // writes what was handed over, then joins
}

void UserDefaults::flushOthers(const QString& filePath, const UserDefaults* except) {
  std::lock_guard lock(openStores().mutex);
  for (UserDefaults* other : openStores().list)
    if (other != except && other->path_ == filePath) other->sync();
}

void UserDefaults::open() {
  struct stat entry {};
  const bool found = ::stat(QFile::encodeName(path_).constData(), &entry) == 0 || errno != ENOENT;
  if (found && !S_ISREG(entry.st_mode)) {
    problem_ = OpenProblem{OpenProblem::Kind::notAFile, path_, {}};
    return;
  }
  bool readable = true;
  {
    QSettings settings(path_, QSettings::IniFormat);
    if (found && !readsWhole(settings)) readable = false;
    else
      for (const QString& key : settings.allKeys()) memory_.insert(key, settings.value(key));
  }
  if (!readable) {
    // Unreadable: moved aside before anything could write over it, then a fresh start.
    const auto moved = moveAside(path_);
    problem_ = OpenProblem{OpenProblem::Kind::unreadable, path_, moved.value_or(QString())};
    if (!moved) return;
  }
  writer_ = std::make_unique<DefaultsWriter>(path_);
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

QString UserDefaults::filePath() const { return path_; }

std::optional<UserDefaults::OpenProblem> UserDefaults::openProblem() const {
  std::lock_guard lock(mutex_);
  return problem_;
}

void UserDefaults::noteKeptAside(const QString& keptAside) {
  {
    std::lock_guard lock(mutex_);
    if (problem_) return;
    problem_ = OpenProblem{OpenProblem::Kind::unreadable, path_, keptAside};
  }
  emit openProblemNoted();
}

bool UserDefaults::savesToFile() const {
  std::lock_guard lock(mutex_);
  return writer_ != nullptr;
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
  const auto found = memory_.constFind(storageKey(key));
  if (found == memory_.constEnd()) return std::nullopt;
  return found.value();
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
  {
    std::lock_guard lock(mutex_);
    memory_.insert(storageKey(key), value);
    ++changes_;
  }
  scheduleSave();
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

std::optional<QVariantMap> UserDefaults::map(const QString& key) const {
  auto v = value(key);
  if (!v || v->typeId() != QMetaType::QVariantMap) return std::nullopt;
  return v->toMap();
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
void UserDefaults::setMap(const QString& key, const QVariantMap& value) { setValue(key, value); }
void UserDefaults::setBool(const QString& key, bool value) { setValue(key, value); }
void UserDefaults::setDouble(const QString& key, double value) { setValue(key, value); }
void UserDefaults::setInteger(const QString& key, qint64 value) { setValue(key, value); }

void UserDefaults::remove(const QString& key) {
  {
    std::lock_guard lock(mutex_);
    memory_.remove(storageKey(key));
    ++changes_;
  }
  scheduleSave();
  emit changed(key);
}

void UserDefaults::scheduleSave() {
  {
    std::lock_guard lock(mutex_);
    if (!writer_ || saveScheduled_) return;
    saveScheduled_ = true;
  }
  // The timer starts on this object's thread, whichever thread wrote.
  QMetaObject::invokeMethod(
      this, [this] { QTimer::singleShot(saveDelay(), this, [this] { handOver(); }); }, Qt::QueuedConnection);
}

void UserDefaults::handOver() {
  std::lock_guard lock(mutex_);
  saveScheduled_ = false;
  if (!writer_ || handedOver_ == changes_) return;
  handedOver_ = changes_;
  writer_->post(memory_);  // shares the values until the next change copies them
}

void UserDefaults::sync() {
  handOver();
  // The writer is only reset in the destructor, so it outlives this call.
  if (writer_) writer_->flush();
}

}  // namespace qv
