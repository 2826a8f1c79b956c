#pragma once
// Capture access on an X11 desktop: nothing asks the user, so the status is what
// the permission probe finds now (a camera node this user can't open, or no
// sound server, is denied, never undetermined), and a request is granted
// exactly when that status is authorized. The answer still arrives later on the
// main thread, as it would after a prompt, so callers are written for the
// asynchronous case. Thread: main thread.

#include "capture/CaptureAccess.h"

namespace qv {

class PermissionProbe;

class DesktopCaptureAccess : public CaptureAccess {
 public:
  explicit DesktopCaptureAccess(const PermissionProbe& probe) : probe_(probe) {}
  CaptureAuthorizationStatus authorizationStatus(CaptureMediaType type) const override;
  void requestAccess(CaptureMediaType type, std::function<void(bool granted)> completion) override;

 private:
  const PermissionProbe& probe_;
};

}  // namespace qv
