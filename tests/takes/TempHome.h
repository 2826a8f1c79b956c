#pragma once
// A fixture that points HOME and the XDG folders at a fresh temporary folder, so
// the projects root, the data folder and the trash are the test's own.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace qv::test {

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString home() const { return dir_.path(); }
  QString trash() const { return dir_.path() + QStringLiteral("/data/Trash"); }

  // Writes `bytes` to `path`, creating the folders above it.
  static void writeFile(const QString& path, const QByteArray& bytes);
  static void makeFolder(const QString& path);
  static QByteArray readFile(const QString& path);
  // Sets the file's modification time.
  static void setModified(const QString& path, const QDateTime& when);

 private:
  QTemporaryDir dir_;
  std::map<std::string, std::optional<QByteArray>> saved_;
};

}  // namespace qv::test
