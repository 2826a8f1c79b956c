/*
 * Builds a snapshot of the timer panel from the timer, its settings and one date, and names the
 * timer's positions. Nothing is kept between calls, so a running display needs a new face for each
 * date.
 */
#include "presenter/TimerFace.h"

#include "platform/Localization.h"

namespace qv {

namespace {
// Takes red, green and blue from the low 24 bits: 0xFF453A gives 255, 69 and 58. Higher bits are
// ignored.
QColor opaque(uint32_t hex) { return QColor(int(hex >> 16 & 0xFF), int(hex >> 8 & 0xFF), int(hex & 0xFF)); }
}  // namespace

TimerFace TimerFace::at(const CountdownTimer& timer, const TimerSettings& settings, double date) {
  TimerFace face;
  const std::optional<int64_t> seconds = timer.displaySeconds(date);
  face.text = seconds ? timerText(*seconds, settings.format, timer.mode == TimerMode::countdown)
                      : QStringLiteral("--:--");
  // Overtime begins below zero, so exactly 0 still has the settings' colour, as does a timer
  // without a time to show.
  face.colour = opaque(seconds && *seconds < 0 ? overtimeHex : settings.colorHex);
  const bool paused = timer.isPaused();
  face.opacity = paused ? pausedOpacity : 1;
  face.pauseTitle = localized(paused ? QStringLiteral("Resume") : QStringLiteral("Pause"));
  face.pauseHelp = localized(paused ? QStringLiteral("Continue the timer") : QStringLiteral("Pause the timer"));
  return face;
}

QString timerPositionName(TimerPosition position) {
  switch (position) {
    case TimerPosition::topLeft: return localized(QStringLiteral("Top left"));
    case TimerPosition::topCenter: return localized(QStringLiteral("Top center"));
    case TimerPosition::topRight: return localized(QStringLiteral("Top right"));
    case TimerPosition::bottomLeft: return localized(QStringLiteral("Bottom left"));
    case TimerPosition::bottomCenter: return localized(QStringLiteral("Bottom center"));
    case TimerPosition::bottomRight: return localized(QStringLiteral("Bottom right"));
  }
  // Reached only by a value outside the enum, which gets an empty name.
  return {};
}

}  // namespace qv
