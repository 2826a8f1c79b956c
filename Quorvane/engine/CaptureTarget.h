#pragma once
// Which screen target the settings ask for: a window when one is chosen, a
// cabled device, the mirroring window, an area big enough to capture, else a
// whole display. Pure; any thread.

#include "model/SourceDescriptions.h"

namespace qv {

struct StudioSettings;

CaptureTarget captureTarget(const StudioSettings& settings);

}  // namespace qv
