#pragma once
// The custom stage shape's editor: the two parts of the ratio typed in or taken
// from five presets. The fields are filled from the bound parts when it is shown
// and keep what was typed after "Set" (or Return); only "Set" and the presets
// write, the width before the height.
//
// Thread: main.

#include "app/controls/Binding.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace qv {

class CustomAspectEditor : public QWidget {
 public:
  static constexpr int editorWidth = 280;

  CustomAspectEditor(Binding<double> width, Binding<double> height, QWidget* parent = nullptr);

  QLineEdit* widthField() const { return widthField_; }
  QLineEdit* heightField() const { return heightField_; }
  QPushButton* setButton() const { return set_; }
  const std::vector<QPushButton*>& presetButtons() const { return presets_; }

  void fillFields();
  void apply();
  void applyPreset(double width, double height);

 private:
  Binding<double> width_;
  Binding<double> height_;
  QLineEdit* widthField_;
  QLineEdit* heightField_;
  QPushButton* set_;
  std::vector<QPushButton*> presets_;
};

}  // namespace qv
