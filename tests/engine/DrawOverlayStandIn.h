#pragma once
// The drawing window without a window: it keeps the mode it was opened in and
// the starts the engine asked for, and lets a test drag, finish and abandon
// strokes through the engine's callbacks the way the window does at mouse
// drags, mouse-ups, Esc and clicks. Main thread.

#include "engine/DrawOverlayController.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qv::test {

class DrawOverlayStandIn : public DrawOverlayController {
 public:
  struct Start {
    ScreenDescription screen;
    Mode mode;
  };

  void start(const ScreenDescription& screen, Mode mode) override {
    starts.push_back({screen, mode});
    open = mode;
  }
  // Finishes a stroke being drawn, as the window does, then closes.
  void stop() override {
    if (!open) return;
    if (pending_) mouseUp();
    open.reset();
  }

  // A drag: the stroke drawn so far, in desktop points.
  void drag(const std::vector<Point>& points) {
    ASSERT_TRUE(open) << "no window to draw on";
    pending_ = points;
    onStrokeUpdate(points, laser());
  }
  void mouseUp() {
    if (!pending_) return;
    const std::vector<Point> points = *pending_;
    pending_.reset();
    if (points.size() >= 2) onStroke(points, laser());
    onStrokeUpdate(std::nullopt, laser());
  }
  void draw(const std::vector<Point>& points) {
    drag(points);
    mouseUp();
  }
  // Esc or a right click on the window.
  void exit() {
    if (!open) return;
    stop();
    onExit();
  }
  void click(Point at) { onClick(at); }

  std::optional<Mode> open;
  std::vector<Start> starts;

 private:
  bool laser() const { return open == Mode::laser; }
  std::optional<std::vector<Point>> pending_;
};

}  // namespace qv::test
