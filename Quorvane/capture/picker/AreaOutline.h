#pragma once
// The dashed frame with a small tab around the area being sent, so the presenter
// sees what the audience sees. Clicks pass through it. Its window is shaped to the
// frame and the tab, so it never covers the area itself, with or without a
// compositing manager. Main thread.

#include "platform/Geometry.h"

#include <memory>
#include <optional>

class QScreen;
class QWidget;

namespace qv {

class AreaOutline {
 public:
  static constexpr int pad = 4;
  static constexpr int tabStrip = 20;

  AreaOutline();
  ~AreaOutline();

  // Shows or moves the outline around `area` (the screen's points from its
  // top-left); hides it when there is no area or no screen.
  void update(std::optional<Rect> area, const QScreen* screen);

  // The window, once it was first shown (for tests).
  QWidget* window() const { return window_.get(); }

 private:
  std::unique_ptr<QWidget> window_;
};

}  // namespace qv
