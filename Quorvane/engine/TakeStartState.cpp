#include "engine/TakeStartState.h"

#include "takes/TakeRecorder.h"

namespace qv {

void logTakeStartState(const LiveComposerState& state, TakeRecorder& recorder, int64_t hostTime) {
  // The tick logs a zoom event only when the state it last saw flips, so the
  // opening zoom-in is logged here with what that tick would have logged.
  if (state.rWasZoomed)
    recorder.log(TakeEvent::Kind::zoom, hostTime, std::nullopt, state.rZoom.center.x, state.rZoom.center.y,
                 state.rZoom.strength);
  if (state.rSpotlight) {
    TakeEventExtras extras;
    extras.on = true;
    recorder.log(TakeEvent::Kind::spotlight, hostTime, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                 extras);
  }
}

}  // namespace qv
