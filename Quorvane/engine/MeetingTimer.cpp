/*
 * Runs the meeting countdown by sending each change as a closure to the timer in the composer's
 * state, then bringing a copy back for main-thread readers. Starting and stopping also set the
 * running flag and the panel at once, ahead of that round trip. Pausing and minute changes show
 * only when the copy returns.
 */
#include "engine/MeetingTimer.h"

#include "engine/EngineRenderSide.h"

#include <QDateTime>

#include <algorithm>

namespace qv {

MeetingTimer::MeetingTimer(EngineAccess engine) : engine_(std::move(engine)) {}

double MeetingTimer::date() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

void MeetingTimer::setPanel(std::unique_ptr<TimerPanelController> panel) { panel_ = std::move(panel); }

void MeetingTimer::update(std::function<void(CountdownTimer&, double date)> change) {
  engine_.onRender([this, change = std::move(change)](EngineRenderSide& render) {
    CountdownTimer& timer = render.composer.state().rTimer;
    change(timer, date());
    engine_.onMain([this, copy = timer] {
      state_ = copy;
      running_ = copy.isRunning();
      engine_.changed();
    });
  });
}

void MeetingTimer::start() {
  // Copied here on the main thread, so the closure never reads the settings from the render queue.
  const TimerSettings timer = engine_.settings().timer;
  running_ = true;
  engine_.changed();
  if (panel_) panel_->show();
  update([timer](CountdownTimer& t, double date) {
    t.mode = timer.mode;
    t.total = double(std::max(timer.durationSeconds, 0));
    t.banked = 0;
    t.startedAt = date;
    t.pausedAt.reset();
  });
}

void MeetingTimer::stop() {
  running_ = false;
  engine_.changed();
  if (panel_) panel_->hide();
  update([](CountdownTimer& t, double) {
    t.startedAt.reset();
    t.pausedAt.reset();
    t.banked = 0;
  });
}

void MeetingTimer::toggle() {
  if (running_)
    stop();
  else
    start();
}

void MeetingTimer::pauseOrResume() {
  // Asks the live timer rather than the published copy, which may lag, so two quick presses pause
  // and then resume.
  update([](CountdownTimer& t, double date) {
    if (t.isPaused())
      t.resume(date);
    else
      t.pause(date);
  });
}

void MeetingTimer::addMinute() {
  update([](CountdownTimer& t, double) { t.adjust(60); });
}

void MeetingTimer::removeMinute() {
  update([](CountdownTimer& t, double) { t.adjust(-60); });
}

}  // namespace qv
