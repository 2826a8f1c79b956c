#pragma once
// The meeting timer's length edited as hours, minutes and seconds of one number
// of seconds: each field shows its unit of the whole, and an edit changes only
// that unit, keeping the length within one second and a day less one.
// Pure functions; any thread.

#include <cstdint>

namespace qv {

struct TimerLengthUnit {
  int64_t seconds = 1;  // the unit's size
  int64_t modulus = 60; // how many of it a field shows at most, plus one
};

inline constexpr TimerLengthUnit timerHours{3600, 24};
inline constexpr TimerLengthUnit timerMinutes{60, 60};
inline constexpr TimerLengthUnit timerSeconds{1, 60};

// (length ÷ unit) mod modulus, never negative, even for a stored length below 0.
int64_t shownTimerUnit(int64_t length, TimerLengthUnit unit);
// The length after typing `value` into the unit's field: the value clamped to the
// field, the difference added in that unit, the result within 1 … 86399.
int64_t editedTimerLength(int64_t length, TimerLengthUnit unit, int64_t value);

}  // namespace qv
