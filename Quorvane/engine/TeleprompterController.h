#pragma once
// The presenter's script panel as the engine and the menus drive it: shown and
// hidden by the tool row, played and paused by the menu item, the hot key and
// the link verb "prompter". The panel itself is the views' work.
//
// Threads: main thread only.

namespace qv {

class TeleprompterController {
 public:
  virtual ~TeleprompterController() = default;
  // Brings the panel up (creating it on first use) without scrolling.
  virtual void show() = 0;
  // Stops scrolling and orders the panel out; the scroll position stays.
  virtual void hide() = 0;
  virtual void toggleVisibility() = 0;
  // Shows a hidden panel, then starts or pauses the scrolling.
  virtual void togglePlayback() = 0;
  virtual bool isVisible() const = 0;
  virtual bool isScrolling() const = 0;
};

}  // namespace qv
