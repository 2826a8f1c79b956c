#include "model/AppLanguage.h"

#include "platform/Localization.h"
#include "platform/UserDefaults.h"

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

#include <functional>
#include <vector>

namespace qv {
namespace {

class AppLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(path());
  }
  QString path() const { return dir_.filePath(QStringLiteral("defaults.conf")); }
  static UserDefaults& defaults() { return UserDefaults::standard(); }

  QTemporaryDir dir_;
};

TEST_F(AppLanguageTest, CurrentReadsTheFirstKnownCodeOfTheList) {
  struct Case {
    const char* name;
    std::function<void(UserDefaults&)> store;
    AppLanguage expected;
  };
  const auto list = [](QStringList codes) {
    return [codes](UserDefaults& d) { d.setStringList(appLanguagesKey, codes); };
  };
  const std::vector<Case> cases{
      {"absent", [](UserDefaults&) {}, AppLanguage::system},
      {"pt-BR", list({QStringLiteral("pt-BR")}), AppLanguage::portuguese},
      {"ja first of two", list({QStringLiteral("ja"), QStringLiteral("en")}), AppLanguage::japanese},
      {"zh-Hans", list({QStringLiteral("zh-Hans")}), AppLanguage::chineseSimplified},
      {"en-GB is not one of ours", list({QStringLiteral("en-GB")}), AppLanguage::system},
      {"unknown first hides a known second", list({QStringLiteral("sv"), QStringLiteral("de")}), AppLanguage::system},
      {"empty list", list({}), AppLanguage::system},
      {"empty code", list({QString()}), AppLanguage::system},
      {"a path, not a code", list({QStringLiteral("../../es")}), AppLanguage::system},
      {"not a list of texts", [](UserDefaults& d) { d.setInteger(appLanguagesKey, 3); }, AppLanguage::system},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    defaults().remove(appLanguagesKey);
    c.store(defaults());
    EXPECT_EQ(currentAppLanguage(), c.expected);
  }
}

TEST_F(AppLanguageTest, ApplyStoresExactlyOneCodeAndSurvivesReopening) {
  defaults().setStringList(appLanguagesKey, {QStringLiteral("fr"), QStringLiteral("de")});
  apply(AppLanguage::japanese);
  EXPECT_EQ(defaults().stringList(appLanguagesKey), QStringList{QStringLiteral("ja")});

  defaults().sync();
  UserDefaults::setStandardPath(path());  // as at the next start
  EXPECT_EQ(defaults().stringList(appLanguagesKey), QStringList{QStringLiteral("ja")});
  EXPECT_EQ(currentAppLanguage(), AppLanguage::japanese);
}

TEST_F(AppLanguageTest, ApplySystemRemovesTheKey) {
  apply(AppLanguage::portuguese);
  ASSERT_TRUE(defaults().contains(appLanguagesKey));
  apply(AppLanguage::system);
  EXPECT_FALSE(defaults().contains(appLanguagesKey));
  EXPECT_EQ(currentAppLanguage(), AppLanguage::system);
}

TEST_F(AppLanguageTest, EveryLanguageRoundTripsThroughApply) {
  for (AppLanguage language : allCases<AppLanguage>()) {
    SCOPED_TRACE(std::string(rawValue(language)));
    apply(language);
    EXPECT_EQ(currentAppLanguage(), language);
  }
}

TEST(AppLanguageLocale, LocaleChoosesItsTable) {
  struct Case {
    const char* locale;
    AppLanguage expected;
  };
  const std::vector<Case> cases{
      {"pt_BR", AppLanguage::portuguese},     {"pt_PT", AppLanguage::portuguese},
      {"fr_CA", AppLanguage::french},         {"de_AT", AppLanguage::german},
      {"ja_JP", AppLanguage::japanese},       {"ko_KR", AppLanguage::korean},
      {"ar_EG", AppLanguage::arabic},         {"hi_IN", AppLanguage::hindi},
      {"zh_CN", AppLanguage::chineseSimplified}, {"zh_TW", AppLanguage::english},
      {"en_GB", AppLanguage::english},        {"sv_SE", AppLanguage::english},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(languageForLocale(QLocale(QString::fromLatin1(c.locale))), c.expected);
  }
}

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

TEST(AppLanguageNames, EveryLanguageHasItsOwnName) {
  QStringList names;
  for (AppLanguage language : allCases<AppLanguage>()) {
    SCOPED_TRACE(std::string(rawValue(language)));
    const QString name = displayName(language);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(names.contains(name));
    names << name;
  }
  EXPECT_EQ(names.size(), 15);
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
