#pragma once
// What this desktop lets Quorvane use, read afresh at every call: the screen,
// the cameras, the microphone and the input monitoring behind clicks, keys and
// Esc while drawing. Nothing here asks the user; on X11 the answers come from
// the display, the device nodes and the sound server.
//
// DesktopPermissionProbe is the real one; tests give their own. Thread: any.

#include "capture/CaptureAccess.h"

#include <QString>

namespace qv {

struct PermissionState {
  bool screen = false;
  CaptureAuthorizationStatus camera = CaptureAuthorizationStatus::notDetermined;
  CaptureAuthorizationStatus microphone = CaptureAuthorizationStatus::notDetermined;
  bool accessibility = false;
  friend bool operator==(const PermissionState&, const PermissionState&) = default;
};

class PermissionProbe {
 public:
  virtual ~PermissionProbe() = default;
  virtual PermissionState read() const = 0;
  // One answer alone, for callers that need no other (a probe may answer it cheaper).
  virtual CaptureAuthorizationStatus camera() const { return read().camera; }
  virtual CaptureAuthorizationStatus microphone() const { return read().microphone; }
};

// The probe of this desktop.
const PermissionProbe& systemPermissionProbe();

}  // namespace qv
