/*
 * Works out the timer's reading from dates the caller passes in, so nothing here ticks. Time
 * counted in earlier stretches sits in `banked`, and the current stretch runs from `startedAt`;
 * pausing moves the second into the first. The seconds to show are rounded from that sum and then
 * turned into text.
 */
#include "engine/CountdownTimer.h"

#include "platform/Localization.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {

// Whole seconds of a double, saturated so an absurd date can't overflow.
int64_t saturatedSeconds(double v) {
  constexpr double limit = 9.0e15;  // well inside int64 and exact in a double
  // Clamping lets NaN through, and casting NaN to an integer is undefined.
  if (std::isnan(v)) return 0;
  return static_cast<int64_t>(std::clamp(v, -limit, limit));
}

QString twoDigits(int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

double CountdownTimer::elapsed(double date) const {
  if (!startedAt) return 0;
  // `pause` has already banked the last stretch; adding it again would count it twice.
  if (pausedAt) return banked;
  return banked + std::max(0.0, date - *startedAt);
}

std::optional<int64_t> CountdownTimer::displaySeconds(double date) const {
  if (!startedAt) return std::nullopt;
  const double e = elapsed(date);
  if (mode == TimerMode::countUp) return saturatedSeconds(std::max(0.0, std::floor(e)));
  // Rounding up keeps the full length on show for the first second: with a total of 300, 0.4 s in
  // gives 300 and 1 s in gives 299.
  return saturatedSeconds(std::ceil(total - e));
}

void CountdownTimer::pause(double date) {
  if (!startedAt || pausedAt) return;
  banked += std::max(0.0, date - *startedAt);
  pausedAt = date;
  startedAt = date;
}

void CountdownTimer::resume(double date) {
  if (!startedAt || !pausedAt) return;
  pausedAt.reset();
  startedAt = date;
}

void CountdownTimer::adjust(int64_t seconds) {
  if (!startedAt) return;
  if (mode == TimerMode::countUp)
    banked += static_cast<double>(seconds);
  else
    total += static_cast<double>(seconds);
}

QString timerText(int64_t seconds, TimerFormat format, bool countingDown) {
  QString sign;
  // Magnitudes this large never come from a real timer; clamp so negation is defined.
  int64_t s = std::clamp<int64_t>(seconds, -std::numeric_limits<int64_t>::max() + 59,
                                  std::numeric_limits<int64_t>::max() - 59);
  if (s < 0) {
    sign = QString(QChar(0x2212));
    s = -s;
  }
  switch (format) {
    case TimerFormat::minutesSeconds:
      return sign + twoDigits(s / 60) + u':' + twoDigits(s % 60);
    case TimerFormat::hoursMinutesSeconds:
      return sign + twoDigits(s / 3600) + u':' + twoDigits((s % 3600) / 60) + u':' + twoDigits(s % 60);
    case TimerFormat::minutesOnly:
      // Rounds a countdown up to whole minutes: 61 s shows 2, 60 s shows 1.
      if (countingDown) s += 59;
      return sign + localized(QStringLiteral("%d min")).replace(QStringLiteral("%d"), QString::number(s / 60));
  }
  return {};
}

}  // namespace qv
