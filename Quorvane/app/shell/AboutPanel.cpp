#include "app/shell/AboutPanel.h"

#include "platform/InfoDictionary.h"
#include "platform/Localization.h"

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
  QMessageBox::about(parent, localized(QStringLiteral("About Quorvane")), text);
  if (parent) {
    parent->raise();
    parent->activateWindow();
  }
}

}  // namespace qv
