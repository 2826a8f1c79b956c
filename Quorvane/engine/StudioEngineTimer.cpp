// The meeting timer: the render side keeps the running timer and draws it into
// the program; the main thread publishes a copy for the panel and the views.

#include "engine/StudioEngine.h"

#include "engine/EngineRenderSide.h"
#include "platform/SerialQueue.h"

#include <QDateTime>

#include <algorithm>

namespace qv {

double StudioEngine::timerDate() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

void StudioEngine::setTimerPanel(std::unique_ptr<TimerPanelController> panel) { timerPanel_ = std::move(panel); }

void StudioEngine::updateTimer(std::function<void(CountdownTimer&, double date)> change) {
  renderQueue_->async([this, change = std::move(change)] {
    CountdownTimer& timer = render_->composer.state().rTimer;
    change(timer, timerDate());
    onMain([this, copy = timer] {
      timerState_ = copy;
      timerRunning_ = copy.isRunning();
      emit changed();
    });
  });
}

void StudioEngine::startTimer() {
  const TimerSettings timer = settings_.timer;
  timerRunning_ = true;
  emit changed();
  if (timerPanel_) timerPanel_->show();
  updateTimer([timer](CountdownTimer& t, double date) {
    t.mode = timer.mode;
    t.total = double(std::max(timer.durationSeconds, 0));
    t.banked = 0;
    t.startedAt = date;
    t.pausedAt.reset();
  });
}

void StudioEngine::stopTimer() {
  timerRunning_ = false;
  emit changed();
  if (timerPanel_) timerPanel_->hide();
  updateTimer([](CountdownTimer& t, double) {
    t.startedAt.reset();
    t.pausedAt.reset();
    t.banked = 0;
  });
}

void StudioEngine::toggleTimer() {
  if (timerRunning_)
    stopTimer();
  else
    startTimer();
}

void StudioEngine::pauseOrResumeTimer() {
  updateTimer([](CountdownTimer& t, double date) {
    if (t.isPaused())
      t.resume(date);
    else
      t.pause(date);
  });
}

void StudioEngine::addTimerMinute() {
  updateTimer([](CountdownTimer& t, double) { t.adjust(60); });
}

void StudioEngine::removeTimerMinute() {
  updateTimer([](CountdownTimer& t, double) { t.adjust(-60); });
}

}  // namespace qv
