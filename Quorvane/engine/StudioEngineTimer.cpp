// The engine's side of the meeting timer: what it reaches of the engine.

#include "engine/MeetingTimer.h"
#include "engine/StudioEngine.h"

namespace qv {

void StudioEngine::makeMeetingTimer() { timer_ = std::make_unique<MeetingTimer>(engineAccess()); }

}  // namespace qv
