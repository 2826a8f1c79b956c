#include "inspector/TimerLength.h"

#include "model/TimerSettings.h"

#include <algorithm>

namespace qv {

int64_t shownTimerUnit(int64_t length, TimerLengthUnit unit) {
  const int64_t rest = (length / unit.seconds) % unit.modulus;
  return rest < 0 ? rest + unit.modulus : rest;
}

int64_t editedTimerLength(int64_t length, TimerLengthUnit unit, int64_t value) {
  const int64_t typed = std::clamp<int64_t>(value, 0, unit.modulus - 1);
  // A stored length far outside the day is brought in first, so the sum can't overflow.
  const int64_t base = std::clamp<int64_t>(length, -int64_t(1) << 40, int64_t(1) << 40);
  const int64_t next = base + (typed - shownTimerUnit(base, unit)) * unit.seconds;
  return std::clamp<int64_t>(next, TimerSettings::minDurationSeconds, TimerSettings::maxDurationSeconds);
}

}  // namespace qv
