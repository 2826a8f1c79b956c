// The document's edits of the scene list and the stage layout. A switch applies
// the scene's stored stage; commit() writes the live stage back into the active
// scene, so the list and the stage never disagree.

#include "model/StageDocument.h"

#include "platform/Localization.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

// An index rather than a pointer, because callers use it both in settings_ and in a fresh copy,
// where the positions are the same.
std::optional<std::size_t> sceneIndex(const StudioSettings& s, const QUuid& id) {
  for (std::size_t i = 0; i < s.scenes.size(); ++i)
    if (s.scenes[i].id == id) return i;
  return std::nullopt;
}

// Position + offset when it names a scene; computed wide so no offset overflows.
std::optional<std::size_t> offsetIndex(std::size_t i, int offset, std::size_t count) {
  // Out of range is refused, not clamped as for overlays: with three scenes, position 2 and offset
  // 1 give 3, which names no scene.
  const int64_t target = int64_t(i) + int64_t(offset);
  if (target < 0 || target >= int64_t(count)) return std::nullopt;
  return std::size_t(target);
}

}  // namespace

bool StageDocument::activateScene(QUuid id) {
  const auto index = sceneIndex(settings_, id);
  if (!index || settings_.activeSceneID == id) return false;
  StudioSettings copy = settings_;
  // The scene is read from settings_, not from the copy that apply() is changing.
  copy.apply(settings_.scenes[*index]);
  commitSwitch(localized(QStringLiteral("Switch Scene")), std::move(copy), StageSwitch{id});
  return true;
}

bool StageDocument::activateScene(int number) {
  // Zero has to be refused before the subtraction below, which would wrap around in an unsigned
  // type.
  if (number < 1 || std::size_t(number) > settings_.scenes.size()) return false;
  return activateScene(settings_.scenes[std::size_t(number) - 1].id);
}

bool StageDocument::applyLayout(StageScene scene) {
  const auto active = settings_.activeSceneIndex();
  // Compares only the base, so choosing the current layout again doesn't reset dragged offsets.
  if (!active || settings_.scenes[*active].base == scene) return false;
  StudioSettings copy = settings_;
  copy.scenes[*active].base = scene;
  // Only the live offsets are reset here; the commit then writes them into the active scene.
  copy.cameraShiftX = copy.cameraShiftY = 0;
  copy.screenShiftX = copy.screenShiftY = 0;
  const QUuid id = copy.scenes[*active].id;
  commitSwitch(localized(QStringLiteral("Change Layout")), std::move(copy), StageSwitch{id});
  return true;
}

QString StageDocument::nextSceneName() const {
  // Names are compared exactly. With three scenes the first try is "Scene 4"; if a scene already
  // has that name, "Scene 5" follows.
  const auto taken = [this](const QString& name) {
    return std::any_of(settings_.scenes.begin(), settings_.scenes.end(),
                       [&](const StudioScene& s) { return s.name == name; });
  };
  // A scene list is finite, so a free number is always found.
  for (qint64 n = qint64(settings_.scenes.size()) + 1;; ++n) {
    const QString name = QStringLiteral("Scene ") + QString::number(n);
    if (!taken(name)) return name;
  }
}

QUuid StageDocument::addScene(const QString& name) {
  QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) trimmed = nextSceneName();

  const auto active = settings_.activeSceneIndex();
  StudioScene scene;  // a fresh id
  scene.name = trimmed;
  scene.base = active ? settings_.scenes[*active].base : StageScene::screenAndCamera;
  const QUuid id = scene.id;

  // commit() fills in the rest of the live stage.
  StudioSettings copy = settings_;
  // With the second of three scenes active, the new one goes in at index 2; without an active
  // scene it goes to the end.
  const auto at = active ? copy.scenes.begin() + std::ptrdiff_t(*active + 1) : copy.scenes.end();
  copy.scenes.insert(at, std::move(scene));
  // Must be set before the commit, which stores the live stage in whichever scene is active;
  // otherwise the previous scene would receive it and the new one would stay unfilled.
  copy.activeSceneID = id;
  commit(localized(QStringLiteral("Add Scene")), std::move(copy));
  return id;
}

std::optional<QUuid> StageDocument::duplicateScene(QUuid id) {
  const auto index = sceneIndex(settings_, id);
  if (!index) return std::nullopt;
  StudioScene duplicate = settings_.scenes[*index];
  // Lookups stop at the first scene with an id, so a shared id would always lead to the original.
  duplicate.id = QUuid::createUuid();
  duplicate.name += QStringLiteral(" copy");
  const QUuid newID = duplicate.id;

  StudioSettings copy = settings_;
  // Applied before the insertion, which moves the duplicate's contents away. The source's stored
  // stage is current even when it is the active scene, because each commit writes the live stage
  // back.
  copy.apply(duplicate);
  copy.scenes.insert(copy.scenes.begin() + std::ptrdiff_t(*index + 1), std::move(duplicate));
  commitSwitch(localized(QStringLiteral("Duplicate Scene")), std::move(copy), StageSwitch{newID});
  return newID;
}

bool StageDocument::renameScene(QUuid id, const QString& name) {
  const QString trimmed = name.trimmed();
  const auto index = sceneIndex(settings_, id);
  // A name of spaces alone is refused, while the name the scene already has is accepted and
  // recorded as a step.
  if (trimmed.isEmpty() || !index) return false;
  StudioSettings copy = settings_;
  copy.scenes[*index].name = trimmed;
  commit(localized(QStringLiteral("Rename Scene")), std::move(copy));
  return true;
}

bool StageDocument::deleteScene(QUuid id) {
  const auto index = sceneIndex(settings_, id);
  if (settings_.scenes.size() < 2 || !index) return false;
  StudioSettings copy = settings_;
  copy.scenes.erase(copy.scenes.begin() + std::ptrdiff_t(*index));
  const QString label = localized(QStringLiteral("Delete Scene"));
  // Deleting another scene leaves the stage as it is, so this is a plain commit and observers see
  // no switch.
  if (settings_.activeSceneID != id) {
    commit(label, std::move(copy));
    return true;
  }
  // The index now names the follower. Deleting B from A, B, C gives index 1, which is C; deleting
  // C gives min(2, 1) = 1, which is B. It is a copy, so its id can still be read after the list
  // has been moved away.
  const StudioScene next = copy.scenes[std::min(*index, copy.scenes.size() - 1)];
  copy.apply(next);
  commitSwitch(label, std::move(copy), StageSwitch{next.id});
  return true;
}

bool StageDocument::moveScene(QUuid id, int offset) {
  const auto index = sceneIndex(settings_, id);
  if (!index) return false;
  const auto target = offsetIndex(*index, offset, settings_.scenes.size());
  // An offset of 0 is refused too, so no step is recorded for a scene that stays where it is.
  if (!target || *target == *index) return false;
  StudioSettings copy = settings_;
  // The active scene is known by id, not by position, so the exchange leaves it active.
  std::swap(copy.scenes[*index], copy.scenes[*target]);
  commit(localized(QStringLiteral("Move Scene")), std::move(copy));
  return true;
}

// Replaces the offsets rather than adding to them, and commits even when they are unchanged, so
// each finished drag gives one step.
void StageDocument::setShifts(Point camera, Point screen) {
  StudioSettings copy = settings_;
  copy.cameraShiftX = camera.x;
  copy.cameraShiftY = camera.y;
  copy.screenShiftX = screen.x;
  copy.screenShiftY = screen.y;
  commit(localized(QStringLiteral("Move on Stage")), std::move(copy));
}

}  // namespace qv
