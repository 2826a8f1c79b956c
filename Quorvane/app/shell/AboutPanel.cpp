#include "app/shell/AboutPanel.h"

#include "app/controls/WindowAlert.h"
#include "platform/InfoDictionary.h"
#include "platform/Localization.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace qv {

namespace {

QString infoOrUnknown(const QString& key) {
  const QString value = infoString(key);
  return value.isEmpty() ? QStringLiteral("?") : value;
}

}  // namespace

QString appVersion() { return infoOrUnknown(QStringLiteral("QVShortVersion")); }
QString buildNumber() { return infoOrUnknown(QStringLiteral("QVBuildNumber")); }
QString versionWithBuild() { return appVersion() + QStringLiteral(" (") + buildNumber() + QStringLiteral(")"); }

void showAboutPanel(QWidget* parent) {
  QString text = QStringLiteral("<b>Quorvane</b><br>") +
                 localizedFormat(QStringLiteral("Version %1$@"), {versionWithBuild()}).toHtmlEscaped();
  const QString credits = infoString(QStringLiteral("QVBuildDescription"));
  if (!credits.isEmpty()) text += QStringLiteral("<br><br>") + credits.toHtmlEscaped();
  auto* box = new QMessageBox(QMessageBox::NoIcon, localized(QStringLiteral("About Quorvane")), text,
                              QMessageBox::NoButton, parent);
  box->setTextFormat(Qt::RichText);
  box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box->addButton(localized(QStringLiteral("OK")), QMessageBox::AcceptRole);
  box->setAttribute(Qt::WA_DeleteOnClose);
  openWindowAlert(*box, parent);
}

}  // namespace qv
