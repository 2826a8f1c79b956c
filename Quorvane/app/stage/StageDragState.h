#pragma once
// The drag in progress on the stage preview: what it grabbed, the values it
// began with and the values being previewed. Every change is worked out from
// the start values and the total translation, so the result depends only on
// where the pointer is now.
//
// Thread: main (a value held by the drag overlay).

#include "app/stage/StageDragTarget.h"
#include "model/StageOverlay.h"
#include "platform/Geometry.h"

#include <optional>

namespace qv {

struct StageDragState {
  StageDragTarget target;
  Point startCamera;  // shares of the stage
  Point startScreen;
  Point camera;       // the shift being previewed
  Point screen;
  std::optional<StageOverlay> startOverlay;  // for an overlay or its handle
  std::optional<StageOverlay> overlay;       // its edited copy

  friend bool operator==(const StageDragState&, const StageDragState&) = default;
};

}  // namespace qv
