#include "engine/EngineRenderSide.h"
#include "engine/StudioEngine.h"
#include "outputs/CameraExtensionManager.h"
#include "outputs/VirtualCameraSink.h"
#include "platform/SerialQueue.h"

namespace qv {

CameraExtensionManager& StudioEngine::extensionManager() { return *deps_.extensionManager; }

void StudioEngine::virtualCameraChanged(bool) {
  // Applied before the busy state is worked out: a camera that can't come on
  // is off again by then, so neither focus shortcut runs for it.
  applyVirtualCamera();
  updateLiveState();
}

void StudioEngine::applyVirtualCamera() {
  const bool on = virtualCameraOn_;
  CameraExtensionManager& manager = extensionManager();
  if (on) {
    if (const std::optional<QString> reason = manager.unavailableReason()) {
      manager.refresh();
      virtualCameraOn_ = false;
      emit changed();
      setErrorMessage(*reason);
      handOverVirtualCamera(false);
      return;
    }
    if (manager.state().kind != CameraExtensionManager::State::Kind::ready) manager.refresh();
  }
  handOverVirtualCamera(on);
}

void StudioEngine::handOverVirtualCamera(bool on) {
  const std::shared_ptr<ProgramOutput> output = on ? virtualCameraOutput() : std::shared_ptr<ProgramOutput>{};
  if (output) output->start();
  renderQueue_->async([this, on] { render_->rVcamOn = on; });
  if (on) return;
  // Frames the tick still pushes are refused once it stopped.
  if (const auto current = outputs_.output(ProgramOutputName::virtualCamera)) current->stop();
}

std::shared_ptr<ProgramOutput> StudioEngine::virtualCameraOutput() {
  if (!outputs_.output(ProgramOutputName::virtualCamera)) {
    vcamSink_ = std::make_shared<VirtualCameraSink>();
    setVirtualCameraOutput(vcamSink_);
    connect(this, &StudioEngine::settingsChanged, this, &StudioEngine::updateVirtualCameraFraming);
  }
  if (vcamSink_) updateVirtualCameraFraming();
  return outputs_.output(ProgramOutputName::virtualCamera);
}

void StudioEngine::updateVirtualCameraFraming() {
  if (vcamSink_)
    vcamSink_->setFraming({settings_.virtualCameraFit, settings_.virtualCameraMarginX, settings_.virtualCameraMarginY});
}

}  // namespace qv
