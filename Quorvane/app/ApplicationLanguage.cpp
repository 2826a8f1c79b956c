#include "app/ApplicationLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QTranslator>

#include <memory>

namespace qv {

namespace {

QPointer<QTranslator> installedTranslator;

}  // namespace

bool installTranslator(AppLanguage language) {
  delete installedTranslator.data();  // a deleted translator leaves the application
  const AppLanguage resolved = language == AppLanguage::system ? languageForLocale(QLocale::system()) : language;
  // The file name comes from our own table only, never from stored text.
  const QString path = QStringLiteral(":/translations/quorvane_%1.qm").arg(languageCode(resolved));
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
