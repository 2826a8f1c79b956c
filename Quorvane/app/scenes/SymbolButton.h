#pragma once
// A borderless button drawn as a small line symbol: a plus for adding, or a stack
// of three layers for a menu of saved sets. A button with a menu opens it below
// itself when clicked.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QAbstractButton>

class QMenu;

namespace qv {

class SymbolButton : public QAbstractButton {
 public:
  enum class Symbol { plus, stack };

  // `help` and `label` are keys: the hover help and the accessibility label.
  SymbolButton(Symbol symbol, DynamicColor ink, const QString& help, const QString& label,
               QWidget* parent = nullptr);

  // Opened under the button on click; the button does not own it.
  void setMenu(QMenu* menu);
  QMenu* menu() const { return menu_; }

  QSize sizeHint() const override { return {22, 22}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Symbol symbol_;
  DynamicColor ink_;
  QMenu* menu_ = nullptr;
};

}  // namespace qv
