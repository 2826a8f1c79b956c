#pragma once
// The meeting timer: owns the floating panel's controller and the published
// copy of the countdown; the running timer itself lives on the render side,
// which draws it into the program.
//
// Threads: every call runs on the main thread. Every change runs on the render
// queue, in order, taking its date there; the published copy follows one
// main-thread turn later and announces itself through the engine's `changed`.

#include "engine/CountdownTimer.h"
#include "engine/EngineAccess.h"
#include "engine/TimerPanelController.h"

#include <functional>
#include <memory>

namespace qv {

class MeetingTimer {
 public:
  explicit MeetingTimer(EngineAccess engine);

  MeetingTimer(const MeetingTimer&) = delete;
  MeetingTimer& operator=(const MeetingTimer&) = delete;

  // The floating panel the timer shows in (null: none).
  void setPanel(std::unique_ptr<TimerPanelController> panel);
  TimerPanelController* panel() const { return panel_.get(); }

  // Starts (or restarts) the timer from the settings' `timer` and shows the panel.
  void start();
  // Stops the timer and orders the panel out; mode and length stay.
  void stop();
  void toggle();
  void pauseOrResume();
  void addMinute();
  void removeMinute();
  // The one channel every change above goes through; `change` runs on the
  // render queue.
  void update(std::function<void(CountdownTimer&, double date)> change);

  // Published.
  const CountdownTimer& state() const { return state_; }
  bool isRunning() const { return running_; }
  // Seconds of the wall clock the timer's dates are in. Any thread.
  static double date();

 private:
  EngineAccess engine_;
  CountdownTimer state_;
  bool running_ = false;
  std::unique_ptr<TimerPanelController> panel_;
};

}  // namespace qv
