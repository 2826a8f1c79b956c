#pragma once
// What the meeting-timer panel shows at a date: the time (or "--:--" before the
// first start), its colour (red in overtime, else the settings' colour), how
// dim it is (while paused) and the first button's title and help; and the
// names of the timer's places on the stage, as the inspector lists them.
//
// Thread: any (plain values).

#include "engine/CountdownTimer.h"
#include "model/TimerSettings.h"

#include <QColor>
#include <QString>

namespace qv {

struct TimerFace {
  static constexpr uint32_t overtimeHex = 0xFF453A;
  static constexpr double pausedOpacity = 0.55;

  QString text;
  QColor colour;
  double opacity = 1;
  QString pauseTitle;
  QString pauseHelp;

  static TimerFace at(const CountdownTimer& timer, const TimerSettings& settings, double date);
};

QString timerPositionName(TimerPosition position);

}  // namespace qv
