#pragma once
// The sheet that edits one of the user's gradients on a working copy: name, style,
// two to four colours, angle, with a preview drawn at twice its size on every
// change. "Save and Use" (Return) hands the copy back once; "Cancel" and Esc drop it.
//
// Thread: main.

#include "inspector/GradientEditing.h"
#include "model/CustomGradient.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace qv {

class ColorWell;
class SliderRow;

class GradientEditor : public QDialog {
 public:
  static constexpr int sheetWidth = 420;
  static constexpr int previewHeight = 170;

  GradientEditor(CustomGradient gradient, std::function<void(const CustomGradient&)> onSave,
                 RandomSource random = systemRandom(), QWidget* parent = nullptr);

  const CustomGradient& gradient() const { return gradient_; }
  // The picture the preview shows now (twice its size in points), null when none.
  const QImage& previewImage() const { return preview_; }
  int previewRedraws() const { return redraws_; }
  QLineEdit* nameField() const { return name_; }
  QPushButton* button(const QString& help) const;
  QPushButton* saveButton() const { return save_; }
  QPushButton* cancelButton() const { return cancel_; }
  SliderRow* angleRow() const { return angle_; }
  const std::vector<ColorWell*>& wells() const { return wells_; }
  // Sets the working copy as the controls do.
  void change(const std::function<void(CustomGradient&)>& edit);

 private:
  void rebuildWells();
  void showCopy();

  CustomGradient gradient_;
  std::function<void(const CustomGradient&)> onSave_;
  RandomSource random_;
  QImage preview_;
  int redraws_ = 0;
  QWidget* previewView_;
  QLineEdit* name_;
  QWidget* wellRow_;
  std::vector<ColorWell*> wells_;
  std::vector<QPushButton*> tools_;
  SliderRow* angle_;
  QPushButton* cancel_;
  QPushButton* save_;
};

}  // namespace qv
