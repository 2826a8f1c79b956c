/*
 * Opens a URL through the given opener or QDesktopServices, and on failure shows a warning built
 * from openFailure.
 */
#include "app/shell/DesktopOpen.h"

#include "platform/Localization.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QWidget>

namespace qv {

OpenFailure openFailure(const QUrl& url) {
  const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
  return {localizedFormat(QString::fromUtf8("Couldn't open “%1$@”"), {shown}),
          localized(QStringLiteral("No program on this computer opens it. Install xdg-utils (and a file manager "
                                   "or web browser), then try again."))};
}

bool openOnDesktop(const QUrl& url, QWidget* parent, const UrlOpener& opener) {
  const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
  if (opened) return true;
  const OpenFailure failure = openFailure(url);
  // The box belongs to the top-level window and deletes itself when closed. open() doesn't wait,
  // so false is returned while the alert still shows.
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvane"), failure.message, QMessageBox::Ok,
                              parent ? parent->window() : nullptr);
  box->setObjectName(QStringLiteral("openFailure"));
  box->setInformativeText(failure.informativeText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return false;
}

}  // namespace qv
