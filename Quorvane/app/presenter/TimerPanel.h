#pragma once
// The presenter's floating timer panel: the meeting timer's time in large
// digits (red in overtime, dimmed while paused) with pause or resume, a minute
// less or more, and stop. It floats above other windows without taking the
// focus, and keeps its place across launches ("TimerPanel" in the user
// defaults) while that place still meets a screen; otherwise it opens near the
// top-right corner of the main window's screen. The audience never sees it
// unless the timer's visibility says so (then the program draws its own copy).
//
// Thread: main.

#include "engine/TimerPanelController.h"

#include <QPointer>

class QWidget;
class QLabel;
class QPushButton;
class QTimer;

namespace qv {

class FloatingPanel;
class MeetingTimer;
class StageDocument;
class StudioStatus;

class TimerPanel : public TimerPanelController {
 public:
  static constexpr int width = 260;
  static constexpr int height = 104;
  static constexpr int digitsSize = 44;
  static inline const char* frameKey = "TimerPanel";

  // `status`: where the timer announces its changes.
  TimerPanel(MeetingTimer& timer, const StageDocument& document, const StudioStatus& status);
  ~TimerPanel() override;

  void show() override;
  void hide() override;

  // The panel's window; null until the first show.
  QWidget* window() const;
  // The time as the panel shows it now, and its label.
  QString shownText() const;
  QLabel* timeLabel() const { return time_; }

 private:
  void build();
  void place();
  void refresh();
  void saveFrame();

  MeetingTimer& timer_;
  const StageDocument& document_;
  const StudioStatus& status_;
  QPointer<FloatingPanel> window_;
  QLabel* time_ = nullptr;
  QPushButton* pause_ = nullptr;
  QTimer* tick_ = nullptr;
};

}  // namespace qv
