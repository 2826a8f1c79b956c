#pragma once
// The arithmetic behind the stage drag overlay: output pixels of the program
// frame map to view points of the preview with one factor, every overlay
// covers an unrotated pixel box, a point of the preview lies on a handle, an
// overlay, the camera or the screen (in that order), and a drag's translation
// becomes a new camera or screen shift, overlay position or overlay size.
//
// A StageDragGeometry is a short-lived reading of the engine's published state
// (it keeps a reference to the settings it is given): build one per event and
// drop it. It draws nothing and depends on no widget.
//
// Thread: main (the engine's published state is read there).

#include "app/stage/StageDragState.h"
#include "app/stage/StageDragTarget.h"
#include "model/StageLayout.h"
#include "model/StageOverlay.h"
#include "model/StudioSettings.h"
#include "platform/Geometry.h"

#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

// The box, in output pixels, that `overlay` covers on a canvas of W x H pixels,
// ignoring its rotation: text by its laid-out letters (plus the background's
// padding), a shape by its shares, a picture or video by its width share and
// aspect; shapes and pictures never under 2 pixels a side.
Rect overlayPixelRect(const StageOverlay& overlay, Size canvas);

// Containment with the minimum edges inside and the maximum edges outside.
bool rectContains(const Rect& rect, Point point);

class StageDragGeometry {
 public:
  // Where the camera picture shows inside a frame's camera slot (the engine's
  // visibleCameraRect, which knows the real camera's aspect).
  using CameraRect = std::function<Rect(const LayoutFrame&)>;

  static constexpr double handleSide = 12;       // points
  static constexpr double handleSlop = 4;        // points the handle's hit square grows by on each side
  static constexpr double homeSnapShare = 0.012;  // a shift closer than this to 0 lands on 0
  static constexpr double centreSnapPoints = 6;
  static constexpr double smallestResizeWidth = 12;  // pixels
  static constexpr double smallestResizeFactor = 0.05;

  StageDragGeometry(const StudioSettings& settings, StageScene layout, std::optional<QUuid> selectedOverlayID,
                    CameraRect visibleCameraRect, Size viewSize, std::optional<StageDragState> drag);

  // The program frame W x H in pixels.
  Size stageSize() const;
  // View points per output pixel: viewSize.width / W, or 1 when W is 0.
  double stageScale() const;
  Rect viewRect(const Rect& pixels) const;

  // The scene's overlays, then the every-scene ones, visible only, bottom first;
  // a drag's edited copy stands in for its overlay.
  std::vector<StageOverlay> visibleOverlays() const;
  // The element of visibleOverlays named by the selection, if any.
  std::optional<StageOverlay> selectedOverlay() const;
  // The settings' layout parameters with a drag's previewed shifts.
  LayoutParams liveLayoutParams() const;
  // Where the layout places camera and screen before (home) and after (current)
  // the live shifts.
  LayoutFrame homeFrame() const;
  LayoutFrame currentFrame() const;
  // The camera's visible rectangle or the screen's box in `frame`, in pixels.
  Rect elementRect(bool isCamera, const LayoutFrame& frame) const;
  // Corner radius of an element's outline in view points.
  double outlineRadius(bool isCamera, const LayoutFrame& frame) const;
  // The resize handle's square for an overlay's view rectangle: centred on its
  // bottom-right corner.
  static Rect handleRect(const Rect& overlayViewRect);

  // What lies under `point` (view points): the selected overlay's handle, then
  // the topmost overlay, then the camera, then the screen; none otherwise.
  std::optional<StageDragTarget> target(Point point) const;

  // A proposed pixel origin pulled onto the stage's centre lines when the box's
  // centre comes within six view points of them, each axis on its own.
  Point snapToCentre(double x, double y, double width, double height) const;

  // The drag rules: each starts from the drag's start values and the total
  // translation in view points.
  Point shifted(const StageDragState& drag, Size translation, bool isCamera) const;
  StageOverlay moved(const StageOverlay& start, Size translation) const;
  StageOverlay resized(const StageOverlay& start, Size translation) const;
  // `drag` after one change of its gesture, by what it grabbed.
  StageDragState dragged(StageDragState drag, Size translation) const;

 private:
  LayoutFrame frame(const LayoutParams& params, bool resolved) const;
  std::optional<StageDragTarget> elementTarget(Point pixel) const;

  const StudioSettings& settings_;
  StageScene layout_;
  std::optional<QUuid> selectedOverlayID_;
  CameraRect visibleCameraRect_;
  Size viewSize_;
  std::optional<StageDragState> drag_;
};

}  // namespace qv
