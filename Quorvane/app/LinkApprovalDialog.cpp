/*
 * Asks in a modal box whether a link may act and maps the button that closed it to a LinkApproval,
 * with refusal as the result for everything but the two allowing buttons.
 */
#include "app/LinkApprovalDialog.h"

#include "app/controls/WindowAlert.h"
#include "platform/Localization.h"

#include <QPushButton>

namespace qv {

LinkApprovalDialog::LinkApprovalDialog(QWidget* parent) : QMessageBox(parent) {
  setIcon(QMessageBox::Question);
  setText(localized(QStringLiteral("Allow links to start recording, go live or turn on the camera?")));
  allowOnce_ = addButton(localized(QStringLiteral("Allow Once")), QMessageBox::AcceptRole);
  alwaysAllow_ = addButton(localized(QStringLiteral("Always Allow")), QMessageBox::YesRole);
  QPushButton* dontAllow = addButton(localized(QStringLiteral("Don't Allow")), QMessageBox::RejectRole);
  // A stray Return or Escape must not let a link in.
  setDefaultButton(dontAllow);
  setEscapeButton(dontAllow);
}

LinkApproval LinkApprovalDialog::answer() const {
  // Null as long as no button has been clicked; the null checks keep that from matching, and the
  // answer falls through to dontAllow.
  const QAbstractButton* clicked = clickedButton();
  if (clicked && clicked == allowOnce_) return LinkApproval::allowOnce;
  if (clicked && clicked == alwaysAllow_) return LinkApproval::alwaysAllow;
  return LinkApproval::dontAllow;
}

LinkApproval askLinkApproval(QWidget* parent) {
  LinkApprovalDialog dialog(parent);
  prepareWindowAlert(dialog, parent);
  dialog.exec();
  return dialog.answer();
}

}  // namespace qv
