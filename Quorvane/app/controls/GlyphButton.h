#pragma once
// A borderless button drawn as one named symbol in a palette tone, centred in
// its box: the eye of an overlay row, the editor's close cross, the trash can.
// The symbol and tone may change as the bound state changes.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QAbstractButton>

namespace qv {

class GlyphButton : public QAbstractButton {
 public:
  // `side`: the symbol's size in points; `box`: the button's fixed size.
  GlyphButton(QString symbol, DynamicColor tone, int side, QSize box, QWidget* parent = nullptr);

  void setSymbol(const QString& symbol, DynamicColor tone);
  const QString& symbol() const { return symbol_; }

  QSize sizeHint() const override { return box_; }
  QSize minimumSizeHint() const override { return box_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString symbol_;
  DynamicColor tone_;
  int side_;
  QSize box_;
};

}  // namespace qv
