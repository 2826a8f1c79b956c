#include "app/shell/ApplicationLanguage.h"

#include "platform/DateText.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTranslator>

#include <memory>

#include <signal.h>

namespace qv {

namespace {

QPointer<QTranslator> installedTranslator;
QPointer<QTranslator> installedQtTranslator;  // Qt's own texts: standard buttons, dialogs

// Right-to-left languages lay the window out mirrored; views that draw time or
// pictures keep left to right themselves.
void applyLayoutDirection(const QLocale& locale) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setLayoutDirection(locale.textDirection());
}

void installQtTranslator(const QLocale& locale) {
  delete installedQtTranslator.data();
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator.get()))
    installedQtTranslator = translator.release();
}

// Whether the process runs: it exists and hasn't ended (an ended one its parent
// hasn't collected yet still exists, as a zombie).
bool processRuns(qint64 pid) {
  if (::kill(pid_t(pid), 0) != 0) return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  // "pid (name) state …": the name may hold spaces and parentheses.
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return close < 0 || close + 2 >= line.size() || line.at(close + 2) != 'Z';
}

}  // namespace

namespace {

QString& chosenTranslationsFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString translationsFolder() {
  const QString& chosen = chosenTranslationsFolder();
  return chosen.isEmpty() ? programDataPath(QStringLiteral("translations")) : chosen;
}

void setTranslationsFolder(const QString& folder) { chosenTranslationsFolder() = folder; }

QString catalogueName(AppLanguage language) {
  return QStringLiteral("quorvane_") + languageCode(language).replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool installTranslator(AppLanguage language) {
  delete installedTranslator.data();  // a deleted translator leaves the application
  const AppLanguage resolved = language == AppLanguage::system ? languageForLocale(QLocale::system()) : language;
  const QLocale locale(languageCode(resolved));
  setDateLocale(locale.name());
  applyLayoutDirection(locale);
  installQtTranslator(locale);
  // The file name comes from our own table only, never from stored text.
  const QString name = catalogueName(resolved);
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  const bool loaded = translator->load(name, translationsFolder()) ||
                      translator->load(QStringLiteral(":/translations/") + name);
  if (!loaded || !QCoreApplication::installTranslator(translator.get())) return false;
  installedTranslator = translator.release();
  return true;
}

bool relaunchApplication() { return relaunchApplication(QCoreApplication::applicationFilePath()); }

bool relaunchApplication(const QString& program) {
  if (!QCoreApplication::instance()) return false;
  // One instance per user: started plainly, the new process would hand itself
  // over to this one and end, then this one would quit and leave nothing. It
  // waits for this process to end first (waitForRelaunchingInstance).
  QProcess starter;
  starter.setProgram(program);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(relaunchAfterVariable, QString::number(QCoreApplication::applicationPid()));
  starter.setProcessEnvironment(environment);
  if (!starter.startDetached()) return false;
  // Queued, so the caller's current event finishes before the quit begins.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  return true;
}

void waitForRelaunchingInstance(std::chrono::milliseconds limit) {
  const QByteArray pid = qgetenv(relaunchAfterVariable);
  if (pid.isEmpty()) return;
  qunsetenv(relaunchAfterVariable);
  bool ok = false;
  const qint64 parent = pid.toLongLong(&ok);
  if (!ok || parent <= 0) return;
  QDeadlineTimer deadline(limit);
  while (processRuns(parent) && !deadline.hasExpired()) QThread::msleep(50);
}

}  // namespace qv
