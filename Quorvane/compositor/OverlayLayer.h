#pragma once
// One overlay as handed to the overlay renderer for one frame. A plain value.

#include "model/StageOverlay.h"

namespace qv {

struct OverlayLayer {
  StageOverlay overlay;
  double opacity = 1;  // the producer's extra opacity (a fade between scenes), 0...1
  double time = 0;     // seconds on the overlay's own clock

  friend bool operator==(const OverlayLayer&, const OverlayLayer&) = default;
};

}  // namespace qv
