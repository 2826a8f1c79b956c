#pragma once
// The teleprompter's state and scrolling, without its window: shown or hidden,
// scrolling or paused, and how far the script has moved up. While scrolling, a
// 60 Hz timer moves the script by the time passed times the speed of the
// current settings; it neither wraps nor stops at the end.
//
// Threads: main thread only; the timer runs on the main thread's loop and
// its signals are emitted there.

#include "engine/TeleprompterController.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace qv {

struct StudioSettings;

class Teleprompter : public QObject, public TeleprompterController {
  Q_OBJECT
 public:
  // What the window gives: put itself in front (creating itself when needed)
  // and take itself away.
  struct Panel {
    std::function<void()> orderFront;
    std::function<void()> orderOut;
  };

  // `settings` gives the engine's settings, null once the engine is gone (then
  // nothing shows and nothing scrolls). `makePanel` builds the window on the
  // first show. `clock` gives monotonic seconds.
  Teleprompter(std::function<const StudioSettings*()> settings, std::function<Panel()> makePanel,
               std::function<double()> clock = monotonicSeconds);

  void show() override;
  void hide() override;
  void toggleVisibility() override;
  void togglePlayback() override;
  bool isVisible() const override { return visible_; }
  bool isScrolling() const override { return scrolling_; }

  void startScrolling();
  void stopScrolling();
  // Back to the start of the script; scrolling goes on if it was.
  void backToTop();
  // One step of the scrolling: what the timer does 60 times a second.
  void tick();

  double offset() const { return offset_; }
  bool hasPanel() const { return panel_.orderFront != nullptr; }
  bool isTicking() const { return timer_.isActive(); }

  static double monotonicSeconds();

 signals:
  // Shown, hidden, started or paused.
  void changed();
  // The script moved (each tick, back to the top).
  void scrolled();

 private:
  std::function<const StudioSettings*()> settings_;
  std::function<Panel()> makePanel_;
  std::function<double()> clock_;
  Panel panel_;
  QTimer timer_;
  bool visible_ = false;
  bool scrolling_ = false;
  double offset_ = 0;
  double lastTick_ = 0;
};

}  // namespace qv
