#pragma once
// OpenCV splits its loops (resizes, blurs, our row-band blends) over a worker
// pool, and the workers it wakes spin for a while after each loop. For a
// picture small enough to finish in a millisecond or two, the waking and
// spinning cost more CPU than the split saves; a studio doing nothing but its
// preview paid for it thirty times a second.
//
// `installParallelLoops` puts a thin layer in front of OpenCV's pool, once,
// before any thread runs a loop (the application's start). While a
// `LoopsOnThisThread` lives on a thread, the loops that thread starts run on it
// alone; other threads' loops still use the pool. Without the layer installed
// the scope changes nothing.
//
// `forRowBands` splits the rows of one pass over the pool when they are many.

#include <opencv2/core/utility.hpp>

#include <algorithm>

namespace qv {

// A band is at least this many rows and this many pixels; a pass with room for
// one band only runs on the calling thread. Waking the worker pool for less (a
// preview-sized picture) costs more than it saves, and the woken workers spin.
inline constexpr int bandRows = 32;
inline constexpr double bandPixels = 1 << 17;

// `body(firstRow, endRow)` over bands of [0, rows), on the pool when there is
// room for two bands or more; the bands may run at once.
template <typename Body> void forRowBands(int rows, int columns, Body&& body) {
  const double bands = std::min(double(rows) / bandRows, double(rows) * std::max(columns, 0) / bandPixels);
  if (bands < 2) {
    body(0, rows);
    return;
  }
  cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& r) { body(r.start, r.end); }, bands);
}

void installParallelLoops();
bool parallelLoopsInstalled();

class LoopsOnThisThread {
 public:
  LoopsOnThisThread();
  ~LoopsOnThisThread();
  LoopsOnThisThread(const LoopsOnThisThread&) = delete;
  LoopsOnThisThread& operator=(const LoopsOnThisThread&) = delete;

 private:
  bool previous_;
};

}  // namespace qv
