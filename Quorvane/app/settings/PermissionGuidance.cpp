/*
 * Turns a permission kind into either the advice to show for it or a yes or no read from a state
 * snapshot. Both functions are plain switches over the kind, keep nothing between calls and change
 * nothing, so the caller supplies a fresh state for each check.
 */
#include "app/settings/PermissionGuidance.h"

#include "platform/Localization.h"

namespace qv {

QString permissionGuidance(PermissionKind kind) {
  switch (kind) {
    case PermissionKind::screen:
      return localized(QStringLiteral("Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) "
                                      "session on the login screen."));
    case PermissionKind::camera:
      return localized(QStringLiteral("Your user can't open a camera. Join the video group (sudo usermod -aG video "
                                      "$USER), then log out and in again."));
    case PermissionKind::microphone:
      return localized(QStringLiteral("No sound server accepts Quorvane. Start PulseAudio or PipeWire "
                                      "(systemctl --user start pipewire-pulse), then try again."));
    case PermissionKind::accessibility:
      return localized(QStringLiteral("Clicks and keys are observed through XInput 2. Use an X11 session whose "
                                      "server offers it."));
  }
  // Each of the four kinds returns inside the switch, so only a value outside the enumeration gets
  // here and yields an empty string.
  return {};
}

bool permissionGranted(const PermissionState& state, PermissionKind kind) {
  switch (kind) {
    case PermissionKind::screen: return state.screen;
    case PermissionKind::camera: return state.camera == CaptureAuthorizationStatus::authorized;
    case PermissionKind::microphone: return state.microphone == CaptureAuthorizationStatus::authorized;
    case PermissionKind::accessibility: return state.accessibility;
  }
  return false;
}

}  // namespace qv
