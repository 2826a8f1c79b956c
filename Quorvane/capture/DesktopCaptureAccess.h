#pragma once
// Capture access on an X11 desktop with PulseAudio: neither asks the user, so
// every kind is authorized and a request is granted. The answer still arrives
// later on the main thread, as it would after a prompt, so callers are written
// for the asynchronous case. Thread: main thread.

#include "capture/CaptureAccess.h"

namespace qv {

class DesktopCaptureAccess : public CaptureAccess {
 public:
  CaptureAuthorizationStatus authorizationStatus(CaptureMediaType type) const override;
  void requestAccess(CaptureMediaType type, std::function<void(bool granted)> completion) override;
};

}  // namespace qv
