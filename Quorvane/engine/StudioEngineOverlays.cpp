// The engine's side of overlays: the edits that need the renderer's measure or
// a colour, and the drag preview on the render side. The edits themselves are
// the document's; the engine's observer hands changed overlays to the render
// side and logs them into a running take.

#include "engine/StudioEngine.h"

#include "engine/EngineRenderSide.h"
#include "compositor/OverlayPlayback.h"
#include "engine/OverlayCentering.h"
#include "platform/Color.h"
#include "platform/SerialQueue.h"

#include <algorithm>

namespace qv {

namespace {

void replaceFirst(std::vector<StageOverlay>& list, const StageOverlay& overlay) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const StageOverlay& o) { return o.id == overlay.id; });
  if (it != list.end()) *it = overlay;
}

}  // namespace

void StudioEngine::centerOverlay(QUuid id, Size canvas) {
  document_.updateOverlay(id, [canvas](StageOverlay& o) { qv::centerOverlay(o, canvas); });
}

void StudioEngine::setOverlayColor(QUuid id, uint32_t StageOverlay::* field, const QColor& color) {
  document_.setOverlayColor(id, field, hexValue(color));
}

void StudioEngine::previewOverlay(const StageOverlay& overlay) {
  const bool everyScene = document_.isOnEveryScene(overlay.id);
  renderQueue_->async([this, overlay, everyScene] {
    replaceFirst(everyScene ? render_->rSettings.globalOverlays : render_->composer.state().overlays.rOverlays,
                 overlay);
  });
}

void StudioEngine::restartVideoOverlay(QUuid id) {
  const std::optional<StageOverlay> overlay = document_.overlay(id);
  if (!overlay || overlay->kind != OverlayKind::video) return;
  renderQueue_->async([this, clip = playbackClip(*overlay)] { render_->videoOverlays.restart(clip); });
}

std::vector<StageOverlay> StudioEngine::renderGlobalOverlays() const {
  std::vector<StageOverlay> copy;
  renderQueue_->sync([this, &copy] { copy = render_->rSettings.globalOverlays; });
  return copy;
}

}  // namespace qv
