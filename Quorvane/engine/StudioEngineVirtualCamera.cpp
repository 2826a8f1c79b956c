// The engine's side of the virtual camera: what its control reaches of the
// engine, and the observer of the switch.

#include "engine/StudioEngine.h"
#include "engine/VirtualCameraControl.h"

namespace qv {

void StudioEngine::makeVirtualCamera() {
  VirtualCameraControl::Wiring w;
  w.isOn = [this] { return status_.virtualCameraOn_; };
  w.setOn = [this](bool on) { setVirtualCameraOn(on); };
  w.forceOff = [this] { status_.virtualCameraOn_ = false; };
  w.output = [this] { return outputs_.output(ProgramOutputName::virtualCamera); };
  w.setOutput = [this](std::shared_ptr<ProgramOutput> output) { setVirtualCameraOutput(std::move(output)); };
  w.readers = deps_.virtualCameraReaders;
  virtualCamera_ = std::make_unique<VirtualCameraControl>(engineAccess(&StudioStatus::virtualCameraChanged), std::move(w), deps_.extensionManager);
  connect(this, &StudioEngine::settingsChanged, this, [this] { virtualCamera_->updateFraming(); });
  virtualCamera_->startWatching();
}

void StudioEngine::virtualCameraChanged() {
  // Applied before the busy state is worked out: a camera that can't come on
  // is off again by then, so neither focus shortcut runs for it.
  virtualCamera_->apply();
  updateLiveState();
}

}  // namespace qv
