#pragma once
// The presenter's drawing window: strokes drawn over one screen (draw mode,
// taking the keyboard) or pointed with a fading laser (laser mode, never taking
// the keyboard), each with a small bar that says how to leave. Escape, a right click or Done
// leave; "c" without Shift clears. After the laser stops, its strokes fade for
// the laser's stay time and 0.6 s more, while clicks pass through; starting the
// laser again on that screen meanwhile reuses them. The crosshair is pushed
// exactly while the window takes the mouse.
//
// Thread: main; every callback of DrawOverlayController runs on it, never from
// inside the window's own event handling of a window being removed.

#include "engine/DrawOverlayController.h"

#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace qv {

class DrawToolbar;
class OverlayInput;
class StrokeCanvas;
class StrokeWindow;

class DrawOverlay : public DrawOverlayController {
 public:
  // `clock`: monotonic seconds, for the strokes' fading.
  explicit DrawOverlay(std::function<double()> clock);
  ~DrawOverlay() override;

  void start(const ScreenDescription& screen, Mode mode) override;
  void stop() override;
  // Stops, then tells the engine the presenter left; nothing unless the window
  // takes the mouse (so Escape seen twice leaves once).
  void exit() override;
  // Removes everything at once.
  void tearDown();
  void clearCanvas();

  QWidget* window() const;
  DrawToolbar* toolbar() const;
  const StrokeCanvas* canvas() const { return canvas_.get(); }
  bool isTakingMouse() const { return takingMouse_; }
  // The X window that takes the pointer; 0 without one.
  uint32_t inputWindowId() const;
  bool isLingering() const { return closeWork_.isActive(); }
  // Crosshair cursors pushed and not yet popped.
  int cursorDepth() const { return cursorDepth_; }
  // Whether a compositing manager owns this screen's selection.
  static bool desktopComposites();

 private:
  // The bar over the screen, unless it is up already.
  void showToolbar();
  void takeMouse();
  void releaseMouse();
  void strokesChanged();

  std::function<double()> clock_;
  std::shared_ptr<StrokeCanvas> canvas_;  // shared with the window that paints it
  QPointer<StrokeWindow> window_;
  QPointer<DrawToolbar> toolbar_;
  std::unique_ptr<OverlayInput> input_;
  QTimer closeWork_;
  QRect screen_;
  Mode mode_ = Mode::draw;
  bool takingMouse_ = false;
  int cursorDepth_ = 0;
};

}  // namespace qv
