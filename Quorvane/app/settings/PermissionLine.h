#pragma once
// One permission on the Permissions page: a green check or an amber mark, the
// name and what it is for, and "Allowed" or "Allow…". There is no privacy pane
// to open on this desktop, so "Allow…" shows under the line what to change.
//
// Thread: main.

#include "app/settings/PermissionGuidance.h"

#include "app/controls/ToneLabel.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace qv {


class PermissionLine : public QWidget {
 public:
  PermissionLine(PermissionKind kind, QWidget* parent = nullptr);

  void setGranted(bool granted);
  bool granted() const { return granted_; }
  QString title() const;
  QPushButton* allowButton() const { return allow_; }
  QLabel* allowedLabel() const { return allowed_; }
  // The advice shown after "Allow…"; empty while hidden.
  QString guidance() const;

 private:
  // In the appearance shown now: drawn again at each switch.
  void showSymbol(Appearance appearance);

  PermissionKind kind_;
  bool granted_ = false;
  QLabel* symbol_;
  QPushButton* allow_;
  ToneLabel* allowed_;
  ToneLabel* guidance_;
};

}  // namespace qv
