#pragma once
// The editor model's layout of camera and screen: per scene block (which then
// owns its layout) or take-wide, and the camera's key colour. Each edit answers
// whether it was accepted; a refused one changes nothing.
//
// Threads: main thread, as its model.

#include "takes/EditDocument.h"

#include <functional>

namespace qv {

class EditorModel;

class EditorLayout {
 public:
  explicit EditorLayout(EditorModel& model) : model_(model) {}

  // A scene block's layout: its own params, else the take layout (also for an
  // index outside the list); the defaults without a document.
  LayoutParams layoutParams(int scene) const;
  // Per scene: the change lands on the block's effective layout, which then
  // becomes its own (it stops following the take layout). Refused for an
  // index outside the list. Each commits once, unchanged values too.
  bool updateLayout(int scene, const std::function<void(LayoutParams&)>& change);
  // A corner always clears the camera shift, so the camera lands in it.
  bool setCameraCorner(CameraCorner corner, int scene);
  enum class ShiftTarget { camera, screen };
  bool setShift(Point shift, ShiftTarget target, int scene);
  bool resetShift(int scene, ShiftTarget target);
  bool resetPositions(int scene);
  // Every block gets block `scene`'s effective layout as its own, and the take
  // layout becomes it too: one step.
  bool useLayoutInAllScenes(int scene);
  // Take-wide: the take layout and the own params of the blocks that have
  // them; blocks without follow the take layout anyway.
  bool updateLayoutEverywhere(const std::function<void(LayoutParams&)>& change);
  bool setCameraCorner(CameraCorner corner);
  bool setPaddingY(double padding);
  // The key colour from the camera picture at the playhead (upright), stored
  // in the document's chroma settings as one edit; read off the main thread
  // (accepted: the read began; refused without a take).
  bool sampleChromaKeyAtPlayhead();

 private:
  EditorModel& model_;
};

}  // namespace qv
