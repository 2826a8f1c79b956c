// The engine's operations on the scene list and the stage layout: switching
// scenes (with the overlays' cross-fade, the animated transition and the take's
// "scene" event), the base layout, the list's own edits and the stage drag.
// Every edit commits a changed copy of the settings through setSettings(), so
// the observer writes the live stage back into the active scene.

#include "engine/StudioEngine.h"

#include "engine/EngineRenderSide.h"
#include "model/LayoutGeometry.h"
#include "platform/SerialQueue.h"
#include "takes/TakeRecorder.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

std::optional<std::size_t> sceneIndex(const StudioSettings& s, const QUuid& id) {
  for (std::size_t i = 0; i < s.scenes.size(); ++i)
    if (s.scenes[i].id == id) return i;
  return std::nullopt;
}

// Position + offset when it names a scene; computed wide so no offset overflows.
std::optional<std::size_t> offsetIndex(std::size_t i, int offset, std::size_t count) {
  const int64_t target = int64_t(i) + int64_t(offset);
  if (target < 0 || target >= int64_t(count)) return std::nullopt;
  return std::size_t(target);
}

}  // namespace

// ---- transitions ---------------------------------------------------------------

void StudioEngine::beginSceneTransition(StageScene scene, const LayoutParams& params, bool cameraSwitched) {
  const int64_t hostTime = hostNow();
  renderQueue_->async([this, scene, params, cameraSwitched] {
    const StudioSettings& s = render_->rSettings;
    render_->composer.state().layout.renderSceneTransition(scene, params, cameraSwitched, mediaNow(),
                                                           s.outputSize(), s.transitionDuration);
  });
  // The frame lock is released before the recorder takes its own.
  const auto recorder = frames_.recorder();
  if (!recorder) return;
  TakeEventExtras extras;
  extras.params = params;
  extras.overlays = settings_.overlays;
  extras.globalOverlays = settings_.globalOverlays;
  extras.screenLook = settings_.screenLook();
  recorder->log(TakeEvent::Kind::scene, hostTime, scene, std::nullopt, std::nullopt, std::nullopt, extras);
}

void StudioEngine::beginLayoutTransition(const LayoutParams& params) {
  const int64_t hostTime = hostNow();
  renderQueue_->async([this, params] {
    const StudioSettings& s = render_->rSettings;
    render_->composer.state().layout.renderLayoutTransition(params, mediaNow(), s.outputSize(),
                                                            s.transitionDuration);
  });
  const auto recorder = frames_.recorder();
  if (!recorder) return;
  TakeEventExtras extras;
  extras.params = params;
  recorder->log(TakeEvent::Kind::layout, hostTime, std::nullopt, std::nullopt, std::nullopt, std::nullopt, extras);
}

// ---- switching -----------------------------------------------------------------

void StudioEngine::activateScene(QUuid id) {
  const auto index = sceneIndex(settings_, id);
  if (!index) return;
  const StudioScene scene = settings_.scenes[*index];
  if (settings_.activeSceneID == id && layout_ == scene.base) return;

  StudioSettings copy = settings_;
  copy.apply(scene);
  layout_ = scene.base;
  emit changed();

  renderQueue_->sync([this, &scene] {
    auto& state = render_->composer.state();
    state.layout.rParams = scene.params;
    OverlayStage& stage = state.overlays;
    if (stage.rOverlays != scene.overlays)
      stage.crossFadeTo(scene.overlays, mediaNow(), render_->rSettings.transitionDuration);
  });

  const int switchesBefore = cameraSwitchCount_;
  setSettings(std::move(copy));
  beginSceneTransition(scene.base, scene.params, cameraSwitchCount_ != switchesBefore);
}

void StudioEngine::activateScene(int number) {
  if (number < 1 || std::size_t(number) > settings_.scenes.size()) return;
  activateScene(settings_.scenes[std::size_t(number) - 1].id);
}

void StudioEngine::applyLayout(StageScene scene) {
  if (layout_ == scene) return;
  layout_ = scene;
  emit changed();

  StudioSettings copy = settings_;
  if (const auto i = copy.activeSceneIndex()) copy.scenes[*i].base = scene;
  copy.cameraShiftX = copy.cameraShiftY = 0;
  copy.screenShiftX = copy.screenShiftY = 0;
  const LayoutParams params = copy.layoutParams();
  renderQueue_->sync([this, &params] { render_->composer.state().layout.rParams = params; });
  setSettings(std::move(copy));
  beginSceneTransition(scene, params, false);
}

// ---- the scene list --------------------------------------------------------------

QString StudioEngine::nextSceneName() const {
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

QUuid StudioEngine::addScene(const QString& name) {
  QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) trimmed = nextSceneName();

  StudioScene scene;  // a fresh id
  scene.name = trimmed;
  scene.base = layout_;
  scene.params = settings_.layoutParams();
  scene.backdrop = settings_.backdrop;
  scene.backdropImagePath = settings_.backdropImagePath;
  const QUuid id = scene.id;

  // The observer's write-back fills in the rest of the live stage.
  StudioSettings copy = settings_;
  const auto active = copy.activeSceneIndex();
  const auto at = active ? copy.scenes.begin() + std::ptrdiff_t(*active + 1) : copy.scenes.end();
  copy.scenes.insert(at, std::move(scene));
  copy.activeSceneID = id;
  setSettings(std::move(copy));
  return id;
}

void StudioEngine::duplicateScene(QUuid id) {
  const auto index = sceneIndex(settings_, id);
  if (!index) return;
  StudioScene duplicate = settings_.scenes[*index];
  duplicate.id = QUuid::createUuid();
  duplicate.name += QStringLiteral(" copy");
  const QUuid newID = duplicate.id;

  StudioSettings copy = settings_;
  copy.scenes.insert(copy.scenes.begin() + std::ptrdiff_t(*index + 1), std::move(duplicate));
  setSettings(std::move(copy));
  activateScene(newID);
}

void StudioEngine::renameScene(QUuid id, const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return;
  const auto index = sceneIndex(settings_, id);
  if (!index) return;
  StudioSettings copy = settings_;
  copy.scenes[*index].name = trimmed;
  setSettings(std::move(copy));
}

void StudioEngine::deleteScene(QUuid id) {
  if (settings_.scenes.size() < 2) return;
  const auto index = sceneIndex(settings_, id);
  if (!index) return;

  const bool wasActive = settings_.activeSceneID == id;
  StudioSettings copy = settings_;
  copy.scenes.erase(copy.scenes.begin() + std::ptrdiff_t(*index));
  setSettings(std::move(copy));
  if (!wasActive) return;

  copy = settings_;
  copy.activeSceneID.reset();
  setSettings(std::move(copy));
  const std::size_t next = std::min(*index, settings_.scenes.size() - 1);
  activateScene(settings_.scenes[next].id);
}

void StudioEngine::moveScene(QUuid id, int offset) {
  const auto index = sceneIndex(settings_, id);
  if (!index) return;
  const auto target = offsetIndex(*index, offset, settings_.scenes.size());
  if (!target || *target == *index) return;
  StudioSettings copy = settings_;
  std::swap(copy.scenes[*index], copy.scenes[*target]);
  setSettings(std::move(copy));
}

// ---- the stage drag ----------------------------------------------------------------

Rect StudioEngine::visibleCameraRect(const LayoutFrame& frame) const {
  const Rect& slot = frame.camera;
  const double f = frame.cameraFit;
  if (!(f > 0.001)) return slot;
  const Rect fitted = aspectFitRect(cameraAspect_, slot);
  const auto toward = [f](double from, double to) { return from + (to - from) * f; };
  return {toward(slot.x, fitted.x), toward(slot.y, fitted.y), toward(slot.width, fitted.width),
          toward(slot.height, fitted.height)};
}

void StudioEngine::previewShifts(Point camera, Point screen) {
  LayoutParams params = settings_.layoutParams();
  params.cameraShift = camera;
  params.screenShift = screen;
  renderQueue_->async([this, params] { render_->composer.state().layout.renderApplyParams(params); });
}

void StudioEngine::setShifts(Point camera, Point screen) {
  StudioSettings copy = settings_;
  copy.cameraShiftX = camera.x;
  copy.cameraShiftY = camera.y;
  copy.screenShiftX = screen.x;
  copy.screenShiftY = screen.y;
  setSettings(std::move(copy));
}

// ---- render-side snapshots -------------------------------------------------------------

LayoutTransitions StudioEngine::renderLayoutState() const {
  LayoutTransitions copy;
  renderQueue_->sync([this, &copy] { copy = render_->composer.state().layout; });
  return copy;
}

OverlayStage StudioEngine::renderOverlayState() const {
  OverlayStage copy;
  renderQueue_->sync([this, &copy] { copy = render_->composer.state().overlays; });
  return copy;
}

}  // namespace qv
