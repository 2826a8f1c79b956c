#pragma once
// A titled switch bound to a Boolean the caller owns: the title on the leading side,
// a small accent-tinted switch on the trailing side. A click anywhere on the row (or
// Space with focus) flips the bound value.
//
// Thread: main; the binding is read in paint and written from input events.

#include "app/controls/AccessibleControl.h"
#include "app/controls/Binding.h"

#include <QWidget>

#include <optional>

namespace qv {

class SwitchRow : public QWidget, public AccessibleControl {
 public:
  SwitchRow(QString title, Binding<bool> isOn, std::optional<QString> help = std::nullopt,
            QWidget* parent = nullptr);

  // Where the switch itself is drawn, in widget coordinates.
  QRectF switchRect() const;

  std::optional<bool> accessibleChecked() const override { return isOn_.get(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void flip();

  QString title_;
  Binding<bool> isOn_;
};

}  // namespace qv
