#pragma once
// The small menu of where the meeting timer sits on the stage ("Top left" …
// "Bottom right", in that order); choosing one writes it at once.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "model/TimerSettings.h"

#include <QComboBox>

namespace qv {

class TimerPositionPicker : public QComboBox {
 public:
  static constexpr int maxWidth = 140;

  TimerPositionPicker(Binding<TimerPosition> position, QWidget* parent = nullptr);
  // Shows the bound position again.
  void refresh();

 private:
  Binding<TimerPosition> position_;
};

}  // namespace qv
