#pragma once
// A titled slider bound to a number the caller owns: a 76-point title, a continuous
// mini slider over a closed range taking the rest of the row, and the formatted value
// in a 40-point column. Dragging writes the binding continuously.
//
// Thread: main; the binding is read in paint and written from input events.

#include "app/controls/AccessibleControl.h"
#include "app/controls/Binding.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace qv {

struct ClosedRange {
  double lower = 0;
  double upper = 1;
};

class SliderRow : public QWidget, public AccessibleControl {
 public:
  // The value as shown, in the interface language (a word such as "Never" comes translated).
  using Format = std::function<QString(double)>;

  SliderRow(QString title, Binding<double> value, ClosedRange range, Format format,
            std::optional<QString> help = std::nullopt, QWidget* parent = nullptr);

  QRectF titleRect() const;
  QRectF sliderRect() const;
  QRectF valueRect() const;
  // Where a press puts `value` (beyond the track for a value outside the range).
  QPointF pointFor(double value) const;
  QPointF knobCentre() const { return pointFor(currentValue()); }
  // The title's font size after shrinking to fit its column (down to 80 %).
  double titlePoints() const;

  // Announced as the slider's value: the caller's format of the current value.
  QString accessibleValueText() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::Slider; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double currentValue() const;  // the bound value, clamped into the range
  double fraction() const;
  void setFromX(double x);

  QString title_;
  Binding<double> value_;
  ClosedRange range_;
  Format format_;
  bool dragging_ = false;
};

}  // namespace qv
