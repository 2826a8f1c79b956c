#pragma once
// The presenter's floating timer panel as the engine drives it: shown when the
// meeting timer starts, ordered out when it stops. The panel is the views'
// work; it reads the meeting timer's `state` itself.
//
// Threads: main thread only.

namespace qv {

class TimerPanelController {
 public:
  virtual ~TimerPanelController() = default;
  // Brings the panel to the front, creating it on first use.
  virtual void show() = 0;
  // Orders the panel out; nothing when it was never shown.
  virtual void hide() = 0;
};

}  // namespace qv
