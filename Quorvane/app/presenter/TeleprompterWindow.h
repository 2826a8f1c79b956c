#pragma once
// The teleprompter's floating panel: the script scrolling past the reading
// line, and under it play or pause, back to the top, the speed, the chord that
// plays and pauses, and close. Mirroring flips only the script.
//
// Thread: main; follows the stage document's settings and the teleprompter's changes.

#include "app/presenter/FloatingPanel.h"

#include <functional>
#include <memory>

class QSlider;
class QToolButton;

namespace qv {

class StageDocument;
class Teleprompter;

class TeleprompterWindow : public FloatingPanel {
 public:
  static constexpr int width = 620;
  static constexpr int height = 240;
  static constexpr int barHeight = 36;

  TeleprompterWindow(StageDocument& document, Teleprompter& teleprompter);

  QToolButton* playButton() const { return play_; }
  QToolButton* topButton() const { return top_; }
  QToolButton* closeButton() const { return close_; }
  QSlider* speedSlider() const { return speed_; }
  QWidget* scriptArea() const { return script_; }

 private:
  void refresh();

  StageDocument& document_;
  Teleprompter& teleprompter_;
  QWidget* script_ = nullptr;
  QToolButton* play_ = nullptr;
  QToolButton* top_ = nullptr;
  QToolButton* close_ = nullptr;
  QSlider* speed_ = nullptr;
};

// The studio's teleprompter with its window, made on the first show and gone
// with the teleprompter; `changed` runs (main thread) after each of its changes.
std::unique_ptr<Teleprompter> makeTeleprompter(StageDocument& document, std::function<void()> changed);

}  // namespace qv
