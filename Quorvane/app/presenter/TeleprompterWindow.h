#pragma once
// The teleprompter's floating panel: the script scrolling past the reading
// line, and under it play or pause, back to the top, the speed, the chord that
// plays and pauses, and close. Mirroring flips only the script.
//
// Thread: main; follows the engine's settings and the teleprompter's changes.

#include "app/presenter/FloatingPanel.h"

#include <memory>

class QSlider;
class QToolButton;

namespace qv {

class StudioEngine;
class Teleprompter;

class TeleprompterWindow : public FloatingPanel {
 public:
  static constexpr int width = 620;
  static constexpr int height = 240;
  static constexpr int barHeight = 36;

  TeleprompterWindow(StudioEngine& engine, Teleprompter& teleprompter);

  QToolButton* playButton() const { return play_; }
  QToolButton* topButton() const { return top_; }
  QToolButton* closeButton() const { return close_; }
  QSlider* speedSlider() const { return speed_; }
  QWidget* scriptArea() const { return script_; }

 private:
  void refresh();

  StudioEngine& engine_;
  Teleprompter& teleprompter_;
  QWidget* script_ = nullptr;
  QToolButton* play_ = nullptr;
  QToolButton* top_ = nullptr;
  QToolButton* close_ = nullptr;
  QSlider* speed_ = nullptr;
};

// The engine's teleprompter with its window, made on the first show and gone
// with the teleprompter; its changes reach the engine's `changed`.
std::unique_ptr<Teleprompter> makeTeleprompter(StudioEngine& engine);

}  // namespace qv
