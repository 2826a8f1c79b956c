#pragma once
// The permission probe of an X11 desktop. Screen: an X display answers (X11
// asks no permission). Camera: every V4L2 node but Quorvane's own opens
// read-write for this user (usually through the "video" group). Microphone: the
// sound server accepts this user. Input monitoring: the server offers XInput 2.
//
// Thread: any; read() blocks for as long as its checks take (local sockets,
// a few ms; at most two seconds for a sound server that hangs).

#include "capture/PermissionProbe.h"

#include <utility>

namespace qv {

class DesktopPermissionProbe : public PermissionProbe {
 public:
  // Where camera nodes and their names are found.
  struct Places {
    QString deviceFolder = QStringLiteral("/dev");
    QString namesFolder = QStringLiteral("/sys/class/video4linux");
  };
  static constexpr const char* ownCameraName = "Quorvane Camera";

  DesktopPermissionProbe() = default;
  explicit DesktopPermissionProbe(Places places) : places_(std::move(places)) {}

  PermissionState read() const override;
  CaptureAuthorizationStatus camera() const override { return cameraStatus(places_); }
  CaptureAuthorizationStatus microphone() const override { return microphoneStatus(); }

  // An X display answers (X11 asks no permission to read the screen).
  static bool screenAllowed();
  // Every "videoN" node of `places` but the one named "Quorvane Camera" opens
  // read-write for this user: authorized (also with no camera at all); else denied.
  static CaptureAuthorizationStatus cameraStatus(const Places& places);
  // The sound server (PulseAudio, or PipeWire's) accepts a client: authorized; else denied.
  static CaptureAuthorizationStatus microphoneStatus();
  // The X server offers XInput 2, through which clicks and keys are observed.
  static bool inputMonitoringAvailable();

 private:
  Places places_;
};

}  // namespace qv
