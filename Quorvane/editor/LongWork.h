#pragma once
// What long work on a take's audio (recognition, the voice clean-up) is
// handed: a flag asking it to stop, and where it tells how far it has come
// as the fraction of the audio done.
//
// Threads: any; `report` is called on the work's own thread.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace qv {

struct LongWork {
  const std::atomic<bool>* stop = nullptr;
  std::function<void(double fraction)> report;

  bool stopped() const { return stop && stop->load(); }
  void tell(double fraction) const {
    if (report) report(std::clamp(fraction, 0.0, 1.0));
  }
  // The same work seen as the stretch [lo, hi] of a larger one.
  LongWork part(double lo, double hi) const {
    if (!report) return {stop, {}};
    return {stop, [report = report, lo, hi](double f) { report(lo + (hi - lo) * f); }};
  }
};

// `post` with at most one value per `interval`: the first at once, later ones
// only once the interval since the last one passed. For one worker at a time.
inline std::function<void(double)> throttled(std::function<void(double)> post,
                                              std::chrono::milliseconds interval = std::chrono::milliseconds(250)) {
  auto last = std::make_shared<std::chrono::steady_clock::time_point>();
  return [post = std::move(post), interval, last](double fraction) {
    const auto now = std::chrono::steady_clock::now();
    if (*last != std::chrono::steady_clock::time_point{} && now - *last < interval) return;
    *last = now;
    post(fraction);
  };
}

}  // namespace qv
