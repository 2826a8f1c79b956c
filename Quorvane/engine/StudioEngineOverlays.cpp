// The engine's operations on the scene's overlays and the every-scene
// overlays: adding, editing, reordering, moving between the lists, removing,
// the drag preview and the watermarks' show/hide. Commits go through
// setSettings(); the observer hands changed overlays to the render side and
// logs them into a running take.

#include "engine/StudioEngine.h"

#include "engine/EngineRenderSide.h"
#include "engine/OverlayCentering.h"
#include "platform/Color.h"
#include "platform/SerialQueue.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

using Overlays = std::vector<StageOverlay>;

StageOverlay* findIn(Overlays& list, const QUuid& id) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const StageOverlay& o) { return o.id == id; });
  return it == list.end() ? nullptr : &*it;
}

// Exchanges the first overlay with the id and the one at its clamped target.
// False when the list has no such overlay.
bool moveWithin(Overlays& list, const QUuid& id, int offset) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const StageOverlay& o) { return o.id == id; });
  if (it == list.end()) return false;
  const int64_t i = it - list.begin();
  // Wide, so an offset near the int limits can't overflow.
  const int64_t target = std::min(std::max<int64_t>(i + int64_t(offset), 0), int64_t(list.size()) - 1);
  if (target != i) std::swap(list[std::size_t(i)], list[std::size_t(target)]);
  return true;
}

void eraseID(Overlays& list, const QUuid& id) {
  std::erase_if(list, [&](const StageOverlay& o) { return o.id == id; });
}

void replaceFirst(Overlays& list, const StageOverlay& overlay) {
  if (StageOverlay* o = findIn(list, overlay.id)) *o = overlay;
}

}  // namespace

void StudioEngine::addOverlay(const StageOverlay& overlay, bool onEveryScene) {
  StudioSettings copy = settings_;
  (onEveryScene ? copy.globalOverlays : copy.overlays).push_back(overlay);
  setSettings(std::move(copy));
  setSelectedOverlayID(overlay.id);
}

std::optional<StageOverlay> StudioEngine::overlay(QUuid id) const {
  for (const Overlays* list : {&settings_.overlays, &settings_.globalOverlays})
    for (const StageOverlay& o : *list)
      if (o.id == id) return o;
  return std::nullopt;
}

bool StudioEngine::isOnEveryScene(QUuid id) const {
  return std::any_of(settings_.globalOverlays.begin(), settings_.globalOverlays.end(),
                     [&](const StageOverlay& o) { return o.id == id; });
}

bool StudioEngine::editOverlay(QUuid id, const std::function<void(StageOverlay&)>& change) {
  StudioSettings copy = settings_;
  StageOverlay* target = findIn(copy.overlays, id);
  if (!target) target = findIn(copy.globalOverlays, id);
  if (!target) return false;
  change(*target);
  setSettings(std::move(copy));
  return true;
}

void StudioEngine::toggleOverlayVisibility(QUuid id) {
  editOverlay(id, [](StageOverlay& o) { o.visible = !o.visible; });
}

void StudioEngine::resizeOverlay(QUuid id, double toWidth) {
  editOverlay(id, [toWidth](StageOverlay& o) { o.resize(toWidth); });
}

void StudioEngine::centerOverlay(QUuid id, Size canvas) {
  editOverlay(id, [canvas](StageOverlay& o) { qv::centerOverlay(o, canvas); });
}

void StudioEngine::updateOverlay(QUuid id, const std::function<void(StageOverlay&)>& change) {
  if (change) editOverlay(id, change);
}

void StudioEngine::setOverlayColor(QUuid id, uint32_t StageOverlay::* field, const QColor& color) {
  if (!field) return;
  const uint32_t hex = hexValue(color);
  editOverlay(id, [field, hex](StageOverlay& o) { o.*field = hex; });
}

void StudioEngine::moveOverlay(QUuid id, int offset) {
  StudioSettings copy = settings_;
  if (!moveWithin(copy.overlays, id, offset)) moveWithin(copy.globalOverlays, id, offset);
  setSettings(std::move(copy));
}

void StudioEngine::setOverlay(QUuid id, bool onEveryScene) {
  const auto found = overlay(id);
  if (!found || onEveryScene == isOnEveryScene(id)) return;
  StudioSettings copy = settings_;
  eraseID(copy.overlays, id);
  eraseID(copy.globalOverlays, id);
  (onEveryScene ? copy.globalOverlays : copy.overlays).push_back(*found);
  setSettings(std::move(copy));
}

void StudioEngine::removeOverlay(QUuid id) {
  StudioSettings copy = settings_;
  eraseID(copy.overlays, id);
  eraseID(copy.globalOverlays, id);
  setSettings(std::move(copy));
  if (selectedOverlayID_ == id) setSelectedOverlayID(std::nullopt);
}

void StudioEngine::previewOverlay(const StageOverlay& overlay) {
  const bool everyScene = isOnEveryScene(overlay.id);
  renderQueue_->async([this, overlay, everyScene] {
    replaceFirst(everyScene ? render_->rSettings.globalOverlays : render_->composer.state().overlays.rOverlays,
                 overlay);
  });
}

bool StudioEngine::watermarksVisible() const {
  return std::any_of(settings_.globalOverlays.begin(), settings_.globalOverlays.end(),
                     [](const StageOverlay& o) { return o.visible; });
}

void StudioEngine::toggleWatermarks() {
  const bool show = !watermarksVisible();
  StudioSettings copy = settings_;
  for (StageOverlay& o : copy.globalOverlays) o.visible = show;
  setSettings(std::move(copy));
}

void StudioEngine::setSelectedOverlayID(std::optional<QUuid> id) {
  if (selectedOverlayID_ == id) return;
  selectedOverlayID_ = std::move(id);
  emit changed();
}

std::vector<StageOverlay> StudioEngine::renderGlobalOverlays() const {
  std::vector<StageOverlay> copy;
  renderQueue_->sync([this, &copy] { copy = render_->rSettings.globalOverlays; });
  return copy;
}

}  // namespace qv
