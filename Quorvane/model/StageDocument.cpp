/*
 * Holds the live settings value and funnels its changes through one path. An edit changes a copy,
 * commitSwitch() completes and records it, and replace() installs it and emits changed(); undo and
 * redo enter at replace(), so they add no step. The switch passed along can be read only while the
 * signal runs.
 */
#include "model/StageDocument.h"

#include "platform/Localization.h"

#include <utility>

namespace qv {

StageDocument::StageDocument(StudioSettings initial, std::size_t historyBound, QObject* parent)
    : QObject(parent), settings_(std::move(initial)), history_(historyBound) {}

void StageDocument::commit(const QString& label, StudioSettings after) {
  commitSwitch(label, std::move(after), std::nullopt);
}

bool StageDocument::edit(const QString& label, const std::function<void(StudioSettings&)>& change) {
  StudioSettings copy = settings_;
  change(copy);
  if (copy == settings_) return false;
  commit(label, std::move(copy));
  return true;
}

void StageDocument::commitSwitch(const QString& label, StudioSettings after, std::optional<StageSwitch> stageSwitch) {
  // The active scene always holds the live stage, so every step is whole.
  after.storeActiveScene();
  // Recorded while settings_ is still the old value, and before observers run, so an undo() called
  // from one finds this step.
  history_.record(label, settings_, after);
  replace(std::move(after), stageSwitch);
}

void StageDocument::replace(StudioSettings value, std::optional<StageSwitch> stageSwitch) {
  // The old value moves into a local, so a nested commit can't alter the `before` that observers
  // are reading.
  const StudioSettings before = std::exchange(settings_, std::move(value));
  // Restored afterwards: an observer may commit again while this one is emitted.
  const auto outer = std::exchange(stageSwitch_, stageSwitch);
  emit changed(before, settings_);
  stageSwitch_ = outer;
}

bool StageDocument::undo() {
  const auto step = history_.undo();
  if (!step) return false;
  replace(step->before, std::nullopt);
  return true;
}

bool StageDocument::redo() {
  const auto step = history_.redo();
  if (!step) return false;
  replace(step->after, std::nullopt);
  return true;
}

void StageDocument::setSelectedOverlayID(std::optional<QUuid> id) {
  if (selectedOverlayID_ == id) return;
  selectedOverlayID_ = std::move(id);
  emit selectionChanged();
}

bool StageDocument::applyPreset(const QByteArray& json) {
  StudioSettings copy = settings_;
  if (!copy.applyPreset(json)) return false;
  // Cleared only once the preset has parsed, so a refused one leaves the selection alone.
  setSelectedOverlayID(std::nullopt);
  const QString label = localized(QStringLiteral("Load Preset"));
  if (const auto active = copy.activeSceneIndex()) {
    // Taken before the move below empties the copy.
    const QUuid id = copy.scenes[*active].id;
    commitSwitch(label, std::move(copy), StageSwitch{id, true});
  } else {
    commit(label, std::move(copy));
  }
  return true;
}

}  // namespace qv
