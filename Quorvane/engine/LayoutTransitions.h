#pragma once
// The render side's layout state: the shown scene and its parameters, the
// running layout transition and the camera's own transition (which waits for a
// new camera's first frames), and the frame the last composition showed.
// The stage never jumps: every change starts from the frame on screen.
// A plain value; render queue only.

#include "model/LayoutGeometry.h"
#include "model/StageLayout.h"

#include <limits>
#include <optional>

namespace qv {

struct LayoutTransitions {
  StageScene rScene = StageScene::screenAndCamera;
  LayoutParams rParams;
  std::optional<SceneTransition> rTransition;
  std::optional<SceneTransition> rCameraTransition;
  std::optional<LayoutFrame> rFrame;

  static constexpr double waiting = std::numeric_limits<double>::infinity();

  // A scene switch at `now`; `transitionDuration` from the render-side settings.
  void renderSceneTransition(StageScene scene, const LayoutParams& params, bool cameraSwitched, double now,
                             Size stageSize, double transitionDuration);
  // New parameters for the same scene; nothing when they equal the current ones.
  void renderLayoutTransition(const LayoutParams& params, double now, Size stageSize, double transitionDuration);
  // A stage drag: the new parameters at once, no easing.
  void renderApplyParams(const LayoutParams& params);

  // The frame of this tick's composition (stored as `rFrame`); ends finished transitions.
  // `holdCameraMove` while a camera cross-fade is pending.
  LayoutFrame evaluate(double now, bool holdCameraMove, Size stageSize);
  // The frame on screen at `now`, or nothing before the first composition.
  std::optional<LayoutFrame> renderCurrentFrame(double now) const;
};

// `frame` with the camera half (rectangle, radius, opacity, fit) of `camera`.
LayoutFrame withCameraHalf(LayoutFrame frame, const LayoutFrame& camera);

}  // namespace qv
