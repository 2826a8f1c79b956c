#pragma once
// What is already on when a take starts, logged right after the take's first
// event so its log opens the state it starts in: the automatic zoom (otherwise
// a take started zoomed in would log a zoom-out with no zoom-in) and the
// spotlight.
//
// Render queue only: reads the composer's state, and must run where no tick can
// run between the recorder's hand-over and this call.

#include "engine/LiveComposer.h"

#include <cstdint>

namespace qv {

class TakeRecorder;

void logTakeStartState(const LiveComposerState& state, TakeRecorder& recorder, int64_t hostTime);

}  // namespace qv
