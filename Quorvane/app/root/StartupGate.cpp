#include "app/root/StartupGate.h"

#include "capture/X11Connection.h"

namespace qv {

StartupDecision decideStartup(std::optional<bool> storedCompleted, const CapturePermissions& p) {
  using Status = CaptureAuthorizationStatus;
  StartupDecision decision;
  bool completed = storedCompleted.value_or(false);
  if (!storedCompleted && p.screenAllowed && p.camera == Status::authorized && p.microphone == Status::authorized) {
    decision.markCompleted = true;
    completed = true;
  }
  // Nothing on this desktop leaves camera or microphone undetermined (a refusal is
  // denied), so the setup once closed only comes back when the screen can't be read.
  if (completed && p.screenAllowed)
    decision.start = true;
  else
    decision.showSetup = true;
  return decision;
}

CapturePermissions readCapturePermissions(const CaptureAccess& access, const std::function<bool()>& screenPreflight) {
  return {screenPreflight(), access.authorizationStatus(CaptureMediaType::video),
          access.authorizationStatus(CaptureMediaType::audio)};
}

bool screenCapturePreflight() {
  return !X11Connection::sessionProblem();
}

}  // namespace qv
