#pragma once
// What the timer's and the remote's first places keep clear of, read from the
// application's windows: the main window, its stage picture while shown, and
// the other panels on show (the one being placed is not yet).
//
// Thread: main.

#include "presenter/PanelPlaces.h"

#include <optional>

namespace qv {

// Nothing without any screen.
std::optional<PanelSurroundings> panelSurroundings();

}  // namespace qv
