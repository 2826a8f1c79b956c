/*
 * Turns the live strokes into marks for one tick. Strokes with a positive fadeAfter age out on
 * their own clock, while the others fade together during a clear. Spent strokes are erased before
 * the marks are built.
 */
#include "engine/LiveStroke.h"

#include "model/MarkTiming.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

bool fullyFaded(const LiveStroke& s, double now) {
  if (!(s.fadeAfter > 0) || !std::isfinite(s.end)) return false;
  const double age = now - s.end;
  return age >= s.fadeAfter && !marktiming::strokeStillFading(age - s.fadeAfter);
}

double opacityOf(const LiveStroke& s, double now, double clearMultiplier) {
  if (!(s.fadeAfter > 0)) return clearMultiplier;
  // With end 10 and fadeAfter 2, the stroke is solid at 11, and at 12.5 its opacity is read 0.5 s
  // into the fade; a clear doesn't dim it.
  const double age = now - s.end;
  if (!std::isfinite(s.end) || age < s.fadeAfter) return 1;
  return marktiming::strokeFadeOpacity(age - s.fadeAfter);
}

StrokeMark markOf(const LiveStroke& s, double opacity) { return {s.points, opacity, s.colorHex, s.laser}; }

}  // namespace

std::vector<StrokeMark> stepStrokes(std::vector<LiveStroke>& strokes, std::optional<double>& clearFadeStart,
                                    const std::optional<LiveStroke>& current, double now) {
  const double m = clearFadeStart ? marktiming::clearFadeOpacity(now - *clearFadeStart) : 1;
  if (m <= 0) {
    std::erase_if(strokes, [](const LiveStroke& s) { return !(s.fadeAfter > 0); });
    // Ends the clear, so persistent strokes added later start at full opacity.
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
