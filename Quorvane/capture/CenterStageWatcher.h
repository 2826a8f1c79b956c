#pragma once
// Reports changes of the system-wide automatic-framing switch of cameras. Linux
// cameras have no such switch, so the watcher never reports; it exists so the
// engine's wiring is the same everywhere. Main thread.

#include <functional>

namespace qv {

class CenterStageWatcher {
 public:
  // Called on the main thread with the switch's new state; never called here.
  std::function<void(bool)> onChange;
};

}  // namespace qv
