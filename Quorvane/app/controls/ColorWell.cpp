/*
 * Paints the bound colour and edits it through one colour dialog at a time. Each colour change in
 * the dialog is written through the binding, and the swatch then repaints by reading the binding
 * again.
 */
#include "app/controls/ColorWell.h"

#include "app/controls/Palette.h"
#include "platform/Color.h"

#include <QColorDialog>
#include <QPainter>

namespace qv {

ColorWell::ColorWell(Binding<uint32_t> hex, Conversion conversion, QWidget* parent)
    : QAbstractButton(parent), hex_(std::move(hex)), conversion_(conversion) {
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
  connect(this, &QAbstractButton::clicked, this, &ColorWell::openDialog);
}

QColorDialog* ColorWell::dialog() const { return dialog_; }

void ColorWell::openDialog() {
  // The guarded pointer turns null once the closed dialog has deleted itself, so a click raises a
  // dialog that is still there and otherwise creates a fresh one.
  if (dialog_) {
    dialog_->raise();
    return;
  }
  dialog_ = new QColorDialog(colorFromHex(hex_.get()), this);
  dialog_->setAttribute(Qt::WA_DeleteOnClose);
  dialog_->setOption(QColorDialog::ShowAlphaChannel, false);
  connect(dialog_, &QColorDialog::currentColorChanged, this, [this](const QColor& colour) {
    hex_.set(conversion_ == Conversion::rounded ? hexValue(colour) : truncatedHexValue(colour));
    update();
  });
  dialog_->show();
}

void ColorWell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a point inwards puts the middle of the 1-point line on pixel centres and keeps its whole
  // width inside the widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(Palette::line.resolve(*this), 1));
  painter.setBrush(Palette::elevated.resolve(*this));
  painter.drawRoundedRect(box, 5, 5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colorFromHex(hex_.get()));
  painter.drawRoundedRect(box.adjusted(3, 3, -3, -3), 3, 3);
}

}  // namespace qv
