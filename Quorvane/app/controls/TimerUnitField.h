#pragma once
// A whole number with its unit and a stepper: the field reads what is typed in the
// user's locale and writes it clamped into the range (75 typed into 1–60 stores 60,
// which a spin box would refuse to let be typed at all); text that is no number
// writes nothing. The stepper moves by one and stops at the bounds.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "inspector/ValueTexts.h"

#include <QWidget>

#include <cstdint>

class QLineEdit;
class QToolButton;

namespace qv {

class TimerUnitField : public QWidget {
 public:
  TimerUnitField(Binding<int64_t> value, WholeRange range, const QString& unit, QWidget* parent = nullptr);
  // The field loses the focus as the window's widgets go: by then it stores nothing.
  ~TimerUnitField() override;

  QLineEdit* field() const { return field_; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  void refresh();

 private:
  void step(int64_t by);

  Binding<int64_t> value_;
  WholeRange range_;
  QLineEdit* field_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace qv
