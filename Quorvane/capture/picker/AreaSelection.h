#pragma once
// What the area picker's view knows and does, without any window: the selection in
// the display's points (origin top-left, y down), the drag in progress, the fixed
// shape, and the answers to pointer, key and toolbar actions. The view only draws it
// and forwards events. Main thread.

#include "platform/Geometry.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace qv {

class AreaSelection {
 public:
  struct Preset {
    QString title;
    std::optional<double> aspect;
  };
  // What an action asks of the picker.
  enum class Outcome { none, accept, cancel, beep };

  static constexpr double minimumSide = 16;
  static constexpr double handleReach = 12;

  AreaSelection(Size bounds, double stageAspect);

  Size bounds() const { return bounds_; }
  const std::optional<Rect>& selection() const { return selection_; }
  std::optional<double> aspect() const { return aspect_; }
  const std::vector<Preset>& presets() const { return presets_; }

  // A preselected rectangle, clipped to the bounds.
  void preselect(const Rect& rect);

  Outcome mouseDown(Point p, int clickCount);
  void mouseDragged(Point p);
  void mouseUp();
  // Accept: a selection at least 16 × 16 points, else a beep.
  Outcome accept() const;
  void wholeScreen();
  void chooseShape(int index);

  // The rectangle from a fixed point to the pointer, keeping the aspect, clipped.
  Rect rect(Point fixed, Point pointer) const;

 private:
  struct NewDrag { Point start; };
  struct MoveDrag { Point start; Rect original; };
  struct ResizeDrag { Point anchor; };
  using Drag = std::variant<NewDrag, MoveDrag, ResizeDrag>;

  Rect clipped(const Rect& r) const;
  Rect keptInside(Rect r) const;
  std::optional<Point> grabbedCornerAnchor(Point p) const;

  Size bounds_;
  std::optional<Rect> selection_;
  std::optional<Drag> drag_;
  std::optional<double> aspect_;
  std::vector<Preset> presets_;
};

// The picker's result: the selection rounded outward to whole points.
Rect integralRect(const Rect& r);

// The size label's text ("1280 × 720", whole numbers truncated toward zero).
QString sizeLabelText(const Rect& selection);

// Where the size label's background goes: below the selection, or above it when it
// would pass the bottom of the view.
Rect sizeLabelBackground(const Rect& selection, Size textSize, double boundsHeight);

}  // namespace qv
