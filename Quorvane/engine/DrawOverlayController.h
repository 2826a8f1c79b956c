#pragma once
// The presenter's drawing window as the engine drives it: a transparent window
// over one screen on which strokes are drawn (draw mode) or pointed with a
// fading laser (laser mode). The window is the views' work; the engine's
// drawing tools own the controller, set its style before every start and its
// four callbacks once.
//
// Threads: main thread only. The window calls the callbacks on the main thread,
// never from inside another callback of its own, and never from its destructor.

#include "capture/ScreenDescription.h"
#include "platform/Geometry.h"

#include <QColor>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

class DrawOverlayController {
 public:
  enum class Mode { draw, laser };

  virtual ~DrawOverlayController() = default;

  // Shows the window over `screen` in `mode`; with a window of that mode
  // already on that screen it only takes the mouse again.
  virtual void start(const ScreenDescription& screen, Mode mode) = 0;
  // Ends the mode: first finishes a stroke being drawn (through onStroke and
  // onStrokeUpdate, as at a mouse-up), then closes. Nothing without a window.
  virtual void stop() = 0;
  // The presenter asked to leave (Escape, seen anywhere on the desktop): while
  // the window takes the mouse, stop and then onExit; otherwise nothing.
  virtual void exit() {}

  // The style of new strokes, set by the engine before each start.
  QColor color;
  QColor laserColor;
  double fadeAfter = 0;        // seconds; 0: drawn strokes stay
  double laserFadeAfter = 0.3;  // seconds

  // Points are desktop points (bottom-left origin, y up).
  // A finished stroke of at least two points.
  std::function<void(const std::vector<Point>& points, bool laser)> onStroke;
  // The stroke being drawn after each drag; nothing once it ended.
  std::function<void(const std::optional<std::vector<Point>>& points, bool laser)> onStrokeUpdate;
  // Esc or a right click on the window.
  std::function<void()> onExit;
  // A mouse-down on the window.
  std::function<void(Point at)> onClick;
};

}  // namespace qv
