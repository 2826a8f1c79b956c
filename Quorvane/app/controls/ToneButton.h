#pragma once
// A push button in colours of the palette, set again when the appearance
// changes: `ink` for its text (and its symbol, when it has one) and, unless it
// is flat, `fill` for its face, painted in that very colour (the style would
// lighten and fade it). Filled with the accent it is a view's prominent button.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QPushButton>

namespace qv {

class ToneButton : public QPushButton {
 public:
  ToneButton(const QString& title, DynamicColor ink, DynamicColor fill, QWidget* parent, QString symbol = {});

  void setTones(DynamicColor ink, DynamicColor fill);
  // The symbol beside the title, in the title's ink.
  void setSymbol(const QString& symbol);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void tint();

  DynamicColor ink_, fill_;
  QString symbol_;
};

}  // namespace qv
