#include "app/shell/AboutPanel.h"

#include "app/controls/WindowAlert.h"
#include "platform/Localization.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace qv {

void showAboutPanel(QWidget* parent) {
  QString text = QStringLiteral("<b>Quorvane</b><br>") +
                 localizedFormat(QStringLiteral("Version %1$@"), {versionWithBuild()}).toHtmlEscaped();
  const QString credits = buildDescription();
  // The credits: small, in the secondary text colour of the box's palette.
  if (!credits.isEmpty())
    text += QStringLiteral("<br><br><span style=\"font-size:11pt; color:%1\">%2</span>")
                .arg(QApplication::palette().color(QPalette::PlaceholderText).name(), credits.toHtmlEscaped());
  auto* box = new QMessageBox(QMessageBox::NoIcon, localized(QStringLiteral("About Quorvane")), text,
                              QMessageBox::NoButton, parent);
  box->setTextFormat(Qt::RichText);
  box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box->addButton(localized(QStringLiteral("OK")), QMessageBox::AcceptRole);
  box->setAttribute(Qt::WA_DeleteOnClose);
  openWindowAlert(*box, parent);
  box->raise();
  box->activateWindow();
}

}  // namespace qv
