#pragma once
// The question a link gets before it may record, go live or turn on the
// camera: "Allow Once", "Always Allow" (the engine then stores the permission)
// or "Don't Allow", which is also the answer when the dialog is dismissed.
// Main thread.

#include "engine/LinkCommand.h"

#include <QMessageBox>

namespace qv {

class LinkApprovalDialog : public QMessageBox {
  Q_OBJECT
 public:
  explicit LinkApprovalDialog(QWidget* parent = nullptr);

  // The answer of the button that closed the dialog.
  LinkApproval answer() const;

 private:
  QAbstractButton* allowOnce_;
  QAbstractButton* alwaysAllow_;
};

// Shows the dialog modally and returns the user's answer.
LinkApproval askLinkApproval(QWidget* parent);

}  // namespace qv
