#pragma once
// When the machine can't keep every movie of a take, the raw movies give up
// pictures in a fixed order, so the composed program movie keeps its own and
// nothing is lost at random: first the screen movie keeps every other picture,
// then the camera movie too. The editor re-composes from whatever pictures a
// raw movie holds, so a thinned one only moves less smoothly.
//
// A plain value; the recorder keeps it under its lock.

#include "takes/TakeMovies.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace qv {

struct MovieThinning {
  // A movie has fallen behind when it drops this many pictures within
  // `stepNanos` of take time: a single slow moment doesn't thin a take.
  static constexpr int dropsPerStep = 3;
  // Take time a step is given to help before drops count towards the next.
  static constexpr int64_t stepNanos = 2'000'000'000;

  std::optional<int64_t> screenFrom;  // take time the screen movie was thinned from
  std::optional<int64_t> cameraFrom;

  // A movie of the take had to drop a picture at `takeTime`. True when that
  // makes the next step.
  bool dropped(int64_t takeTime) {
    if (cameraFrom) return false;
    if (screenFrom && takeTime - *screenFrom < stepNanos) return false;
    if (drops_ == 0 || takeTime - firstDrop_ >= stepNanos) {
      drops_ = 0;
      firstDrop_ = takeTime;
    }
    if (++drops_ < dropsPerStep) return false;
    drops_ = 0;
    (screenFrom ? cameraFrom : screenFrom) = takeTime;
    return true;
  }

  bool thins(TakeMovie movie) const {
    return movie == TakeMovie::screen ? screenFrom.has_value() : movie == TakeMovie::camera && cameraFrom.has_value();
  }

  // A thinned movie at `fps` takes a picture only this long after the last one
  // it took: every other one of a steady source, with room for jitter.
  static int64_t spacingNanos(int fps) { return 1'500'000'000 / std::max(fps, 1); }

  friend bool operator==(const MovieThinning&, const MovieThinning&) = default;

 private:
  int drops_ = 0;           // counted towards the next step
  int64_t firstDrop_ = 0;   // the take time of the first of them
};

}  // namespace qv
