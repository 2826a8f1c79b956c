/*
 * Turns the stored code into a language and back, and picks the table for a locale. A stored
 * choice goes through the enum's raw values alone, while a locale is first matched by raw value
 * and then more loosely through QLocale.
 */
#include "model/AppLanguage.h"

#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QStringList>

#include <string_view>

namespace qv {

namespace {

bool sameLanguage(const QLocale& wanted, const QLocale& ours) {
  if (wanted.language() != ours.language()) return false;
  // Traditional Chinese readers are not served by the simplified table.
  return ours.language() != QLocale::Chinese || wanted.script() == ours.script();
}

}  // namespace

QString languageCode(AppLanguage language) {
  const std::string_view raw = rawValue(language);
  // The size is passed along because a string view need not end in a null character.
  return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

QString displayName(AppLanguage language) {
  // With no default label, the compiler can warn when a language is added without a name.
  switch (language) {
    case AppLanguage::system: return localized(QStringLiteral("Same as this computer"));
    case AppLanguage::english: return QStringLiteral("English");
    case AppLanguage::portuguese: return QStringLiteral("Português (Brasil)");
    case AppLanguage::spanish: return QStringLiteral("Español");
    case AppLanguage::french: return QStringLiteral("Français");
    case AppLanguage::german: return QStringLiteral("Deutsch");
    case AppLanguage::italian: return QStringLiteral("Italiano");
    case AppLanguage::dutch: return QStringLiteral("Nederlands");
    case AppLanguage::turkish: return QStringLiteral("Türkçe");
    case AppLanguage::russian: return QStringLiteral("Русский");
    case AppLanguage::arabic: return QStringLiteral("العربية");
    case AppLanguage::hindi: return QStringLiteral("हिन्दी");
    case AppLanguage::japanese: return QStringLiteral("日本語");
    case AppLanguage::korean: return QStringLiteral("한국어");
    case AppLanguage::chineseSimplified: return QStringLiteral("简体中文");
  }
  return {};
}

AppLanguage currentAppLanguage() {
  const std::optional<QStringList> stored = UserDefaults::standard().stringList(appLanguagesKey);
  if (!stored || stored->isEmpty()) return AppLanguage::system;
  return enumFromRaw<AppLanguage>(stored->constFirst().toStdString()).value_or(AppLanguage::system);
}

void apply(AppLanguage language) {
  if (language == AppLanguage::system)
    UserDefaults::standard().remove(appLanguagesKey);
  else
    UserDefaults::standard().setStringList(appLanguagesKey, {languageCode(language)});
}

AppLanguage languageForLocale(const QLocale& locale) {
  const QStringList wanted = locale.uiLanguages();
  for (const QString& code : wanted) {
    const auto exact = enumFromRaw<AppLanguage>(code.toStdString());
    // `system` names no table, so it is never a result here or below.
    if (exact && *exact != AppLanguage::system) return *exact;
  }
  // Runs only after the whole list has failed to match exactly, so a later exact code beats an
  // earlier near one: pt-PT followed by es gives Spanish, not Portuguese.
  for (const QString& code : wanted) {
    const QLocale candidate(code);
    for (AppLanguage language : allCases<AppLanguage>()) {
      if (language != AppLanguage::system && sameLanguage(candidate, QLocale(languageCode(language)))) return language;
    }
  }
  return AppLanguage::english;
}

}  // namespace qv
