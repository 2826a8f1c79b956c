// The engine's side of the meeting timer and the teleprompter: what they reach
// of the engine, and what the engine's chords and links do with them.

#include "engine/MeetingTimer.h"
#include "engine/StudioEngine.h"

namespace qv {

void StudioEngine::makeMeetingTimer() { timer_ = std::make_unique<MeetingTimer>(engineAccess(&StudioStatus::timerChanged)); }

void StudioEngine::setTeleprompter(std::unique_ptr<TeleprompterController> teleprompter) {
  teleprompter_ = std::move(teleprompter);
  announce(&StudioStatus::teleprompterChanged);
}

void StudioEngine::toggleTeleprompterPlayback() {
  if (teleprompter_) teleprompter_->togglePlayback();
}

}  // namespace qv
