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

namespace qv {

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
