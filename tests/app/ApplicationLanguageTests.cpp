/*
 * Checks translation tables, plural forms, text direction and the restart of the application. The
 * fixture writes translation sources, compiles them with lrelease, packs them with rcc and
 * registers the result as a resource; the tests then switch language with installTranslator() and
 * read texts back through localized(), localizedCount() and displayName(). The translator and the
 * resource belong to the whole process, so TearDown() undoes both. The Relaunch tests tell from
 * the event loop's exit code whether the application was asked to quit.
 */
#include "app/shell/ApplicationLanguage.h"

#include "platform/Localization.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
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

// Builds a Spanish and a Russian table with the real Qt tools and mounts them at
// ":/translations", where the program looks when none lies beside it.
class TranslationTableTest : public ::testing::Test {
 protected:
  // The order matters: lrelease reads the .ts files, and rcc then packs the .qm files that
  // lrelease made.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    writeFile(QStringLiteral("quorvane_es.ts"), R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Quorvane</name>
    <message><source>Same as this computer</source><translation>Igual que el sistema</translation></message>
    <message><source>English</source><translation>Inglés</translation></message>
</context>
</TS>
)");
    // Russian counts in three forms: 1 файл, 2 файла, 5 файлов.
    writeFile(QStringLiteral("quorvane_ru.ts"), R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Quorvane</name>
    <message numerus="yes"><source>%lld files</source><translation>
        <numerusform>%lld файл</numerusform><numerusform>%lld файла</numerusform><numerusform>%lld файлов</numerusform>
    </translation></message>
    <message numerus="yes"><source>Deleted %lld takes</source><translation>
        <numerusform>Удалена %lld запись %1$@</numerusform><numerusform>Удалены %lld записи</numerusform><numerusform>Удалено %lld записей</numerusform>
    </translation></message>
</context>
</TS>
)");
    // File names here are relative to the .qrc file, and the prefix is put before them, so the
    // Spanish table ends up at ":/translations/quorvane_es.qm".
    writeFile(QStringLiteral("tables.qrc"), R"(<RCC><qresource prefix="/translations">
<file>quorvane_es.qm</file><file>quorvane_ru.qm</file></qresource></RCC>)");
    for (const char* code : {"es", "ru"}) {
      const QString name = QStringLiteral("quorvane_%1").arg(QLatin1String(code));
      run(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
          {dir_.filePath(name + QStringLiteral(".ts")), QStringLiteral("-qm"), dir_.filePath(name + QStringLiteral(".qm"))});
    }
    // Qt 6 keeps rcc with its library executables, not in the directory that holds lrelease.
    run(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc"),
        {QStringLiteral("--binary"), dir_.filePath(QStringLiteral("tables.qrc")), QStringLiteral("-o"), rccPath()});
    ASSERT_TRUE(QResource::registerResource(rccPath()));
  }
  void TearDown() override {
    // The translator goes before the resource, so no table is in use when its data is
    // unregistered.
    installTranslator(AppLanguage::english);  // no English table exists: back to the keys
    QResource::unregisterResource(rccPath());
  }

  QString rccPath() const { return dir_.filePath(QStringLiteral("tables.rcc")); }
  // Writes the bytes up to the terminator unchanged; they must be UTF-8, as the XML headers
  // declare. The file is closed on return, so the tools read it complete.
  void writeFile(const QString& name, const char* text) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  void run(const QString& program, const QStringList& args) {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.start(program, args);
    // Also false when the program can't be started, so a missing Qt tool shows up here by its
    // path.
    ASSERT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  }

  QTemporaryDir dir_;
};

TEST_F(TranslationTableTest, InstalledTableTranslatesOnlyTheSystemName) {
  ASSERT_TRUE(installTranslator(AppLanguage::spanish));
  EXPECT_EQ(localized(QStringLiteral("Same as this computer")), QStringLiteral("Igual que el sistema"));
  EXPECT_EQ(displayName(AppLanguage::system), QStringLiteral("Igual que el sistema"));
  // The other names are fixed: "English" has a Spanish entry, yet stays as written.
  EXPECT_EQ(displayName(AppLanguage::english), QStringLiteral("English"));
  EXPECT_EQ(displayName(AppLanguage::japanese), QStringLiteral("日本語"));
}

TEST_F(TranslationTableTest, MissingTableReplacesThePreviousOneWithTheKeys) {
  ASSERT_TRUE(installTranslator(AppLanguage::spanish));
  // The fixture has no German table. Failure must still remove the Spanish one, or the lines below
  // would read "Igual que el sistema".
  EXPECT_FALSE(installTranslator(AppLanguage::german));
  EXPECT_EQ(localized(QStringLiteral("Same as this computer")), QStringLiteral("Same as this computer"));
  EXPECT_EQ(displayName(AppLanguage::system), QStringLiteral("Same as this computer"));
}

TEST_F(TranslationTableTest, CountsTakeTheLanguagesPluralForms) {
  ASSERT_TRUE(installTranslator(AppLanguage::russian));
  // The last digits choose the form, not the size: 21 ends in 1 and counts like 1, while 12 is an
  // exception to the rule for 2 and takes the third form, as 0 and 5 do.
  const std::pair<long long, const char*> rows[] = {
      {1, "1 файл"}, {2, "2 файла"}, {5, "5 файлов"}, {21, "21 файл"}, {0, "0 файлов"}, {12, "12 файлов"}};
  for (const auto& [count, text] : rows) {
    SCOPED_TRACE(count);
    EXPECT_EQ(localizedCount(QStringLiteral("%lld files"), count, QStringLiteral("%lld file")), QString::fromUtf8(text));
  }
  // A form that brought a placeholder of its own is not used: the English text is.
  EXPECT_EQ(localizedCount(QStringLiteral("Deleted %lld takes"), 1), QStringLiteral("Deleted 1 takes"));
  // The same message with 3 picks the second form, which has no extra placeholder, so a bad form
  // is refused by itself and the rest of the entry stays usable.
  EXPECT_EQ(localizedCount(QStringLiteral("Deleted %lld takes"), 3), QString::fromUtf8("Удалены 3 записи"));

  // Without a table, English: its own word for one when given.
  installTranslator(AppLanguage::english);
  EXPECT_EQ(localizedCount(QStringLiteral("%lld files"), 1, QStringLiteral("%lld file")), QStringLiteral("1 file"));
  EXPECT_EQ(localizedCount(QStringLiteral("%lld files"), 2, QStringLiteral("%lld file")), QStringLiteral("2 files"));
  // With no singular given, the key serves for one as well.
  EXPECT_EQ(localizedCount(QStringLiteral("%lld takes"), 1), QStringLiteral("1 takes"));
}

TEST_F(TranslationTableTest, ArabicLaysOutRightToLeftAndQtsOwnTextsFollow) {
  // No Arabic or German table is built here, so the results of these calls go unchecked; the
  // layout direction must follow the chosen language even so.
  installTranslator(AppLanguage::arabic);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  installTranslator(AppLanguage::german);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  // The standard buttons speak the language too.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  installTranslator(AppLanguage::english);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Runs the event loop until something quits it, or returns `guardCode` after `guard`.
int runEventLoop(std::chrono::milliseconds guard, int guardCode) {
  // Destroyed on return, so a guard that hasn't fired can't end a later loop. The guard code must
  // not be 0, because a normal quit returns 0.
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
    // The inner block closes the script before it is started; Linux refuses to execute a file that
    // is still open for writing.
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // $0 is the path the script was started by, so it creates exactly the marker file named above.
    script.write("#!/bin/sh\ntouch \"$0.started\"\n");
  }
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  ASSERT_TRUE(relaunchApplication(program));
  // A quit has no effect while no event loop runs, so it must still be pending when this loop
  // starts. 0 means it arrived, 7 that ten seconds passed without it.
  EXPECT_EQ(runEventLoop(std::chrono::seconds(10), 7), 0) << "the running instance was not asked to quit";

  // The new process runs on its own and may create the marker after this one was told to quit, so
  // the test looks every 10 ms for up to ten seconds.
  QDeadlineTimer deadline(10000);
  while (!QFileInfo::exists(marker) && !deadline.hasExpired()) QThread::msleep(10);
  EXPECT_TRUE(QFileInfo::exists(marker)) << "the new instance never ran";
}

TEST(Relaunch, FailedStartKeepsThisInstanceRunning) {
  EXPECT_FALSE(relaunchApplication(QStringLiteral("/nonexistent/quorvane")));
  // Here the guard is the expected end, so the test waits it out in full and it is kept short.
  EXPECT_EQ(runEventLoop(std::chrono::milliseconds(300), 7), 7) << "quit although nothing was started";
}

}  // namespace
}  // namespace qv
