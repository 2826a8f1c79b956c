/*
 * Points the environment of the whole process at a temporary folder for one test and puts the old
 * values back afterwards. A derived fixture with its own SetUp or TearDown must call these too.
 */
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>

namespace qv::test {

namespace {
// SetUp saves just these names, so a variable it sets must also be listed here to be restored.
const char* const kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
}

void TempHome::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  for (const char* name : kVariables) {
    // qgetenv gives an empty array for unset and empty variables alike, so unset is kept apart as
    // nullopt and TearDown removes it again.
    saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
  }
  qputenv("HOME", QFile::encodeName(dir_.path()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/data")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/config")));
}

void TempHome::TearDown() {
  for (const auto& [name, value] : saved_) {
    if (value) {
      qputenv(name.c_str(), *value);
    } else {
      qunsetenv(name.c_str());
    }
  }
}

void TempHome::writeFile(const QString& path, const QByteArray& bytes) {
  makeFolder(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void TempHome::makeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }

// The placeholder tells a missing file from an empty one.
QByteArray TempHome::readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return file.readAll();
}

void TempHome::setModified(const QString& path, const QDateTime& when) {
  // Access and modification time, both in whole seconds: 10.9 s is stored as 10 s.
  const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

}  // namespace qv::test
