#include "app/ApplicationLanguage.h"

#include "platform/Localization.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace qv {
namespace {

// Builds a Spanish table with the real Qt tools and mounts it at ":/translations",
// where the application's own tables live.
class TranslationTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    writeFile(QStringLiteral("quorvane_es.ts"), R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Quorvane</name>
    <message><source>Same as macOS</source><translation>Igual que el sistema</translation></message>
    <message><source>English</source><translation>Inglés</translation></message>
</context>
</TS>
)");
    writeFile(QStringLiteral("tables.qrc"),
              R"(<RCC><qresource prefix="/translations"><file>quorvane_es.qm</file></qresource></RCC>)");
    run(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
        {dir_.filePath(QStringLiteral("quorvane_es.ts")), QStringLiteral("-qm"),
         dir_.filePath(QStringLiteral("quorvane_es.qm"))});
    run(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc"),
        {QStringLiteral("--binary"), dir_.filePath(QStringLiteral("tables.qrc")), QStringLiteral("-o"), rccPath()});
    ASSERT_TRUE(QResource::registerResource(rccPath()));
  }
  void TearDown() override {
    installTranslator(AppLanguage::english);  // no English table exists: back to the keys
    QResource::unregisterResource(rccPath());
  }

  QString rccPath() const { return dir_.filePath(QStringLiteral("tables.rcc")); }
  void writeFile(const QString& name, const char* text) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  void run(const QString& program, const QStringList& args) {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.start(program, args);
    ASSERT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  }

  QTemporaryDir dir_;
};

TEST_F(TranslationTableTest, InstalledTableTranslatesOnlyTheSystemName) {
  ASSERT_TRUE(installTranslator(AppLanguage::spanish));
  EXPECT_EQ(localized(QStringLiteral("Same as macOS")), QStringLiteral("Igual que el sistema"));
  EXPECT_EQ(displayName(AppLanguage::system), QStringLiteral("Igual que el sistema"));
  // The other names are fixed: "English" has a Spanish entry, yet stays as written.
  EXPECT_EQ(displayName(AppLanguage::english), QStringLiteral("English"));
  EXPECT_EQ(displayName(AppLanguage::japanese), QStringLiteral("日本語"));
}

TEST_F(TranslationTableTest, MissingTableReplacesThePreviousOneWithTheKeys) {
  ASSERT_TRUE(installTranslator(AppLanguage::spanish));
  EXPECT_FALSE(installTranslator(AppLanguage::german));
  EXPECT_EQ(localized(QStringLiteral("Same as macOS")), QStringLiteral("Same as macOS"));
  EXPECT_EQ(displayName(AppLanguage::system), QStringLiteral("Same as macOS"));
}

// Runs the event loop until something quits it, or returns `guardCode` after `guard`.
int runEventLoop(std::chrono::milliseconds guard, int guardCode) {
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [guardCode] { QCoreApplication::exit(guardCode); });
  timer.start(guard);
  return QCoreApplication::exec();
}

TEST(Relaunch, StartsTheNewInstanceThenQuits) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString program = dir.filePath(QStringLiteral("quorvane-stand-in"));
  const QString marker = program + QStringLiteral(".started");
  {
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch \"$0.started\"\n");
  }
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  ASSERT_TRUE(relaunchApplication(program));
  EXPECT_EQ(runEventLoop(std::chrono::seconds(10), 7), 0) << "the running instance was not asked to quit";

  QDeadlineTimer deadline(10000);
  while (!QFileInfo::exists(marker) && !deadline.hasExpired()) QThread::msleep(10);
  EXPECT_TRUE(QFileInfo::exists(marker)) << "the new instance never ran";
}

TEST(Relaunch, FailedStartKeepsThisInstanceRunning) {
  EXPECT_FALSE(relaunchApplication(QStringLiteral("/nonexistent/quorvane")));
  EXPECT_EQ(runEventLoop(std::chrono::milliseconds(300), 7), 7) << "quit although nothing was started";
}

}  // namespace
}  // namespace qv
