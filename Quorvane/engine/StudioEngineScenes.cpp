// The engine's live side of scenes and the stage layout: the animated
// transitions with the take's "scene" and "layout" events, the cross-fade to a
// scene the document put on stage, and the stage drag's preview. The edits
// themselves are the document's (model/StageDocument).

#include "engine/StudioEngine.h"

#include "engine/EngineRenderSide.h"
#include "model/LayoutGeometry.h"
#include "platform/SerialQueue.h"
#include "takes/TakeRecorder.h"

#include <cstdint>

namespace qv {

// ---- transitions ---------------------------------------------------------------

void StudioEngine::beginSceneTransition(StageScene scene, const LayoutParams& params, bool cameraSwitched) {
  // Read before anything is queued, so the event carries the moment of the call and not the later
  // one at which the render queue gets to the transition.
  const int64_t hostTime = hostNow();
  // The arguments are copied into the block, which may run after this call has returned. The
  // picture size and duration come from the render queue's own copy of the settings, so they are
  // read inside the block.
  renderQueue_->async([this, scene, params, cameraSwitched] {
    const StudioSettings& s = render_->rSettings;
    render_->composer.state().layout.renderSceneTransition(scene, params, cameraSwitched, mediaNow(),
                                                           s.outputSize(), s.transitionDuration);
  });
  // The frame lock is released before the recorder takes its own.
  const auto recorder = frames_.recorder();
  // With no take running, the transition still plays on the stage and nothing is logged.
  if (!recorder) return;
  TakeEventExtras extras;
  extras.params = params;
  // A scene brings its own overlays and look, so the event stores them with the params. They are
  // read from the engine's settings as they stand now, so those must already hold the new scene
  // when this is called.
  extras.overlays = settings_.overlays;
  extras.globalOverlays = settings_.globalOverlays;
  extras.screenLook = settings_.screenLook();
  recorder->log(TakeEvent::Kind::scene, hostTime, scene, std::nullopt, std::nullopt, std::nullopt, extras);
}

// Animates a change of layout within the scene on stage. It follows the same path as
// beginSceneTransition, but the event names no scene and carries the params alone, without
// overlays or look.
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

void StudioEngine::showSwitchedScene(const StudioScene& scene, bool fadeAlways) {
  status_.layout_ = scene.base;
  announce(&StudioStatus::layoutChanged);
  // Waits for the block, which is why the scene can be captured by reference; an async call would
  // need a copy.
  renderQueue_->sync([this, &scene, fadeAlways] {
    auto& state = render_->composer.state();
    // The layout jumps to the scene's params at once; only the overlays fade. Equal overlays start
    // no fade unless the caller asks for one with fadeAlways.
    state.layout.rParams = scene.params;
    OverlayStage& stage = state.overlays;
    if (fadeAlways || stage.rOverlays != scene.overlays)
      stage.crossFadeTo(scene.overlays, mediaNow(), render_->rSettings.transitionDuration);
  });
}

// ---- the stage drag ----------------------------------------------------------------

Rect StudioEngine::visibleCameraRect(const LayoutFrame& frame) const {
  const Rect& slot = frame.camera;
  const double f = frame.cameraFit;
  // Written as a negated comparison so that a NaN fit also returns the plain slot. Above the
  // threshold each edge moves linearly: a slot 400 wide with a fitted width of 300 and a fit of
  // 0.5 gives 350.
  if (!(f > 0.001)) return slot;
  const Rect fitted = aspectFitRect(capture_->cameraAspect(), slot);
  const auto toward = [f](double from, double to) { return from + (to - from) * f; };
  return {toward(slot.x, fitted.x), toward(slot.y, fitted.y), toward(slot.width, fitted.width),
          toward(slot.height, fitted.height)};
}

// Changes a local copy of the params and hands it to the render queue, so the stage follows the
// drag while the engine's settings keep their old shifts.
void StudioEngine::previewShifts(Point camera, Point screen) {
  LayoutParams params = settings_.layoutParams();
  params.cameraShift = camera;
  params.screenShift = screen;
  renderQueue_->async([this, params] { render_->composer.state().layout.renderApplyParams(params); });
}

// ---- render-side snapshots -------------------------------------------------------------

LayoutTransitions StudioEngine::renderLayoutState() const {
  LayoutTransitions copy;
  // The copy is made on the render queue, between ticks, so it can't catch a transition half
  // updated. Writing to a local by reference works because sync returns only after the block has
  // run.
  renderQueue_->sync([this, &copy] { copy = render_->composer.state().layout; });
  return copy;
}

OverlayStage StudioEngine::renderOverlayState() const {
  OverlayStage copy;
  renderQueue_->sync([this, &copy] { copy = render_->composer.state().overlays; });
  return copy;
}

}  // namespace qv
