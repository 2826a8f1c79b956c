/*
 * Carries the camera switch to the render side and its output, and polls for what must be noticed
 * without a call. Each watch turn runs checkAuto and then readRefused; apply ends in handOver,
 * which also reads the refusal at once. The engine holds the switch, so each step asks `wiring_`
 * for it instead of keeping a copy.
 */
#include "engine/VirtualCameraControl.h"

#include "engine/EngineRenderSide.h"
#include "model/StudioSettings.h"
#include "outputs/CameraExtensionManager.h"
#include "outputs/VirtualCameraSink.h"

namespace qv {

VirtualCameraControl::VirtualCameraControl(EngineAccess engine, Wiring wiring,
                                           std::shared_ptr<CameraExtensionManager> manager)
    : engine_(std::move(engine)), wiring_(std::move(wiring)), manager_(std::move(manager)) {
  watch_.setInterval(int(autoSwitchSeconds * 1000));
  QObject::connect(&watch_, &QTimer::timeout, [this] {
    checkAuto();
    readRefused();
  });
}

VirtualCameraControl::~VirtualCameraControl() = default;

void VirtualCameraControl::startWatching() { watch_.start(); }
void VirtualCameraControl::stopWatching() { watch_.stop(); }

void VirtualCameraControl::apply() {
  const bool on = wiring_.isOn();
  if (on) {
    if (const std::optional<QString> reason = manager_->unavailableReason()) {
      manager_->refresh();
      // The switch goes off before `changed` and the error, so whoever reads it in response
      // already finds it off.
      wiring_.forceOff();
      engine_.changed();
      engine_.showError(*reason);
      handOver(false);
      return;
    }
    if (manager_->state().kind != CameraExtensionManager::State::Kind::ready) manager_->refresh();
  }
  handOver(on);
}

void VirtualCameraControl::checkAuto() {
  const uint32_t readers = wiring_.readers();
  const bool newReader = readers > readersSeen_;
  // Stored even when nothing is switched on, so a reader counts as new once. Going from 0 to 1
  // turns the camera on; if the user then turns it off, 1 > 1 fails until the count rises again.
  readersSeen_ = readers;
  if (newReader && engine_.settings().autoVirtualCamera && !wiring_.isOn()) wiring_.setOn(true);
}

void VirtualCameraControl::readRefused() {
  const auto sink = std::dynamic_pointer_cast<VirtualCameraSink>(wiring_.output());
  // With another kind of output the cast gives null, which reads as not refused.
  const bool refused = sink && wiring_.isOn() && sink->isRefused();
  if (refused == refused_) return;
  refused_ = refused;
  engine_.changed();
}

void VirtualCameraControl::handOver(bool on) {
  // output() may create the sink, so it is asked only when switching on; switching off uses
  // whatever exists.
  const std::shared_ptr<ProgramOutput> current = on ? output() : std::shared_ptr<ProgramOutput>{};
  if (current) current->start();
  engine_.onRender([on](EngineRenderSide& r) { r.rVcamOn = on; });
  if (!on) {
    // Frames the tick still pushes are refused once it stopped.
    if (const auto running = wiring_.output()) running->stop();
  }
  readRefused();
}

std::shared_ptr<ProgramOutput> VirtualCameraControl::output() {
  if (!wiring_.output()) {
    sink_ = std::make_shared<VirtualCameraSink>();
    wiring_.setOutput(sink_);
  }
  updateFraming();
  return wiring_.output();
}

void VirtualCameraControl::updateFraming() {
  // Empty until output() has made the control's own sink.
  if (!sink_) return;
  const StudioSettings& s = engine_.settings();
  sink_->setFraming({s.virtualCameraFit, s.virtualCameraMarginX, s.virtualCameraMarginY});
}

}  // namespace qv
