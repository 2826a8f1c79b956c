#include "app/shell/AboutPanel.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/WindowAlert.h"
#include "platform/Localization.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace qv {

void showAboutPanel(QWidget* parent) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, localized(QStringLiteral("About Quorvane")), QString(),
                              QMessageBox::NoButton, parent);
  box->setTextFormat(Qt::RichText);
  // The credits' colour is written into the text, so the text is written again in
  // each appearance.
  followAppearance(*box, [box](Appearance appearance) {
    QString text = QStringLiteral("<b>Quorvane</b><br>") +
                   localizedFormat(QStringLiteral("Version %1$@"), {versionWithBuild()}).toHtmlEscaped();
    const QString credits = buildDescription();
    // The credits: small, in the tertiary text colour.
    if (!credits.isEmpty())
      text += QStringLiteral("<br><br><span style=\"font-size:11pt; color:%1\">%2</span>")
                  .arg(Palette::textTertiary.resolve(appearance).name(), credits.toHtmlEscaped());
    box->setText(text);
  });
  box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box->addButton(localized(QStringLiteral("OK")), QMessageBox::AcceptRole);
  box->setAttribute(Qt::WA_DeleteOnClose);
  openWindowAlert(*box, parent);
  box->raise();
  box->activateWindow();
}

}  // namespace qv
