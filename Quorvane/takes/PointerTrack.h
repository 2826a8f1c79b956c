#pragma once
// The pointer of a take on a fixed time grid: entry i stands for take time
// i × step, and an absent entry means no position is known then. Built once
// from the logged pointer samples, so a frame finds the pointer with one index
// instead of a search. Pure functions; any thread.

#include "platform/Geometry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace qv {

using PointerTrack = std::vector<std::optional<Point>>;

// One logged pointer position, in shares of the captured screen content.
struct PointerSample {
  double t = 0;
  Point p;
  friend bool operator==(const PointerSample&, const PointerSample&) = default;
};

// The grid spacing of every pointer track, seconds.
inline constexpr double kPointerStep = 1.0 / 120;
// Tracks stop after this much take time: longer takes keep their pointer for
// the first hours only instead of asking for memory without limit.
inline constexpr double kPointerTrackSeconds = 6 * 3600;

// Entries of a track for a take of `duration` seconds: Int(duration / step) + 2
// (never below 0), at most that of kPointerTrackSeconds. A duration that is not
// a number or infinite gives 0 entries: there is no grid to lay out.
std::size_t pointerTrackLength(double duration, double step = kPointerStep);

// `count` entries from samples in time order: straight lines between samples
// up to 0.3 s apart, a position held 0.3 s after the last sample before a longer
// gap, and the first position shown from 0.1 s before it.
PointerTrack resampleCursor(const std::vector<PointerSample>& samples, std::size_t count, double step);

// Eases each entry towards the previous result at `rate` per second; a gap
// (absent entry) or a jump of 0.35 or more starts again without lag.
PointerTrack smoothCursor(const PointerTrack& track, double step, double rate);

// The entry nearest to take time `t` (halves away from zero, at least entry 0);
// nothing past the track's end or for a time that isn't a number.
std::optional<Point> pointerAt(const PointerTrack& track, double t, double step = kPointerStep);

}  // namespace qv
