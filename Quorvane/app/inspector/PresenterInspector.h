#pragma once
// The Presenter tab: "Name card", "Teleprompter" (script, speed, size, mirror and
// the panel's buttons), "Logo" (the watermark) and "Meeting timer" (length as
// hours, minutes and seconds, look, and the buttons that drive the running timer).
// Fields write one commit each; the buttons call the live meeting timer and the
// teleprompter, and their titles follow what those publish, not the press.
//
// Thread: main.

#include "app/inspector/InspectorForm.h"

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class LabeledField;
class MeetingTimer;
class TeleprompterController;
class OverlayFileChooser;
class TimerUnitField;
struct StudioSettings;

// What the tab drives of the live studio besides the document.
struct PresenterParts {
  MeetingTimer& timer;
  // The script panel; null while the window has none.
  std::function<TeleprompterController*()> teleprompter;
};

class PresenterInspector : public InspectorForm {
 public:
  PresenterInspector(StageDocument& document, LiveSide& live, PresenterParts parts,
                     std::shared_ptr<OverlayFileChooser> chooser = {}, QWidget* parent = nullptr);

  QPushButton* showButton() const { return show_; }
  QPushButton* playButton() const { return play_; }
  QPlainTextEdit* scriptEditor() const { return script_; }
  QPushButton* watermarkButton() const { return watermark_; }
  // Hours, minutes, seconds.
  const std::vector<TimerUnitField*>& lengthFields() const { return lengthFields_; }
  // Start/Stop, Pause/Resume, Restart, −1 min, +1 min.
  const std::vector<QPushButton*>& timerButtons() const { return timerButtons_; }
  QComboBox* menu(const QString& title) const;

 protected:
  void showState() override;

 private:
  QWidget* makeNameCardContent();
  QWidget* makeTeleprompterContent();
  QWidget* makeLogoContent();
  QWidget* makeTimerContent();
  QWidget* makeTimerButtons();
  void addMenu(QWidget* content, const QString& title, const QString& help, int maxWidth,
               std::vector<std::pair<QString, int>> entries, std::function<int(const StudioSettings&)> read,
               std::function<void(StudioSettings&, int)> write);

  PresenterParts presenter_;
  std::shared_ptr<OverlayFileChooser> chooser_;
  std::vector<LabeledField*> fields_;
  QPushButton* show_ = nullptr;
  QPushButton* play_ = nullptr;
  QPlainTextEdit* script_ = nullptr;
  QPushButton* watermark_ = nullptr;
  std::vector<TimerUnitField*> lengthFields_;
  std::vector<QPushButton*> timerButtons_;
  std::vector<std::pair<QComboBox*, std::function<int(const StudioSettings&)>>> menus_;
};

}  // namespace qv
