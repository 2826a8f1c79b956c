/*
 * Works out what a pointer position hits on the stage and what a drag turns it into. Boxes are
 * computed in output pixels and converted to view points with the single factor from stageScale;
 * hit tests go the other way. dragged picks resized, moved or shifted by the grabbed target, and
 * each works from the drag's start values, so repeated calls with a growing translation don't add
 * up. The result, handed to a new geometry, replaces the stored overlay or shifts in its frames
 * and lists.
 */
#include "app/stage/StageDragGeometry.h"

#include "compositor/OverlayRenderer.h"
#include "model/LayoutGeometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The comparison is strict: a share of 0.01 becomes exactly 0, while 0.012 stays.
double snappedHome(double share) { return std::abs(share) < StageDragGeometry::homeSnapShare ? 0 : share; }

}  // namespace

Rect overlayPixelRect(const StageOverlay& overlay, Size canvas) {
  return OverlayRenderer::unlimitedBox(overlay, canvas);
}

bool rectContains(const Rect& r, Point p) {
  return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY();
}

StageDragGeometry::StageDragGeometry(const StudioSettings& settings, StageScene layout,
                                     std::optional<QUuid> selectedOverlayID, CameraRect visibleCameraRect,
                                     Size viewSize, std::optional<StageDragState> drag)
    : settings_(settings),
      layout_(layout),
      selectedOverlayID_(std::move(selectedOverlayID)),
      visibleCameraRect_(std::move(visibleCameraRect)),
      viewSize_(viewSize),
      drag_(std::move(drag)) {}

Size StageDragGeometry::stageSize() const { return settings_.outputSize(); }

double StageDragGeometry::stageScale() const {
  // Width alone sets the factor: a 1920 pixel stage in a 960 point view gives 0.5. Heights use it
  // too, so vertical positions match only while the view has the stage's aspect.
  const double W = stageSize().width;
  return W > 0 ? viewSize_.width / W : 1;
}

Rect StageDragGeometry::viewRect(const Rect& px) const {
  const double s = stageScale();
  return {px.x * s, px.y * s, px.width * s, px.height * s};
}

std::vector<StageOverlay> StageDragGeometry::visibleOverlays() const {
  std::vector<StageOverlay> shown;
  for (const auto* list : {&settings_.overlays, &settings_.globalOverlays}) {
    for (const StageOverlay& o : *list) {
      if (!o.visible) continue;
      // The edited copy takes its overlay's place in the list, so the stacking order holds during
      // a drag.
      const bool edited = drag_ && drag_->overlay && drag_->overlay->id == o.id;
      shown.push_back(edited ? *drag_->overlay : o);
    }
  }
  return shown;
}

std::optional<StageOverlay> StageDragGeometry::selectedOverlay() const {
  if (!selectedOverlayID_) return std::nullopt;
  // Searching the visible list means a hidden selected overlay yields none, and during a drag the
  // edited copy is returned.
  for (StageOverlay& o : visibleOverlays())
    if (o.id == *selectedOverlayID_) return std::move(o);
  return std::nullopt;
}

LayoutParams StageDragGeometry::liveLayoutParams() const {
  LayoutParams params = settings_.layoutParams();
  // Both shifts are replaced whatever is dragged, so a drag state must carry the stored value for
  // the element that isn't moving.
  if (drag_) {
    params.cameraShift = drag_->camera;
    params.screenShift = drag_->screen;
  }
  return params;
}

LayoutFrame StageDragGeometry::frame(const LayoutParams& params, bool resolved) const {
  return resolved ? resolvedLayoutFrame(layout_, params, stageSize()) : layoutFrame(layout_, params, stageSize());
}

LayoutFrame StageDragGeometry::homeFrame() const { return frame(liveLayoutParams(), false); }

LayoutFrame StageDragGeometry::currentFrame() const { return frame(liveLayoutParams(), true); }

Rect StageDragGeometry::elementRect(bool isCamera, const LayoutFrame& f) const {
  if (!isCamera) return f.screen;
  // Without a callback the whole camera slot stands in for the visible picture.
  return visibleCameraRect_ ? visibleCameraRect_(f) : f.camera;
}

double StageDragGeometry::outlineRadius(bool isCamera, const LayoutFrame& f) const {
  const Size stage = stageSize();
  // The camera's radius is already in pixels, the screen's is a share of the shorter stage side:
  // 0.02 on 1920 x 1080 is 21.6 pixels, or 10.8 points at scale 0.5.
  const double pixels = isCamera ? f.cameraRadius : settings_.screenCornerRadius * std::min(stage.width, stage.height);
  return pixels * stageScale();
}

Rect StageDragGeometry::handleRect(const Rect& r) {
  return {r.maxX() - handleSide / 2, r.maxY() - handleSide / 2, handleSide, handleSide};
}

std::optional<StageDragTarget> StageDragGeometry::target(Point p) const {
  const std::vector<StageOverlay> overlays = visibleOverlays();
  if (const auto selected = selectedOverlay()) {
    // The handle is tested in view points, before the point is converted, so its grab area stays
    // 20 points a side (12 plus 4 on each edge) at any scale. It comes first, so it wins even
    // under a higher overlay.
    const Rect handle = handleRect(viewRect(overlayPixelRect(*selected, stageSize())));
    const Rect grown{handle.x - handleSlop, handle.y - handleSlop, handle.width + 2 * handleSlop,
                     handle.height + 2 * handleSlop};
    if (rectContains(grown, p)) return StageDragTarget::resize(selected->id);
  }
  const double s = stageScale();
  const Point pixel{p.x / s, p.y / s};
  // Walks from the last overlay to the first because the list runs bottom to top.
  for (auto o = overlays.rbegin(); o != overlays.rend(); ++o)
    if (rectContains(overlayPixelRect(*o, stageSize()), pixel)) return StageDragTarget::overlay(o->id);
  return elementTarget(pixel);
}

std::optional<StageDragTarget> StageDragGeometry::elementTarget(Point pixel) const {
  // Hits follow where the stored settings put things, not a drag's preview.
  const LayoutParams committed = settings_.layoutParams();
  const LayoutFrame current = frame(committed, true);
  // What may move is decided from the frame without shifts, while the hit rectangles below come
  // from the shifted one.
  const MovableElements movable = movableElements(frame(committed, false), stageSize());
  // The camera wins where it overlaps the screen. Its visible picture is tested, so a point in an
  // uncovered part of its slot can still reach the screen.
  if (movable.camera && rectContains(elementRect(true, current), pixel)) return StageDragTarget::camera();
  if (movable.screen && rectContains(current.screen, pixel)) return StageDragTarget::screen();
  return std::nullopt;
}

Point StageDragGeometry::snapToCentre(double x, double y, double width, double height) const {
  const Size stage = stageSize();
  // Six view points become pixels here, 12 at scale 0.5. On a 1920 wide stage a 500 wide box at x
  // 700 has its centre at 950, 10 off the middle, so x becomes 710.
  const double threshold = centreSnapPoints / stageScale();
  if (threshold > std::abs(x + width / 2 - stage.width / 2)) x = stage.width / 2 - width / 2;
  if (threshold > std::abs(y + height / 2 - stage.height / 2)) y = stage.height / 2 - height / 2;
  return {x, y};
}

Point StageDragGeometry::shifted(const StageDragState& d, Size t, bool isCamera) const {
  const Point start = isCamera ? d.startCamera : d.startScreen;
  // Shifts are shares of the view: 96 points across a 960 point view add 0.1 to the start. The
  // floor of 1 avoids dividing by zero in an empty view.
  const Point proposed{t.width / std::max(viewSize_.width, 1.0) + start.x,
                       t.height / std::max(viewSize_.height, 1.0) + start.y};
  // The camera clamps against its slot, not the visible picture inside it.
  const LayoutFrame home = frame(settings_.layoutParams(), false);
  const Point clamped = clampShift(proposed, isCamera ? home.camera : home.screen, stageSize());
  return {snappedHome(clamped.x), snappedHome(clamped.y)};
}

StageOverlay StageDragGeometry::moved(const StageOverlay& start, Size t) const {
  const Size stage = stageSize();
  const Rect r0 = overlayPixelRect(start, stage);
  const double s = stageScale();
  // The translation is converted to pixels and added to the start box before snapping, so a
  // snapped box comes free again once the pointer has gone far enough.
  const Point origin = snapToCentre(t.width / s + r0.minX(), t.height / s + r0.minY(), r0.width, r0.height);
  StageOverlay out = start;
  out.x = origin.x / std::max(stage.width, 1.0);
  out.y = origin.y / std::max(stage.height, 1.0);
  return out;
}

StageOverlay StageDragGeometry::resized(const StageOverlay& start, Size t) const {
  const Rect r0 = overlayPixelRect(start, stageSize());
  // Only the horizontal part of the drag counts; the box keeps its top-left corner.
  const double proposedWidth = t.width / stageScale() + r0.width;
  // One factor scales the overlay. A 200 pixel box dragged 50 points right at scale 0.5 becomes
  // 300 wide, so k is 1.5. Dragged far left, a 600 pixel box stops at 12 pixels, a factor of 0.02,
  // which is then raised to 0.05.
  const double k = std::max(std::max(proposedWidth, smallestResizeWidth) / std::max(r0.width, 1.0),
                            smallestResizeFactor);
  StageOverlay out = start;
  // Text grows through its font size; its width and height fields stay as they were.
  if (start.kind == OverlayKind::text) {
    out.fontSize = std::min(std::max(start.fontSize * k, 0.01), 0.4);
  } else {
    out.width = std::min(std::max(start.width * k, 0.01), 3.0);
    out.height = std::min(std::max(start.height * k, 0.01), 3.0);
  }
  return out;
}

// Works on its own copy and changes only the grabbed item's current value; the start values stay
// for the next call. An overlay target without a start overlay comes back unchanged.
StageDragState StageDragGeometry::dragged(StageDragState d, Size t) const {
  switch (d.target.kind) {
    case StageDragTarget::Kind::resize:
      if (d.startOverlay) d.overlay = resized(*d.startOverlay, t);
      break;
    case StageDragTarget::Kind::overlay:
      if (d.startOverlay) d.overlay = moved(*d.startOverlay, t);
      break;
    case StageDragTarget::Kind::camera: d.camera = shifted(d, t, true); break;
    case StageDragTarget::Kind::screen: d.screen = shifted(d, t, false); break;
  }
  return d;
}

}  // namespace qv
