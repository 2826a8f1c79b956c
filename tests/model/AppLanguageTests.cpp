/*
 * Checks how the chosen interface language is stored in UserDefaults, read back, and matched to
 * codes, locales and display names. The storage tests share a fixture that points the standard
 * UserDefaults at a file in a temporary directory, so apply and currentAppLanguage meet through
 * that store. The locale, name and code tests need no store and run without the fixture.
 */
#include "model/AppLanguage.h"

#include "platform/UserDefaults.h"

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qv {
namespace {

class AppLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test stores anything
    // when the temporary directory could not be made.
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
    // A function rather than a list, because one row stores nothing and another stores an integer.
    std::function<void(UserDefaults&)> store;
    AppLanguage expected;
  };
  const auto list = [](QStringList codes) {
    return [codes](UserDefaults& d) { d.setStringList(appLanguagesKey, codes); };
  };
  // The first entry decides alone: {"ja", "en"} gives japanese, while {"sv", "de"} gives system.
  // Codes must match in full, so "en-GB" is not shortened to "en".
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
    // Rows share one store, so a value left by the previous row would decide this one.
    defaults().remove(appLanguagesKey);
    c.store(defaults());
    EXPECT_EQ(currentAppLanguage(), c.expected);
  }
}

TEST_F(AppLanguageTest, ApplyStoresExactlyOneCodeAndSurvivesReopening) {
  // Start from two other codes, so that an apply which added to the list instead of replacing it
  // would fail.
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
    // Nothing is cleared between rounds: each apply has to override what the previous language
    // left behind.
    apply(language);
    EXPECT_EQ(currentAppLanguage(), language);
  }
}

TEST(AppLanguageLocale, LocaleChoosesItsTable) {
  struct Case {
    const char* locale;
    AppLanguage expected;
  };
  // A region is ignored where the language has one table, so pt_PT gives portuguese. zh_TW does
  // not get the simplified table and ends at english, as sv_SE does.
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

TEST(AppLanguageNames, EveryLanguageHasItsOwnName) {
  QStringList names;
  for (AppLanguage language : allCases<AppLanguage>()) {
    SCOPED_TRACE(std::string(rawValue(language)));
    const QString name = displayName(language);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(names.contains(name));
    names << name;
  }
  // Adding or removing a language means changing this number too.
  EXPECT_EQ(names.size(), 15);
}

TEST(AppLanguageCode, IsTheStoredRawValue) {
  // These codes are what the store holds. If one were renamed, a choice saved earlier would become
  // an unknown code and read as system.
  EXPECT_EQ(languageCode(AppLanguage::portuguese), QStringLiteral("pt-BR"));
  EXPECT_EQ(languageCode(AppLanguage::chineseSimplified), QStringLiteral("zh-Hans"));
  EXPECT_EQ(languageCode(AppLanguage::system), QString());
}

}  // namespace
}  // namespace qv
