#pragma once
// A small menu of the six click styles (Ripple, Pulse, Halo, Ring, Touch, None)
// bound to the caller's style; choosing one writes it at once. Its title is shown
// as given, for assistive technology; forms that put it in a row show the row's.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "model/SettingEnums.h"

#include <QComboBox>

namespace qv {

class ClickStylePicker : public QComboBox {
 public:
  ClickStylePicker(const QString& title, Binding<ClickStyle> selection, QWidget* parent = nullptr);
  // Shows the bound style again.
  void refresh();

 private:
  Binding<ClickStyle> selection_;
};

}  // namespace qv
