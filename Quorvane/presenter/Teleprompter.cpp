/*
 * Keeps the teleprompter's visibility and scroll offset and drives the scrolling from a timer. The
 * window is built through makePanel_ on the first show and reused afterwards. Playback shows the
 * panel before it scrolls, and hiding stops the scrolling but keeps the offset, so the script goes
 * on from the same place.
 */
#include "presenter/Teleprompter.h"

#include "model/StudioSettings.h"

#include <chrono>

namespace qv {

Teleprompter::Teleprompter(std::function<const StudioSettings*()> settings, std::function<Panel()> makePanel,
                           std::function<double()> clock)
    : settings_(std::move(settings)), makePanel_(std::move(makePanel)), clock_(std::move(clock)) {
  timer_.setTimerType(Qt::PreciseTimer);
  // The division gives 16 whole milliseconds; the speed doesn't depend on it, since tick()
  // measures the time that really passed.
  timer_.setInterval(1000 / 60);
  connect(&timer_, &QTimer::timeout, this, &Teleprompter::tick);
}

double Teleprompter::monotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Teleprompter::show() {
  if (!settings_()) return;
  if (!hasPanel()) panel_ = makePanel_();
  panel_.orderFront();
  visible_ = true;
  emit changed();
}

void Teleprompter::hide() {
  stopScrolling();
  if (hasPanel()) panel_.orderOut();
  visible_ = false;
  emit changed();
}

void Teleprompter::toggleVisibility() {
  if (visible_) hide();
  else show();
}

void Teleprompter::togglePlayback() {
  if (!visible_) show();
  if (!visible_) return;  // no engine: nothing to scroll
  if (scrolling_) stopScrolling();
  else startScrolling();
}

void Teleprompter::startScrolling() {
  scrolling_ = true;
  // Starting from now keeps the time spent paused out of the first step; otherwise the script
  // would jump.
  lastTick_ = clock_();
  timer_.start();
  emit changed();
}

void Teleprompter::stopScrolling() {
  // Remembered before the reset, so stopping an idle teleprompter emits nothing.
  const bool was = scrolling_ || timer_.isActive();
  scrolling_ = false;
  timer_.stop();
  if (was) emit changed();
}

void Teleprompter::backToTop() {
  offset_ = 0;
  emit scrolled();
}

void Teleprompter::tick() {
  const StudioSettings* settings = settings_();
  if (!settings || !scrolling_) return;
  const double now = clock_();
  // At speed 50, a tick 0.02 seconds after the last moves the script up by 1; a late tick makes up
  // for the lost time with a longer step.
  offset_ += (now - lastTick_) * settings->teleprompterSpeed;
  lastTick_ = now;
  emit scrolled();
}

}  // namespace qv
