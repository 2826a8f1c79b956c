#pragma once
// The arithmetic of the editor stage's drag overlay, apart from any widget: the
// scene block under the playhead, where its camera and screen lie (with a
// drag's shift standing in for the stored one), what a point of the picture
// hits, and the shift a drag's translation gives. Built per event from the
// model's state and dropped.
//
// Thread: main (reads the editor model's state).

#include "model/StageLayout.h"
#include "platform/Geometry.h"
#include "takes/EditDocument.h"

#include <functional>
#include <optional>

namespace qv {

enum class EditorStageTarget { camera, screen };

// One drag in progress: what it moves, in which block, from which shift to
// which (fractions of the output frame).
struct EditorStageDrag {
  EditorStageTarget target = EditorStageTarget::camera;
  int block = 0;
  Point start;
  Point shift;
  friend bool operator==(const EditorStageDrag&, const EditorStageDrag&) = default;
};

class EditorStageGeometry {
 public:
  // Each axis of a dragged shift closer than this to 0 lands on 0.
  static constexpr double homeSnap = 0.012;
  // The playhead counts as inside a block starting this much after it.
  static constexpr double startTolerance = 0.0001;
  static constexpr double fitThreshold = 0.001;

  // `params` gives a block's effective layout (the model's layoutParams).
  using ParamsOf = std::function<LayoutParams(int block)>;

  EditorStageGeometry(const std::optional<EditDocument>& doc, double playhead, double cameraAspect,
                      ParamsOf paramsOf, Size viewSize, std::optional<EditorStageDrag> drag);

  // The output frame's size: the document's, 1920 × 1080 without one.
  Size stageSize() const;
  // View points per output pixel (1 for an empty stage).
  double scale() const;
  // The block under the playhead: the last starting by it, else the first;
  // none without a document or blocks.
  std::optional<int> currentBlock() const;
  StageScene sceneOf(int block) const;
  // A block's layout with a drag of that block standing in for its shift.
  LayoutParams displayParams(int block) const;
  // The camera's rectangle drawn toward the picture's own shape as far as the
  // frame fits the camera.
  Rect visibleCamera(const LayoutFrame& frame) const;
  // What lies under a point (view points) in the current block: the camera
  // before the screen.
  std::optional<EditorStageTarget> hit(Point viewPoint) const;
  // The shift a drag reaches after `translation` (view points): clamped to
  // keep the unshifted element on the stage, each small axis exactly 0.
  Point dragged(const EditorStageDrag& drag, Size translation) const;

  // Where the outline of `target` goes in view points, home (without shifts)
  // or live (the display params' shifts).
  Rect outline(EditorStageTarget target, bool home) const;

 private:
  LayoutFrame frameOf(int block, const LayoutParams& params, bool resolved) const;
  Rect toView(const Rect& pixels) const;

  const std::optional<EditDocument>& doc_;
  double playhead_;
  double cameraAspect_;
  ParamsOf paramsOf_;
  Size viewSize_;
  std::optional<EditorStageDrag> drag_;
};

}  // namespace qv
