#pragma once
// The stage-shape menu: a button naming the current shape ("16:9", "9:16", "1:1",
// "4:3", "3:4", or the custom ratio) whose menu offers the six shapes. Choosing
// Custom opens the custom-size editor beside it, where the two ratio terms are
// typed; the editor closes with Done. Everything goes through the bindings.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "model/StageLayout.h"

#include <QWidget>

class QDoubleSpinBox;
class QPushButton;

namespace qv {

// The shape's short label ("16:9", …, "Custom").
QString aspectLabel(StageAspect aspect);

class AspectPicker : public QWidget {
 public:
  static constexpr double minimumTerm = 0.01;
  static constexpr double maximumTerm = 10000;

  AspectPicker(Binding<StageAspect> aspect, Binding<double> customWidth, Binding<double> customHeight, double height,
               QWidget* parent = nullptr);

  // What the button shows for the bound values.
  QString currentLabel() const;
  bool isEditingCustom() const { return editingCustom_; }
  QPushButton* button() const { return button_; }
  // Chooses `aspect` as the menu does.
  void choose(StageAspect aspect);
  // Re-reads the bindings (after the caller's value changed elsewhere).
  void refresh();

 private:
  void setEditingCustom(bool editing);

  Binding<StageAspect> aspect_;
  Binding<double> customWidth_;
  Binding<double> customHeight_;
  bool editingCustom_ = false;
  QPushButton* button_;
  QWidget* editor_;
  QDoubleSpinBox* widthBox_;
  QDoubleSpinBox* heightBox_;
};

}  // namespace qv
