/*
 * Reads and changes the layout of single scenes or of the whole take. A scene either has its own
 * parameters or uses those in the take's settings. Changes to one scene go through updateLayout,
 * which gives it its own set; changes to all go through updateLayoutEverywhere, which keeps the
 * scenes' other differences.
 */
#include "editor/EditorModel.h"

namespace qv {

namespace {

bool inScenes(const EditDocument& d, int scene) { return scene >= 0 && scene < static_cast<int>(d.scenes.size()); }

// An index outside the scenes, such as -1, gives the take's layout.
LayoutParams effectiveLayout(const EditDocument& d, int scene) {
  if (inScenes(d, scene)) {
    if (const auto& own = d.scenes[static_cast<size_t>(scene)].params) return *own;
  }
  return d.settings.layoutParams();
}

}  // namespace

LayoutParams EditorModel::layoutParams(int scene) const {
  return doc_ ? effectiveLayout(*doc_, scene) : LayoutParams{};
}

void EditorModel::updateLayout(int scene, const std::function<void(LayoutParams&)>& change) {
  edit([&](EditDocument& d) {
    if (!inScenes(d, scene)) return;
    // Starts from what the scene shows now, so the first change to an inheriting scene keeps its
    // other values.
    LayoutParams p = effectiveLayout(d, scene);
    change(p);
    d.scenes[static_cast<size_t>(scene)].params = p;
  });
}

void EditorModel::setCameraCorner(CameraCorner corner, int scene) {
  updateLayout(scene, [corner](LayoutParams& p) {
    p.cameraCorner = corner;
    // The shift was made from the old corner, so the camera starts unshifted in the new one.
    p.cameraShift = {};
  });
}

void EditorModel::setShift(Point shift, ShiftTarget target, int scene) {
  updateLayout(scene, [=](LayoutParams& p) { (target == ShiftTarget::camera ? p.cameraShift : p.screenShift) = shift; });
}

void EditorModel::resetShift(int scene, ShiftTarget target) { setShift({}, target, scene); }

void EditorModel::resetPositions(int scene) {
  updateLayout(scene, [](LayoutParams& p) {
    p.cameraShift = {};
    p.screenShift = {};
  });
}

// Unlike updateLayoutEverywhere, this overwrites the scenes' own layouts completely.
void EditorModel::useLayoutInAllScenes(int scene) {
  edit([scene](EditDocument& d) {
    if (!inScenes(d, scene)) return;
    const LayoutParams p = effectiveLayout(d, scene);
    for (SceneBlock& block : d.scenes) block.params = p;
    d.settings.setLayoutParams(p);
  });
}

// The change runs once on the take's layout and once on each scene's own, so it should set only
// the fields it means to. Scenes without their own follow the take.
void EditorModel::updateLayoutEverywhere(const std::function<void(LayoutParams&)>& change) {
  edit([&](EditDocument& d) {
    LayoutParams take = d.settings.layoutParams();
    change(take);
    d.settings.setLayoutParams(take);
    for (SceneBlock& block : d.scenes)
      if (block.params) change(*block.params);
  });
}

void EditorModel::setCameraCorner(CameraCorner corner) {
  updateLayoutEverywhere([corner](LayoutParams& p) {
    p.cameraCorner = corner;
    p.cameraShift = {};
  });
}

void EditorModel::setPaddingY(double padding) {
  updateLayoutEverywhere([padding](LayoutParams& p) { p.paddingY = padding; });
}

}  // namespace qv
