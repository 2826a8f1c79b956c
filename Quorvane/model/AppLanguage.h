#pragma once
// The interface language override: one of 14 languages or the system's. The choice is
// stored as "AppleLanguages" (a list holding one code) in the standard user defaults
// and takes effect at the next start, when installTranslator() loads its table.
//
// Thread: main (the translator and the relaunch belong to the application object);
// currentAppLanguage() and apply() only touch the defaults and may run anywhere.

#include "platform/Enum.h"

#include <QLocale>
#include <QString>

#include <array>

namespace qv {

enum class AppLanguage {
  system, english, portuguese, spanish, french, german, italian, dutch,
  turkish, russian, arabic, hindi, japanese, korean, chineseSimplified,
};

template <> struct EnumTraits<AppLanguage> {
  static constexpr std::array cases{
      EnumCase<AppLanguage>{AppLanguage::system, ""},
      EnumCase<AppLanguage>{AppLanguage::english, "en"},
      EnumCase<AppLanguage>{AppLanguage::portuguese, "pt-BR"},
      EnumCase<AppLanguage>{AppLanguage::spanish, "es"},
      EnumCase<AppLanguage>{AppLanguage::french, "fr"},
      EnumCase<AppLanguage>{AppLanguage::german, "de"},
      EnumCase<AppLanguage>{AppLanguage::italian, "it"},
      EnumCase<AppLanguage>{AppLanguage::dutch, "nl"},
      EnumCase<AppLanguage>{AppLanguage::turkish, "tr"},
      EnumCase<AppLanguage>{AppLanguage::russian, "ru"},
      EnumCase<AppLanguage>{AppLanguage::arabic, "ar"},
      EnumCase<AppLanguage>{AppLanguage::hindi, "hi"},
      EnumCase<AppLanguage>{AppLanguage::japanese, "ja"},
      EnumCase<AppLanguage>{AppLanguage::korean, "ko"},
      EnumCase<AppLanguage>{AppLanguage::chineseSimplified, "zh-Hans"},
  };
};

inline const QString appLanguagesKey = QStringLiteral("AppleLanguages");

// Each language's name in its own script, never translated; `system`'s follows the
// interface language.
QString displayName(AppLanguage language);

// The stored choice: the first element of "AppleLanguages" when it is one of our
// codes; anything else (absent, not a list, empty, an unknown code) is `system`.
AppLanguage currentAppLanguage();

// Stores the choice for the next start: `system` removes the key, any other language
// leaves exactly its own code.
void apply(AppLanguage language);

// The language whose table to load for a locale: its exact code, else the same
// language (Simplified Chinese only for the simplified script), else English, the
// language of the keys.
AppLanguage languageForLocale(const QLocale& locale);

// Loads ":/translations/quorvane_<code>.qm" for the language (`system`: the desktop's
// locale) in place of any table loaded before. False when there is no such table; the
// keys, in English, are then shown.
bool installTranslator(AppLanguage language);

// Starts a new instance of this program and, once it has started, asks this one to
// quit. False, and nothing quits, when the new instance could not be started.
bool relaunchApplication();
// The same with another executable (for tests).
bool relaunchApplication(const QString& program);

}  // namespace qv
