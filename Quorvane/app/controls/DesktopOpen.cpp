#include "app/controls/DesktopOpen.h"

#include "platform/FileManagerReveal.h"
#include "platform/Localization.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <cstdio>

namespace qv {

OpenFailure openFailure(const QUrl& url) {
  const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
  return {localizedFormat(QString::fromUtf8("Couldn't open “%1$@”"), {shown}),
          localized(QStringLiteral("No program on this computer opens it. Install xdg-utils (and a file manager "
                                   "or web browser), then try again."))};
}

void logOpenFailure(const OpenFailure& failure) {
  std::fprintf(stderr, "quorvane: %s. %s\n", qPrintable(failure.message), qPrintable(failure.informativeText));
}

namespace {
// How long xdg-open takes at most to find that nothing opens an address.
constexpr qint64 givingUpMs = 15000;
}  // namespace

bool startDesktopOpener(const QUrl& url, std::function<void()> failed) {
  // Owned by the application: a file manager that keeps the opener running
  // outlives the window that asked.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(QStringLiteral("xdg-open"));
  process->setArguments({url.toString(QUrl::FullyEncoded)});
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer running;
  running.start();
  QObject::connect(process, &QProcess::finished, process,
                   [process, running, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     // An opener still running at quit is stopped as the application goes:
                     // no window is left to tell.
                     if (QCoreApplication::closingDown()) return;
                     // An opener that ran a while opened something (a file manager it waited for
                     // may end as it likes); one that gave up at once found nothing.
                     if (running.elapsed() > givingUpMs) return;
                     if ((status != QProcess::NormalExit || code != 0) && failed) failed();
                   });
  process->start();
  if (process->waitForStarted(5000)) return true;
  delete process;
  return false;
}

namespace {

void showFailure(const QUrl& url, QWidget* parent) {
  const OpenFailure failure = openFailure(url);
  logOpenFailure(failure);
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvane"), failure.message, QMessageBox::Ok,
                              parent ? parent->window() : nullptr);
  box->setObjectName(QStringLiteral("openFailure"));
  box->setInformativeText(failure.informativeText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace

bool openOnDesktop(const QUrl& url, QWidget* parent, const UrlOpener& opener) {
  QPointer<QWidget> over = parent;
  // Folders and files go through xdg-open, whose exit says whether a file manager
  // took them; web addresses through Qt's handlers, as every browser link does.
  const bool opened = opener                ? opener(url)
                      : url.isLocalFile()   ? startDesktopOpener(url, [url, over] { showFailure(url, over); })
                                            : QDesktopServices::openUrl(url);
  if (!opened) showFailure(url, parent);
  return opened;
}

void revealOnDesktop(const QString& file, QWidget* parent) {
  // The file manager answers later; the window may have gone by then.
  revealInFileManager(file, [over = QPointer<QWidget>(parent)](const QUrl& folder) { openOnDesktop(folder, over); });
}

}  // namespace qv
