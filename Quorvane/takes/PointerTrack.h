#pragma once
// The pointer of a take on a fixed time grid: entry i stands for take time
// i × step, and an absent entry means no position is known then. Built once
// from the logged pointer samples, so a frame finds the pointer with one index
// instead of a search. Pure functions; any thread.

#include "platform/Geometry.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace qv {

// Reads like a vector of std::optional<Point>, but keeps the points apart from
// a bit each for whether they are known: 16 bytes an entry instead of 24, for
// tracks that hold 432,000 entries an hour, three to a take.
class PointerTrack {
 public:
  // One entry of a track being written: set it, reset it, or read it back.
  class Entry {
   public:
    Entry(PointerTrack& track, std::size_t index) : track_(track), index_(index) {}
    Entry& operator=(const std::optional<Point>& p) {
      track_.set(index_, p);
      return *this;
    }
    Entry& operator=(const Point& p) { return *this = std::optional<Point>(p); }
    Entry& operator=(std::nullopt_t) { return *this = std::optional<Point>(); }
    void reset() { track_.set(index_, std::nullopt); }
    operator std::optional<Point>() const { return std::as_const(track_)[index_]; }
    explicit operator bool() const { return track_.known_[index_]; }
    const Point& operator*() const { return track_.points_[index_]; }
    const Point* operator->() const { return &track_.points_[index_]; }

   private:
    PointerTrack& track_;
    std::size_t index_;
  };

  class const_iterator {
   public:
    using value_type = std::optional<Point>;
    using difference_type = std::ptrdiff_t;
    const_iterator() = default;
    const_iterator(const PointerTrack* track, std::size_t index) : track_(track), index_(index) {}
    std::optional<Point> operator*() const { return (*track_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    const PointerTrack* track_ = nullptr;
    std::size_t index_ = 0;
  };

  PointerTrack() = default;
  // `count` entries, none known.
  explicit PointerTrack(std::size_t count) : points_(count), known_(count, false) {}

  std::size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  std::optional<Point> operator[](std::size_t i) const {
    return known_[i] ? std::optional<Point>(points_[i]) : std::nullopt;
  }
  Entry operator[](std::size_t i) { return Entry(*this, i); }
  void set(std::size_t i, const std::optional<Point>& p) {
    points_[i] = p.value_or(Point{});  // an unknown entry holds the origin, so equal tracks compare equal
    known_[i] = p.has_value();
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  friend bool operator==(const PointerTrack&, const PointerTrack&) = default;

 private:
  std::vector<Point> points_;
  std::vector<bool> known_;
};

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
