#pragma once
// What the edit document's scene blocks give at one take time: the block in
// force, the screen look, the layout (blended from the previous block's while a
// change is under way) and the overlays with their fades and running clocks.
// Pure functions of the document and the time; any thread.
//
// The block in force is the last one (searching from the end) that starts at
// most 0.1 ms after the time, else block 0. It assumes blocks in ascending start
// order, as the editor keeps them; another order is read by the same rule.

#include "compositor/OverlayLayer.h"
#include "model/ScreenLook.h"
#include "model/StageLayout.h"
#include "model/StageOverlay.h"
#include "platform/Geometry.h"
#include "takes/EditDocument.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace qv {

// The index of the block in force at `t`; nothing without blocks.
std::optional<std::size_t> currentSceneBlock(const std::vector<SceneBlock>& blocks, double t);

// The look of the block in force or of the nearest earlier block that has one.
std::optional<ScreenLook> screenLookAt(const EditDocument& doc, double t);

// The settings with the fifteen screen-look values replaced by `look`'s.
StudioSettings withScreenLook(StudioSettings settings, const ScreenLook& look);

// The layout on a stage of `canvas` pixels; after a block change it eases from
// the previous block's frame over the settings' transition time (at least
// 0.05 s).
LayoutFrame layoutFrameAt(const EditDocument& doc, Size canvas, double t);

// The overlays in force for block i: those of the nearest block at or before it
// that has its own, else the settings' overlays. The same for the overlays
// shown on every scene.
std::vector<StageOverlay> sceneOverlaysFor(const EditDocument& doc, std::size_t block);
std::vector<StageOverlay> globalOverlaysFor(const EditDocument& doc, std::size_t block);

struct OverlayLayers {
  std::vector<OverlayLayer> scene;   // leaving overlays first, then the block's own
  std::vector<OverlayLayer> global;  // never fade
  friend bool operator==(const OverlayLayers&, const OverlayLayers&) = default;
};

// The layers at `t`. An overlay's clock counts from when it first appeared, so
// a scene change that keeps it doesn't restart it; on a change to a block with
// overlays of its own, the ones that leave and arrive cross-fade with the
// layout while the ones that stay keep full opacity.
OverlayLayers overlayLayersAt(const EditDocument& doc, double t);

}  // namespace qv
