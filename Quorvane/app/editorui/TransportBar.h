#pragma once
// The row under the editor's stage: play and pause, the edited time over the
// kept length, the model's busy text, undo and redo, playing the recorded take
// into a call, posting the last export and opening the export sheet. While a
// transcription or voice clean-up runs: how far it is in percent and a Cancel
// beside the busy text. While an export runs: its bar, its percent and a
// Cancel; once done, the movie's name and Show in Folder. Its keys
// (Space, Ctrl+Z, Ctrl+Shift+Z) act only while their button is enabled and the
// bar is on screen; Space leaves a focused text field alone. A playhead tick
// touches only the time text.
//
// Thread: main.

#include "takes/EditDocument.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QShortcut;

namespace qv {

class BusySpinner;
class CallPlayback;
class ElidedLabel;
class EditorModel;
class StudioStatus;
class TakeControl;

// The two runs of the time text: the edited time at `playhead` and " / " with
// the edited length (whole seconds).
struct TransportTime {
  QString current;
  QString total;
};
TransportTime transportTime(const EditDocument& doc, double playhead);

class TransportBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int spacing = 14;
  static constexpr int playSide = 44;
  static constexpr int progressWidth = 120;

  // What the bar reads and drives of the studio; each outlives the bar.
  struct Parts {
    const StudioStatus& status;
    CallPlayback& callPlayback;
    TakeControl& takes;
  };

  TransportBar(Parts parts, EditorModel& model, std::function<void()> showExport, QWidget* parent = nullptr);

  QPushButton* playButton() const { return play_; }
  QPushButton* undoButton() const { return undo_; }
  QPushButton* redoButton() const { return redo_; }
  QPushButton* callButton() const { return call_; }
  QPushButton* postButton() const { return post_; }
  QPushButton* exportButton() const { return export_; }
  QProgressBar* progressBar() const { return progress_; }
  QLabel* percentLabel() const { return exportWork_.percent; }
  QPushButton* cancelExportButton() const { return exportWork_.cancel; }
  QLabel* speechPercentLabel() const { return speechWork_.percent; }
  QPushButton* cancelSpeechButton() const { return speechWork_.cancel; }
  ElidedLabel* exportedLabel() const { return exported_; }
  QPushButton* showInFolderButton() const { return showInFolder_; }
  ElidedLabel* busyLabel() const { return busy_; }
  // The time text as drawn: the current run, then the muted total.
  TransportTime timeText() const { return time_; }
  // How often the time text was set since the bar was made.
  int timeUpdates() const { return timeUpdates_; }

 private:
  // `recolour`: set the text again even when the time is the same.
  void refreshTime(bool recolour = false);
  void refreshControls();
  void refreshExport();

  // A running job's percent and its Cancel: the export's and the speech tools' look alike.
  struct WorkControls {
    QLabel* percent;
    QPushButton* cancel;
    // Shown while `fraction` is set; Cancel enabled while `cancellable`.
    void show(const std::optional<double>& fraction, bool cancellable) const;
  };
  WorkControls workControls(const QString& name, const QString& help);
  void playIntoCall();
  void post();

  Parts parts_;
  EditorModel& model_;
  std::function<void()> showExport_;
  QPushButton* play_;
  QLabel* timeLabel_;
  BusySpinner* spinner_;
  ElidedLabel* busy_;
  QPushButton* undo_;
  QPushButton* redo_;
  QPushButton* call_;
  WorkControls speechWork_;
  QProgressBar* progress_;
  WorkControls exportWork_;
  ElidedLabel* exported_;
  QPushButton* showInFolder_;
  QPushButton* post_;
  QPushButton* export_;
  QShortcut* spaceKey_;
  QShortcut* undoKey_;
  QShortcut* redoKey_;
  TransportTime time_;
  int timeUpdates_ = 0;
};

}  // namespace qv
