#pragma once
// A swatch of a stored 0xRRGGBB colour, shown opaque; clicking it opens the colour
// dialog (no opacity) on that colour, and every colour the dialog reports is written
// at once, converted as the form asks: components rounded, or cut toward zero.
//
// Thread: main.

#include "app/controls/Binding.h"

#include <QAbstractButton>
#include <QPointer>

#include <cstdint>

class QColorDialog;

namespace qv {

class ColorWell : public QAbstractButton {
 public:
  enum class Conversion { rounded, truncated };

  ColorWell(Binding<uint32_t> hex, Conversion conversion, QWidget* parent = nullptr);

  Conversion conversion() const { return conversion_; }
  // The open dialog, or null.
  QColorDialog* dialog() const;
  QSize sizeHint() const override { return {38, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void openDialog();

  Binding<uint32_t> hex_;
  Conversion conversion_;
  QPointer<QColorDialog> dialog_;
};

}  // namespace qv
