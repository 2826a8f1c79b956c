/*
 * Turns irregularly logged pointer samples into a track on an even time grid, eases it, and looks
 * entries up by time. The length sizes the grid, resampling fills it, and smoothing takes such a
 * track and returns a new one. The same step has to be used throughout, since a track doesn't
 * store its own.
 */
#include "takes/PointerTrack.h"

#include "model/MotionTiming.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double leadIn = 0.1;     // the first position shows this long before it
constexpr double longestGap = 0.3; // samples further apart aren't joined by a line

}  // namespace

std::size_t pointerTrackLength(double duration, double step) {
  if (!std::isfinite(duration) || !(step > 0)) return 0;
  const double limit = std::trunc(kPointerTrackSeconds / step) + 2;
  // With a step of 0.5, 1.2 s gives trunc(2.4) + 2 = 4 entries.
  const double n = std::trunc(duration / step) + 2;
  if (!(n > 0)) return 0;
  return static_cast<std::size_t>(std::min(n, limit));
}

PointerTrack resampleCursor(const std::vector<PointerSample>& samples, std::size_t count, double step) {
  PointerTrack out(count);
  if (samples.empty()) return out;
  // Only moves forward, so the samples must be in time order; of several at one time the last
  // wins.
  std::size_t i = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const double a = static_cast<double>(k) * step;
    while (i + 1 < samples.size() && samples[i + 1].t <= a) ++i;
    const PointerSample& s = samples[i];
    if (a < s.t) {
      if (a > s.t - leadIn) out[k] = s.p;
      continue;
    }
    if (i + 1 < samples.size() && samples[i + 1].t - s.t <= longestGap) {
      const PointerSample& next = samples[i + 1];
      // Samples at 1.0 and 1.2 s give f = 0.25 at 1.05 s.
      const double f = (a - s.t) / std::max(next.t - s.t, 0.0001);
      out[k] = Point{s.p.x + f * (next.p.x - s.p.x), s.p.y + f * (next.p.y - s.p.y)};
    } else if (a - s.t < longestGap) {
      out[k] = s.p;
    }
  }
  return out;
}

PointerTrack smoothCursor(const PointerTrack& track, double step, double rate) {
  const double k = 1 - std::exp(-rate * step);
  PointerTrack out(track.size());
  bool hasPrevious = false;
  Point q;  // the previous result, while hasPrevious
  for (std::size_t i = 0; i < track.size(); ++i) {
    if (!track[i]) {
      hasPrevious = false;
      continue;
    }
    const Point p = *track[i];
    Point r = p;
    if (hasPrevious && std::hypot(p.x - q.x, p.y - q.y) < motiontiming::snapDistance)
      r = Point{q.x + (p.x - q.x) * k, q.y + (p.y - q.y) * k};
    out[i] = r;
    q = r;
    hasPrevious = true;
  }
  return out;
}

std::optional<Point> pointerAt(const PointerTrack& track, double t, double step) {
  // NaN must be the first argument: std::max then returns it, and the negated test below turns it
  // into nothing.
  const double index = std::max(std::round(t / step), 0.0);
  if (!(index < static_cast<double>(track.size()))) return std::nullopt;
  return track[static_cast<std::size_t>(index)];
}

}  // namespace qv
