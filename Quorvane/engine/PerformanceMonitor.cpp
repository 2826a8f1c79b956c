/*
 * Keeps sliding windows of tick costs and tick intervals, plus a running count of long intervals,
 * and reduces them to averages and a percentile when a snapshot is asked for.
 */
#include "engine/PerformanceMonitor.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv {

namespace {

void appendWindowed(std::deque<double>& values, double v) {
  values.push_back(v);
  while (values.size() > PerformanceMonitor::window) values.pop_front();
}

// Divides by the size, so callers check for an empty window first.
double mean(const std::deque<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

void PerformanceMonitor::record(double costMs, double now, double budgetMs) {
  appendWindowed(samples_, costMs);
  // The first tick has no predecessor, so it adds a cost but no interval.
  if (lastFrame_) {
    const double interval = (now - *lastFrame_) * 1000;
    appendWindowed(intervals_, interval);
    // With a 10 ms budget, an interval above 18 ms counts, once however long it is.
    if (interval > budgetMs * droppedFactor) ++dropped_;
  }
  lastFrame_ = now;
}

PerformanceMonitor::Snapshot PerformanceMonitor::snapshot() const {
  if (samples_.empty()) return {};
  Snapshot s;
  if (!intervals_.empty()) {
    const double m = mean(intervals_);
    s.fps = m > 0 ? 1000 / m : 0;
  }
  s.avgMs = mean(samples_);
  std::vector<double> sorted(samples_.begin(), samples_.end());
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  // With 120 samples the index is 114, the 115th smallest; `n - 1` bounds it to the last element.
  s.p95Ms = sorted[std::min(n - 1, static_cast<size_t>(static_cast<double>(n) * 0.95))];
  s.dropped = dropped_;
  return s;
}

}  // namespace qv
