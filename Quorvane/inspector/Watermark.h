#pragma once
// The watermark: an image overlay 8 % of the stage wide at 90 % opacity, its right
// edge and top a margin of 4 % of the stage's shorter side in from the top-right
// corner. Pure function; any thread.

#include "model/StageOverlay.h"
#include "platform/Geometry.h"

#include <optional>

namespace qv {

// The overlay for the picture at `path` (used where it lies) on a stage of
// `output` pixels; `aspect` is the picture's, when it could be read.
StageOverlay watermarkOverlay(const QString& path, std::optional<double> aspect, Size output);

}  // namespace qv
