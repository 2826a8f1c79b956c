#pragma once
// The colour and fade delay of a new stroke, from the settings: drawn strokes
// either stay (a delay under half a second) or fade after their delay; laser
// strokes always fade, after at least 0.3 s.

#include "model/StudioSettings.h"

#include <cstdint>

namespace qv {

struct StrokeStyle {
  uint32_t colorHex = 0;
  double fadeAfter = 0;  // seconds after the stroke ends; 0: it stays
  friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

StrokeStyle strokeStyle(const StudioSettings& settings, bool laser);

}  // namespace qv
