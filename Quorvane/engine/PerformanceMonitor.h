#pragma once
// Measures the render loop: each tick's cost and the interval since the previous
// tick, over the last 120 of each. Render queue only; the snapshot crosses to
// the main thread as a value, with what each output and capture source dropped so far.

#include "capture/SourceDrops.h"
#include "outputs/OutputDrops.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace qv {

class PerformanceMonitor {
 public:
  struct Snapshot {
    double fps = 0;
    double avgMs = 0;
    double p95Ms = 0;
    int64_t dropped = 0;
    // The outputs that dropped frames, in the engine's list order; the tick fills it in.
    std::vector<OutputDrops> outputDrops{};
    // The capture sources that dropped, screen, camera, microphone; filled in on the main thread.
    std::vector<SourceDrops> sourceDrops{};
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };

  static constexpr size_t window = 120;
  // An interval longer than this many frame budgets counts as a dropped frame.
  static constexpr double droppedFactor = 1.8;

  // `now`: the tick's start, seconds of the media clock; `budgetMs`: 1000 / max(fps, 1).
  void record(double costMs, double now, double budgetMs);
  Snapshot snapshot() const;

  int64_t dropped() const { return dropped_; }

 private:
  std::deque<double> samples_;
  std::optional<double> lastFrame_;
  std::deque<double> intervals_;
  int64_t dropped_ = 0;
};

}  // namespace qv
