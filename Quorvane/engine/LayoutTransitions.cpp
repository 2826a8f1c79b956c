/*
 * Eases the stage from one layout to the next. A scene or parameter change builds a
 * SceneTransition that starts from what renderCurrentFrame reports; a drag drops the transitions
 * instead. evaluate samples what is running each tick, keeps the result in rFrame and ends what is
 * done. The camera half can run on its own clock: a start of infinity marks its move as waiting
 * until evaluate is called without a hold.
 */
#include "engine/LayoutTransitions.h"

#include <algorithm>

namespace qv {

LayoutFrame withCameraHalf(LayoutFrame frame, const LayoutFrame& camera) {
  frame.camera = camera.camera;
  frame.cameraRadius = camera.cameraRadius;
  frame.cameraOpacity = camera.cameraOpacity;
  frame.cameraFit = camera.cameraFit;
  return frame;
}

std::optional<LayoutFrame> LayoutTransitions::renderCurrentFrame(double now) const {
  std::optional<LayoutFrame> shown = rTransition ? std::optional(rTransition->frame(now)) : rFrame;
  if (!shown) return std::nullopt;
  if (rCameraTransition) return withCameraHalf(*shown, rCameraTransition->frame(now));
  return shown;
}

void LayoutTransitions::renderSceneTransition(StageScene scene, const LayoutParams& params, bool cameraSwitched,
                                              double now, Size stageSize, double transitionDuration) {
  const LayoutFrame target = resolvedLayoutFrame(scene, params, stageSize);
  const LayoutFrame current = renderCurrentFrame(now).value_or(target);
  // A start of infinity fails this comparison, which tells a waiting camera move from one already
  // running.
  const bool cameraWaiting = rCameraTransition && !(rCameraTransition->start < waiting);
  if (cameraSwitched) {
    // The camera gets a move of its own only if it is visible now and its half really changes.
    const LayoutFrame moved = withCameraHalf(current, target);
    if (current.cameraOpacity > 0.01 && !(moved == current))
      rCameraTransition = SceneTransition{current, target, waiting, transitionDuration};
    else
      rCameraTransition.reset();
  } else if (cameraWaiting) {
    // Only the destination changes; the waiting move keeps its start frame.
    rCameraTransition->to = target;
  } else {
    // No jump: the running move is already part of `current`, taken above.
    rCameraTransition.reset();
  }
  rTransition = SceneTransition{current, target, now, transitionDuration};
  rScene = scene;
  rParams = params;
}

void LayoutTransitions::renderLayoutTransition(const LayoutParams& params, double now, Size stageSize,
                                               double transitionDuration) {
  if (params == rParams) return;
  const LayoutFrame target = resolvedLayoutFrame(rScene, params, stageSize);
  const LayoutFrame current = renderCurrentFrame(now).value_or(target);
  if (rCameraTransition && !(rCameraTransition->start < waiting))
    rCameraTransition->to = target;
  else
    rCameraTransition.reset();
  // For example, 0.5 s gives 0.4 s, while 0.1 s is raised to 0.2 s.
  rTransition = SceneTransition{current, target, now, std::max(0.8 * transitionDuration, 0.2)};
  rParams = params;
}

void LayoutTransitions::renderApplyParams(const LayoutParams& params) {
  rParams = params;
  rTransition.reset();
  rCameraTransition.reset();
}

LayoutFrame LayoutTransitions::evaluate(double now, bool holdCameraMove, Size stageSize) {
  const LayoutFrame target = resolvedLayoutFrame(rScene, rParams, stageSize);
  LayoutFrame shown = target;
  if (rTransition) {
    if (now - rTransition->start >= rTransition->duration)
      rTransition.reset();
    else
      shown = rTransition->frame(now);
  }
  if (rCameraTransition) {
    if (!(rCameraTransition->start < waiting) && !holdCameraMove) rCameraTransition->start = now;
    // While the move waits, now minus infinity is below every duration, so it isn't ended here.
    if (now - rCameraTransition->start >= rCameraTransition->duration)
      rCameraTransition.reset();
    else
      shown = withCameraHalf(shown, rCameraTransition->frame(now));
  }
  rFrame = shown;
  return shown;
}

}  // namespace qv
