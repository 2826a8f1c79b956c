/*
 * Turns the scene under the playhead into rectangles that can be pointed at and dragged. Layouts
 * are computed in output pixels and scaled to view points only at the end, while incoming points
 * go the other way. Hit tests and new shifts start from the stored layout; outlines use the one
 * with the drag's shift put in. The document is held by reference, so it has to outlive this
 * object.
 */
#include "app/editorui/EditorStageGeometry.h"

#include "app/stage/StageDragGeometry.h"
#include "model/LayoutGeometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

EditorStageGeometry::EditorStageGeometry(const std::optional<EditDocument>& doc, double playhead, double cameraAspect,
                                         ParamsOf paramsOf, Size viewSize, std::optional<EditorStageDrag> drag)
    : doc_(doc),
      playhead_(playhead),
      cameraAspect_(cameraAspect),
      paramsOf_(std::move(paramsOf)),
      viewSize_(viewSize),
      drag_(std::move(drag)) {}

Size EditorStageGeometry::stageSize() const { return doc_ ? doc_->settings.outputSize() : Size{1920, 1080}; }

double EditorStageGeometry::scale() const {
  const double width = stageSize().width;
  return width > 0 ? viewSize_.width / width : 1;
}

std::optional<int> EditorStageGeometry::currentBlock() const {
  if (!doc_ || doc_->scenes.empty()) return std::nullopt;
  // Searched from the back, which relies on the scenes being sorted by start. With starts 0, 5 and
  // 9, a playhead at 4.99995 already gives block 1, since 5 is within the tolerance.
  for (int i = int(doc_->scenes.size()) - 1; i >= 0; --i)
    if (doc_->scenes[size_t(i)].start <= playhead_ + startTolerance) return i;
  return 0;
}

StageScene EditorStageGeometry::sceneOf(int block) const {
  if (!doc_ || block < 0 || block >= int(doc_->scenes.size())) return StageScene::screenAndCamera;
  return doc_->scenes[size_t(block)].scene;
}

LayoutParams EditorStageGeometry::displayParams(int block) const {
  LayoutParams params = paramsOf_(block);
  if (drag_ && drag_->block == block)
    (drag_->target == EditorStageTarget::camera ? params.cameraShift : params.screenShift) = drag_->shift;
  return params;
}

LayoutFrame EditorStageGeometry::frameOf(int block, const LayoutParams& params, bool resolved) const {
  return resolved ? resolvedLayoutFrame(sceneOf(block), params, stageSize())
                  : layoutFrame(sceneOf(block), params, stageSize());
}

Rect EditorStageGeometry::visibleCamera(const LayoutFrame& frame) const {
  // A fit this close to zero skips the aspect computation and takes the layout's rectangle as it
  // is.
  if (frame.cameraFit <= fitThreshold) return frame.camera;
  const Rect fitted = aspectFitRect(cameraAspect_, frame.camera);
  return interpolateRect(frame.camera, fitted, frame.cameraFit);
}

Rect EditorStageGeometry::toView(const Rect& pixels) const {
  const double s = scale();
  return {pixels.x * s, pixels.y * s, pixels.width * s, pixels.height * s};
}

std::optional<EditorStageTarget> EditorStageGeometry::hit(Point viewPoint) const {
  const std::optional<int> block = currentBlock();
  if (!block) return std::nullopt;
  const LayoutParams params = paramsOf_(*block);
  const LayoutFrame resolved = frameOf(*block, params, true);
  // Whether an element may move is judged on the unshifted frame, but the point is tested against
  // the shifted one, where the element is seen.
  const LayoutFrame base = frameOf(*block, params, false);
  const double s = scale();
  const Point pixel{viewPoint.x / s, viewPoint.y / s};
  const MovableElements movable = movableElements(base, stageSize());
  if (movable.camera && rectContains(visibleCamera(resolved), pixel)) return EditorStageTarget::camera;
  if (movable.screen && rectContains(resolved.screen, pixel)) return EditorStageTarget::screen;
  return std::nullopt;
}

Point EditorStageGeometry::dragged(const EditorStageDrag& drag, Size translation) const {
  // The clamp needs the unshifted rectangle because the candidate already holds the whole shift,
  // start included; a shifted one would count it twice.
  const LayoutFrame base = frameOf(drag.block, paramsOf_(drag.block), false);
  const Rect rect = drag.target == EditorStageTarget::screen ? base.screen : base.camera;
  // On a view 800 points wide, a pull of 80 points adds 0.1 to the starting shift. The floor of 1
  // keeps an empty view from dividing by zero.
  const Point candidate{translation.width / std::max(viewSize_.width, 1.0) + drag.start.x,
                        translation.height / std::max(viewSize_.height, 1.0) + drag.start.y};
  Point clamped = clampShift(candidate, rect, stageSize());
  if (std::abs(clamped.x) < homeSnap) clamped.x = 0;
  if (std::abs(clamped.y) < homeSnap) clamped.y = 0;
  return clamped;
}

Rect EditorStageGeometry::outline(EditorStageTarget target, bool home) const {
  const std::optional<int> block = currentBlock();
  if (!block) return {};
  const LayoutFrame frame = frameOf(*block, displayParams(*block), !home);
  return toView(target == EditorStageTarget::screen ? frame.screen : visibleCamera(frame));
}

}  // namespace qv
