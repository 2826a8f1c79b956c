#pragma once
// The interface language override: one of 14 languages or the system's. The choice is
// stored as "AppleLanguages" (a list holding one code) in the standard user defaults
// and takes effect at the next start, when the application loads its table
// (app/shell/ApplicationLanguage.h).
//
// Thread: any; these only touch the defaults and the translation tables installed.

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

// The language's code as stored ("pt-BR"; empty for `system`).
QString languageCode(AppLanguage language);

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

}  // namespace qv
