#pragma once
// The presenter's floating timer panel: the meeting timer's time, large, with
// pause or resume, a minute less or more, and stop. It stays above other
// windows and keeps its place across launches ("TimerPanel" in the user
// defaults). The audience never sees it unless the timer's visibility says so
// (then the program draws its own copy).
//
// Thread: main.

#include "engine/TimerPanelController.h"

#include <QPointer>

class QWidget;
class QLabel;
class QPushButton;
class QTimer;

namespace qv {

class StudioEngine;

class TimerPanel : public TimerPanelController {
 public:
  static constexpr int width = 260;
  static constexpr int height = 104;
  static inline const char* frameKey = "TimerPanel";

  explicit TimerPanel(StudioEngine& engine);
  ~TimerPanel() override;

  void show() override;
  void hide() override;

  // The panel's window; null until the first show.
  QWidget* window() const { return window_; }
  // The time as the panel shows it now.
  QString shownText() const;

 private:
  void build();
  void refresh();
  void saveFrame();

  StudioEngine& engine_;
  QPointer<QWidget> window_;
  QLabel* time_ = nullptr;
  QPushButton* pause_ = nullptr;
  QTimer* tick_ = nullptr;
};

}  // namespace qv
