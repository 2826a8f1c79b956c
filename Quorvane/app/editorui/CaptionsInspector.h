#pragma once
// The editor inspector's captions tab: the language the take is spoken in,
// making the captions by transcription on this computer, showing them in the
// preview, and how many lines there are; the caption style below.
//
// Thread: main.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class EditorModel;
class CaptionStyleSection;
class SwitchRow;

class CaptionsInspector : public QWidget {
 public:
  explicit CaptionsInspector(EditorModel& model, QWidget* parent = nullptr);

  QComboBox* languagePicker() const { return language_; }
  QPushButton* generateButton() const { return generate_; }
  QLabel* countLabel() const { return count_; }
  SwitchRow* showSwitch() const { return show_; }
  CaptionStyleSection* styleSection() const { return style_; }

 private:
  void refresh();

  EditorModel& model_;
  QComboBox* language_;
  QPushButton* generate_;
  SwitchRow* show_;
  QLabel* count_;
  CaptionStyleSection* style_;
};

}  // namespace qv
