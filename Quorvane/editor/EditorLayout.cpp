/*
 * Reads and changes the layout of camera and screen in the open take's document. A scene block
 * either holds a whole LayoutParams of its own or none, and then the take settings supply it.
 * Setters for one scene start from that resolved layout and store the result in the block, while
 * take-wide setters run the same change over the settings and each block's own layout. All changes
 * go through the model's edit or editIf, so undo, saving and the player's rebuild follow from
 * there. Sampling the key colour reads the movie on a worker first and edits when the result is
 * back.
 */
#include "editor/EditorLayout.h"

#include "compositor/ChromaKey.h"
#include "editor/EditorModel.h"
#include "media/VideoFileReader.h"
#include "takes/TakeFiles.h"

#include <algorithm>

namespace qv {

namespace {

bool inScenes(const EditDocument& d, int scene) { return scene >= 0 && scene < static_cast<int>(d.scenes.size()); }

// The index is checked again here because layoutParams passes it on unchecked; -1 simply gives the
// take layout.
LayoutParams effectiveLayout(const EditDocument& d, int scene) {
  if (inScenes(d, scene)) {
    if (const auto& own = d.scenes[static_cast<size_t>(scene)].params) return *own;
  }
  return d.settings.layoutParams();
}

}  // namespace

LayoutParams EditorLayout::layoutParams(int scene) const {
  const auto& doc = model_.doc();
  return doc ? effectiveLayout(*doc, scene) : LayoutParams{};
}

bool EditorLayout::updateLayout(int scene, const std::function<void(LayoutParams&)>& change) {
  return model_.editIf([&](EditDocument& d) {
    if (!inScenes(d, scene)) return false;
    // Resolved before the change, so a block without params gets a full copy of the take layout
    // with only the changed fields different.
    LayoutParams p = effectiveLayout(d, scene);
    change(p);
    d.scenes[static_cast<size_t>(scene)].params = p;
    return true;
  });
}

bool EditorLayout::setCameraCorner(CameraCorner corner, int scene) {
  return updateLayout(scene, [corner](LayoutParams& p) {
    p.cameraCorner = corner;
    p.cameraShift = {};
  });
}

bool EditorLayout::setShift(Point shift, ShiftTarget target, int scene) {
  return updateLayout(scene,
                      [=](LayoutParams& p) { (target == ShiftTarget::camera ? p.cameraShift : p.screenShift) = shift; });
}

bool EditorLayout::resetShift(int scene, ShiftTarget target) { return setShift({}, target, scene); }

bool EditorLayout::resetPositions(int scene) {
  return updateLayout(scene, [](LayoutParams& p) {
    p.cameraShift = {};
    p.screenShift = {};
  });
}

bool EditorLayout::useLayoutInAllScenes(int scene) {
  return model_.editIf([scene](EditDocument& d) {
    if (!inScenes(d, scene)) return false;
    const LayoutParams p = effectiveLayout(d, scene);
    for (SceneBlock& block : d.scenes) block.params = p;
    d.settings.setLayoutParams(p);
    return true;
  });
}

// The change runs once per layout instead of one result being copied around, so fields it leaves
// alone keep their differences: a new corner does not level the blocks' paddings. It must
// therefore bear being called several times.
bool EditorLayout::updateLayoutEverywhere(const std::function<void(LayoutParams&)>& change) {
  return model_.edit([&](EditDocument& d) {
    LayoutParams take = d.settings.layoutParams();
    change(take);
    d.settings.setLayoutParams(take);
    for (SceneBlock& block : d.scenes)
      if (block.params) change(*block.params);
  });
}

bool EditorLayout::setCameraCorner(CameraCorner corner) {
  return updateLayoutEverywhere([corner](LayoutParams& p) {
    p.cameraCorner = corner;
    p.cameraShift = {};
  });
}

bool EditorLayout::setPaddingY(double padding) {
  return updateLayoutEverywhere([padding](LayoutParams& p) { p.paddingY = padding; });
}

bool EditorLayout::sampleChromaKeyAtPlayhead() {
  const auto& take = model_.take();
  if (!take || !model_.doc()) return false;
  const QString movie = takeMoviePath(take->folder, TakeMovie::camera);
  const double at = std::max(model_.playhead(), 0.0);
  model_.offMain<std::optional<uint32_t>>(
      [movie, at]() -> std::optional<uint32_t> {
        VideoFileReader reader;
        if (!reader.open(movie) || !reader.seek(at)) return std::nullopt;
        std::optional<DecodedFrame> shown = reader.next();
        // The last picture presented by `at`: read on while the next one is due by then.
        while (shown) {
          std::optional<DecodedFrame> later = reader.next();
          // The margin absorbs rounding: with the playhead at 2.0, a frame stamped 2.0000005 still
          // counts as shown. At the movie's end the last frame read stays.
          if (!later || later->time > at + 1e-6) break;
          shown = std::move(later);
        }
        return shown ? sampleKeyColor(shown->bgra) : std::nullopt;
      },
      [this](std::optional<uint32_t> colour) {
        if (!colour) {
          model_.setErrorMessage(QStringLiteral("Couldn't read the camera picture at the playhead."));
          return;
        }
        model_.edit([&](EditDocument& d) { d.settings.chromaKeyHex = *colour; });
      });
  return true;
}

}  // namespace qv
