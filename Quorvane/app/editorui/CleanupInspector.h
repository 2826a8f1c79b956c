#pragma once
// The editor inspector's clean-up tab: remove or restore silences and filler
// words, the cleaned-up voice switch, and the export loudness of the microphone
// and the system audio. Shows the model as it is on every change it publishes.
//
// Thread: main.

#include <QWidget>

class QPushButton;

namespace qv {

class EditorModel;
class SwitchRow;

class CleanupInspector : public QWidget {
 public:
  explicit CleanupInspector(EditorModel& model, QWidget* parent = nullptr);

  QPushButton* silenceButton() const { return silence_; }
  QPushButton* fillerButton() const { return filler_; }
  SwitchRow* cleanVoiceSwitch() const { return cleanVoice_; }
  // Removes the filler cuts (one edit); nothing without a document.
  void restoreFillers();

 private:
  void refresh();
  bool hasCut(int reason) const;

  EditorModel& model_;
  QPushButton* silence_;
  QPushButton* filler_;
  SwitchRow* cleanVoice_;
};

}  // namespace qv
