// The document's edits of the scene's overlays and the every-scene overlays
// (the watermarks): adding, editing, reordering, moving between the lists,
// removing and the watermarks' show/hide.

#include "model/StageDocument.h"

#include "platform/Localization.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

using Overlays = std::vector<StageOverlay>;

// The pointer leads into the list itself and goes stale once overlays are added or removed; null
// when the id is absent.
StageOverlay* findIn(Overlays& list, const QUuid& id) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const StageOverlay& o) { return o.id == id; });
  return it == list.end() ? nullptr : &*it;
}

// Exchanges the first overlay with the id and the one at its clamped target.
// False when the list has no such overlay.
bool moveWithin(Overlays& list, const QUuid& id, int offset) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const StageOverlay& o) { return o.id == id; });
  if (it == list.end()) return false;
  // A match means the list has at least one overlay, so the upper bound below is never negative.
  // With three overlays and i = 1, an offset of 5 gives 2 and an offset of -5 gives 0.
  const int64_t i = it - list.begin();
  // Wide, so an offset near the int limits can't overflow.
  const int64_t target = std::min(std::max<int64_t>(i + int64_t(offset), 0), int64_t(list.size()) - 1);
  // An exchange, not a shift: moving A by 2 in A, B, C gives C, B, A.
  if (target != i) std::swap(list[std::size_t(i)], list[std::size_t(target)]);
  // Also true when clamping left the overlay in place, so moveOverlay() still commits a step at
  // the end of a list.
  return true;
}

void eraseID(Overlays& list, const QUuid& id) {
  std::erase_if(list, [&](const StageOverlay& o) { return o.id == id; });
}

}  // namespace

void StageDocument::addOverlay(const StageOverlay& overlay, bool onEveryScene) {
  StudioSettings copy = settings_;
  (onEveryScene ? copy.globalOverlays : copy.overlays).push_back(overlay);
  commit(localized(QStringLiteral("Add Overlay")), std::move(copy));
  // Selected after the commit, so observers of selectionChanged() find the overlay in settings().
  setSelectedOverlayID(overlay.id);
}

std::optional<StageOverlay> StageDocument::overlay(QUuid id) const {
  // The same list order as in editOverlay(), so with an id in both lists a read and an edit meet
  // the same overlay.
  for (const Overlays* list : {&settings_.overlays, &settings_.globalOverlays})
    for (const StageOverlay& o : *list)
      if (o.id == id) return o;
  return std::nullopt;
}

bool StageDocument::isOnEveryScene(QUuid id) const {
  return std::any_of(settings_.globalOverlays.begin(), settings_.globalOverlays.end(),
                     [&](const StageOverlay& o) { return o.id == id; });
}

// The target points into the copy, so the change must run before the copy is moved into commit().
// Unlike edit(), this doesn't compare the values: a change that alters nothing is still recorded.
bool StageDocument::editOverlay(const QString& label, QUuid id, const std::function<void(StageOverlay&)>& change) {
  StudioSettings copy = settings_;
  StageOverlay* target = findIn(copy.overlays, id);
  if (!target) target = findIn(copy.globalOverlays, id);
  if (!target) return false;
  change(*target);
  commit(label, std::move(copy));
  return true;
}

bool StageDocument::toggleOverlayVisibility(QUuid id) {
  return editOverlay(localized(QStringLiteral("Show or Hide Overlay")), id,
                     [](StageOverlay& o) { o.visible = !o.visible; });
}

bool StageDocument::resizeOverlay(QUuid id, double toWidth) {
  return editOverlay(localized(QStringLiteral("Resize Overlay")), id,
                     [toWidth](StageOverlay& o) { o.resize(toWidth); });
}

bool StageDocument::updateOverlay(QUuid id, const std::function<void(StageOverlay&)>& change) {
  // An empty function tests false and stops here; calling it would throw.
  return change && editOverlay(localized(QStringLiteral("Edit Overlay")), id, change);
}

bool StageDocument::setOverlayColor(QUuid id, uint32_t StageOverlay::* field, uint32_t hex) {
  // A null member pointer tests false, so it is never dereferenced.
  return field && editOverlay(localized(QStringLiteral("Change Overlay Colour")), id,
                              [field, hex](StageOverlay& o) { o.*field = hex; });
}

bool StageDocument::moveOverlay(QUuid id, int offset) {
  StudioSettings copy = settings_;
  // The second list is tried only when the first lacks the id, so at most one list changes.
  if (!moveWithin(copy.overlays, id, offset) && !moveWithin(copy.globalOverlays, id, offset)) return false;
  commit(localized(QStringLiteral("Move Overlay")), std::move(copy));
  return true;
}

bool StageDocument::setOverlay(QUuid id, bool onEveryScene) {
  const auto found = overlay(id);
  if (!found || onEveryScene == isOnEveryScene(id)) return false;
  StudioSettings copy = settings_;
  // `found` is a copy of the overlay, so it survives the erasing. Clearing both lists first leaves
  // exactly one overlay with this id after the append.
  eraseID(copy.overlays, id);
  eraseID(copy.globalOverlays, id);
  (onEveryScene ? copy.globalOverlays : copy.overlays).push_back(*found);
  commit(localized(QStringLiteral("Move Overlay")), std::move(copy));
  return true;
}

bool StageDocument::removeOverlay(QUuid id) {
  // Checked first, so an unknown id records no step.
  if (!overlay(id)) return false;
  StudioSettings copy = settings_;
  eraseID(copy.overlays, id);
  eraseID(copy.globalOverlays, id);
  commit(localized(QStringLiteral("Remove Overlay")), std::move(copy));
  // The selection goes last: while changed() is emitted it can still name the removed overlay, so
  // observers must accept an id that overlay() no longer finds.
  if (selectedOverlayID_ == id) setSelectedOverlayID(std::nullopt);
  return true;
}

bool StageDocument::watermarksVisible() const {
  return std::any_of(settings_.globalOverlays.begin(), settings_.globalOverlays.end(),
                     [](const StageOverlay& o) { return o.visible; });
}

void StageDocument::toggleWatermarks() {
  // Decided once for the whole list: with one of three shown, all three become hidden, and the
  // next call shows all three. An empty list counts as hidden and still records a step.
  const bool show = !watermarksVisible();
  StudioSettings copy = settings_;
  for (StageOverlay& o : copy.globalOverlays) o.visible = show;
  commit(localized(show ? QStringLiteral("Show Watermarks") : QStringLiteral("Hide Watermarks")), std::move(copy));
}

}  // namespace qv
