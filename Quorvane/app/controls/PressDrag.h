#pragma once
// A left-button press that turns into a drag once the pointer has moved a few
// points with the button held. The stage overlays feed it their mouse events
// (main thread) and act on what it says the motion was.
#include "platform/Geometry.h"

#include <QLineF>
#include <QPointF>

#include <optional>
#include <utility>

namespace qv {

class PressDrag {
 public:
  enum class Motion { hover, held, drag };

  explicit PressDrag(double threshold) : threshold_(threshold) {}

  void press(QPointF at) {
    pressAt_ = at;
    dragging_ = false;
  }
  bool pressed() const { return pressAt_.has_value(); }

  // What a move to `at` is: a hover without a press, a press still within the
  // threshold, or a drag (which it stays until the release).
  Motion move(QPointF at, bool buttonHeld) {
    if (!pressAt_ || !buttonHeld) return Motion::hover;
    if (!dragging_ && QLineF(*pressAt_, at).length() >= threshold_) dragging_ = true;
    return dragging_ ? Motion::drag : Motion::held;
  }
  Point start() const { return {pressAt_->x(), pressAt_->y()}; }
  Size translation(QPointF at) const { return {at.x() - pressAt_->x(), at.y() - pressAt_->y()}; }

  // Ends the press; true when it had become a drag.
  bool release() {
    pressAt_.reset();
    return std::exchange(dragging_, false);
  }

 private:
  double threshold_;
  std::optional<QPointF> pressAt_;
  bool dragging_ = false;
};

}  // namespace qv
