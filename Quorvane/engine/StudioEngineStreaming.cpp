// The engine's side of going live: the wiring of its stream control, the states
// the control publishes, and the busy state with the focus shortcuts that
// follow it.

#include "engine/StudioEngine.h"

#include "engine/ShortcutRunner.h"

namespace qv {

std::unique_ptr<LiveStreamControl> StudioEngine::makeLiveStream() {
  // Runs while the members are made: everything named here is declared earlier
  // and is only reached once the control is called.
  LiveStreamControl::Wiring w;
  w.settings = &settings_;
  w.commit = [this](StudioSettings s) { setSettings(std::move(s)); };
  w.state = &status_.streamState_;
  w.publish = [this](StreamState state) { publishStreamState(std::move(state)); };
  w.outputReported = [this](StreamState state) { streamStateChanged(std::move(state)); };
  w.attachOutput = [this](std::shared_ptr<ProgramOutput> output) { setStreamOutput(std::move(output)); };
  w.reportError = [this](QString message) { setErrorMessage(std::move(message)); };
  auto control = std::make_unique<LiveStreamControl>(std::move(w));
  connect(control.get(), &LiveStreamControl::changed, this, [this] { announce(&StudioStatus::streamChanged); });
  return control;
}

void StudioEngine::publishStreamState(StreamState state) {
  if (status_.streamState_ != state) {
    status_.streamState_ = std::move(state);
    announce(&StudioStatus::streamChanged);
  }
  updateLiveState();
}

bool StudioEngine::isBusy() const { return status_.isRecording_ || status_.virtualCameraOn_ || liveStream_->isActive(); }

// ---- focus shortcuts ---------------------------------------------------------------

void StudioEngine::updateLiveState() {
  const bool busy = isBusy();
  if (busy == wasLive_) return;
  wasLive_ = busy;
  runShortcut(busy ? settings_.focusOnShortcut : settings_.focusOffShortcut);
}

}  // namespace qv
