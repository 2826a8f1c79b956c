#include "model/AppLanguage.h"

#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace qv {

namespace {

QString rawCode(AppLanguage language) {
  const std::string_view raw = rawValue(language);
  return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

bool sameLanguage(const QLocale& wanted, const QLocale& ours) {
  if (wanted.language() != ours.language()) return false;
  // Traditional Chinese readers are not served by the simplified table.
  return ours.language() != QLocale::Chinese || wanted.script() == ours.script();
}

QPointer<QTranslator> installedTranslator;

}  // namespace

QString displayName(AppLanguage language) {
  switch (language) {
    case AppLanguage::system: return localized(QStringLiteral("Same as macOS"));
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
    UserDefaults::standard().setStringList(appLanguagesKey, {rawCode(language)});
}

AppLanguage languageForLocale(const QLocale& locale) {
  const QStringList wanted = locale.uiLanguages();
  for (const QString& code : wanted) {
    const auto exact = enumFromRaw<AppLanguage>(code.toStdString());
    if (exact && *exact != AppLanguage::system) return *exact;
  }
  for (const QString& code : wanted) {
    const QLocale candidate(code);
    for (AppLanguage language : allCases<AppLanguage>()) {
      if (language != AppLanguage::system && sameLanguage(candidate, QLocale(rawCode(language)))) return language;
    }
  }
  return AppLanguage::english;
}

bool installTranslator(AppLanguage language) {
  delete installedTranslator.data();  // a deleted translator leaves the application
  const AppLanguage resolved = language == AppLanguage::system ? languageForLocale(QLocale::system()) : language;
  // The file name comes from our own table only, never from stored text.
  const QString path = QStringLiteral(":/translations/quorvane_%1.qm").arg(rawCode(resolved));
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(path) || !QCoreApplication::installTranslator(translator.get())) return false;
  installedTranslator = translator.release();
  return true;
}

bool relaunchApplication() { return relaunchApplication(QCoreApplication::applicationFilePath()); }

bool relaunchApplication(const QString& program) {
  if (!QCoreApplication::instance()) return false;
  if (!QProcess::startDetached(program, {})) return false;
  // Queued, so the caller's current event finishes before the quit begins.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  return true;
}

}  // namespace qv
