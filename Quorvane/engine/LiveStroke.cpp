#include "engine/LiveStroke.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double clearFadeSeconds = 0.4;
constexpr double ownFadeRate = 2;  // a stroke with its own fade is gone 0.5 s after it starts fading

bool fullyFaded(const LiveStroke& s, double now) {
  if (!(s.fadeAfter > 0) || !std::isfinite(s.end)) return false;
  const double age = now - s.end;
  return age >= s.fadeAfter && ownFadeRate * (age - s.fadeAfter) >= 1;
}

double opacityOf(const LiveStroke& s, double now, double clearMultiplier) {
  if (!(s.fadeAfter > 0)) return clearMultiplier;
  const double age = now - s.end;
  if (!std::isfinite(s.end) || age < s.fadeAfter) return 1;
  return std::max(1 - ownFadeRate * (age - s.fadeAfter), 0.0);
}

StrokeMark markOf(const LiveStroke& s, double opacity) { return {s.points, opacity, s.colorHex, s.laser}; }

}  // namespace

std::vector<StrokeMark> stepStrokes(std::vector<LiveStroke>& strokes, std::optional<double>& clearFadeStart,
                                    const std::optional<LiveStroke>& current, double now) {
  const double m = clearFadeStart ? 1 - (now - *clearFadeStart) / clearFadeSeconds : 1;
  if (m <= 0) {
    std::erase_if(strokes, [](const LiveStroke& s) { return !(s.fadeAfter > 0); });
    clearFadeStart.reset();
  }
  std::erase_if(strokes, [now](const LiveStroke& s) { return fullyFaded(s, now); });
  std::vector<StrokeMark> marks;
  marks.reserve(strokes.size() + 1);
  for (const LiveStroke& s : strokes) marks.push_back(markOf(s, opacityOf(s, now, m)));
  if (current) marks.push_back(markOf(*current, 1));
  return marks;
}

}  // namespace qv
