#pragma once
// What the timer's and the remote's first places keep clear of, read from the
// application's windows and the engine: the main window with its stage
// picture, the other panels on show (the one being placed is not yet), and the
// screen the studio captures.
//
// Thread: main.

#include "presenter/PanelPlaces.h"

#include <optional>

namespace qv {

class StudioEngine;

// Nothing without any screen.
std::optional<PanelSurroundings> panelSurroundings(StudioEngine& engine);

}  // namespace qv
