// The engine's side of playing into the call: what it reaches of the engine,
// and the virtual camera switched on for a file.

#include "engine/CallPlayback.h"
#include "engine/StudioEngine.h"

namespace qv {

void StudioEngine::makeCallPlayback() {
  // The virtual camera is switched on for the file unless a stream is
  // connecting or live.
  auto showOnCall = [this] {
    const bool streamActive = status_.streamState_.kind == StreamState::Kind::connecting || status_.streamState_.isLive();
    if (status_.virtualCameraOn_ || streamActive) return;
    setVirtualCameraOn(true);
    virtualCameraChanged();
  };
  callPlayback_ =
      std::make_unique<CallPlayback>(engineAccess(&StudioStatus::callPlaybackChanged), *compositor_, deps_.audioBackend, std::move(showOnCall));
}

}  // namespace qv
