#pragma once
// Stage layout geometry: turns a scene, its parameters and a stage size into a
// LayoutFrame, applies the user's dragged offsets and blends frames for
// transitions. Pure functions without state, callable from any thread.
//
// Stage units: origin at the top-left corner, y down. l is the shorter side;
// R(x) rounds to the nearest whole number with halves away from zero.

#include "model/StageLayout.h"
#include "platform/Geometry.h"

namespace qv {

// The side-by-side split used while `sideCameraShare` or `sideFill` is absent.
struct SideBySideSplit {
  double share = 0;  // the camera pane's part of the length along the split
  double fill = 0;   // the panes' extent across the split
  friend bool operator==(const SideBySideSplit&, const SideBySideSplit&) = default;
};

// Which elements of a frame the user may drag.
struct MovableElements {
  bool camera = false;
  bool screen = false;
  friend bool operator==(const MovableElements&, const MovableElements&) = default;
};

// The frame of `scene` without the user's shifts.
LayoutFrame layoutFrame(StageScene scene, const LayoutParams& params, Size stageSize);

// layoutFrame with `cameraShift` and `screenShift` applied to the elements that
// may move, each kept on the stage by clampShift.
LayoutFrame resolvedLayoutFrame(StageScene scene, const LayoutParams& params, Size stageSize);

SideBySideSplit defaultSideBySideSplit(Size stageSize);

// An element moves when it is visible (opacity above 0.01) and does not fill the
// stage.
MovableElements movableElements(const LayoutFrame& frame, Size stageSize);

// `shift` (fractions of the stage) limited so that `rect`, the element's unshifted
// rectangle, stays on the stage; an element larger than 60 % of the stage on an
// axis may leave up to half of itself off it. Zero when the stage is empty.
Point clampShift(Point shift, const Rect& rect, Size stageSize);

// Each of the 14 numbers blended as a + (b - a) * progress, landing exactly on `to`
// at progress 1; progress is not limited.
LayoutFrame interpolateLayoutFrame(const LayoutFrame& from, const LayoutFrame& to, double progress);

Rect interpolateRect(const Rect& from, const Rect& to, double progress);

// `frame`, laid out on a stage `from`, on a stage of size `to`: the rectangles
// scaled on each axis, the camera's corner radius by the smaller factor.
// Opacities and the fit stay. `frame` itself when either size is empty.
LayoutFrame rescaledLayoutFrame(const LayoutFrame& frame, Size from, Size to);

// The largest rectangle of `aspect` (width / height) centred in `rect`; `rect`
// itself when the aspect or the rectangle is empty.
Rect aspectFitRect(double aspect, const Rect& rect);

}  // namespace qv
