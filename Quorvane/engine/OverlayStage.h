#pragma once
// The live stage's overlays for one frame: the shown scene's overlays, the
// previous scene's overlays while they fade out, and how long each overlay has
// been on stage (its own clock starts when it first appears).
// A plain value; render queue only.

#include "compositor/OverlayLayer.h"

#include <QHash>
#include <QUuid>

#include <optional>
#include <vector>

namespace qv {

struct OverlayStage {
  struct Fade {
    std::vector<StageOverlay> old;
    double start = 0;
    double duration = 0;
  };

  std::vector<StageOverlay> rOverlays;
  std::optional<Fade> rOverlayFade;
  QHash<QUuid, double> rOverlayAppeared;

  // The overlays of a switch fade for at least this long, even with instant transitions.
  static constexpr double minimumFade = 0.2;

  // Shows `overlays` from `now`, fading out the ones shown so far over the
  // transition's duration (at least minimumFade).
  void crossFadeTo(std::vector<StageOverlay> overlays, double now, double transitionDuration);

  // The scene's layers at `now`: leaving overlays first, then the shown ones.
  // Also gives, in `leaving`, the overlays still fading out.
  std::vector<OverlayLayer> sceneOverlayLayers(double now, std::vector<StageOverlay>* leaving = nullptr);
  std::vector<OverlayLayer> globalOverlayLayers(const std::vector<StageOverlay>& globalOverlays, double now);
  // Drops appearance times of overlays no longer on stage anywhere.
  void forgetAllBut(const std::vector<const std::vector<StageOverlay>*>& onStage);

 private:
  double ageOf(const QUuid& id, double now);
};

}  // namespace qv
