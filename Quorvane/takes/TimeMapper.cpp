#include "takes/TimeMapper.h"

namespace qv {

namespace {

// a − b, or nothing when the difference doesn't fit.
std::optional<int64_t> difference(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_sub_overflow(a, b, &out)) return std::nullopt;
  return out;
}

// Take time of `end` on a started clock, before the sign check.
std::optional<int64_t> takeTime(const TimeMapper& clock, int64_t end) {
  const auto sinceOrigin = difference(end, *clock.origin);
  if (!sinceOrigin) return std::nullopt;
  return difference(*sinceOrigin, clock.pausedTotal);
}

}  // namespace

void TimeMapper::start(int64_t hostTime) {
  origin = hostTime == kInvalidHostTime ? std::nullopt : std::optional<int64_t>(hostTime);
  pausedTotal = 0;
  pauseStart.reset();
}

void TimeMapper::pause(int64_t hostTime) {
  if (!origin || pauseStart || hostTime == kInvalidHostTime) return;
  pauseStart = hostTime;
}

void TimeMapper::resume(int64_t hostTime) {
  if (!pauseStart || hostTime == kInvalidHostTime) return;
  // A resume stamped before its pause adds nothing rather than running time back.
  const int64_t length = difference(hostTime, *pauseStart).value_or(0);
  if (length > 0 && __builtin_add_overflow(pausedTotal, length, &pausedTotal))
    pausedTotal = std::numeric_limits<int64_t>::max();
  pauseStart.reset();
}

std::optional<int64_t> TimeMapper::map(int64_t hostTime) const {
  if (!origin || hostTime == kInvalidHostTime) return std::nullopt;
  if (hostTime < *origin) return std::nullopt;
  if (pauseStart && hostTime >= *pauseStart) return std::nullopt;
  const auto r = takeTime(*this, hostTime);
  if (!r || *r < 0) return std::nullopt;
  return r;
}

double TimeMapper::elapsedSeconds(int64_t hostTime) const {
  if (!origin) return 0;
  const int64_t end = pauseStart ? *pauseStart : hostTime;
  if (end == kInvalidHostTime) return 0;
  const auto r = takeTime(*this, end);
  if (!r || *r < 0) return 0;
  return nanosToSeconds(*r);
}

}  // namespace qv
