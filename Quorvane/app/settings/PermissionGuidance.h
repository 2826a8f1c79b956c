#pragma once
// What to do on this desktop where another system would open its privacy
// settings: X11 grants nothing through a dialog, so the setup and the
// Permissions page say which change gives Quorvane the permission.
//
// Thread: main (translations).

#include "capture/PermissionProbe.h"

#include <QString>

#include <array>

namespace qv {

enum class PermissionKind { screen, camera, microphone, accessibility };
inline constexpr std::array allPermissionKinds{PermissionKind::screen, PermissionKind::camera,
                                               PermissionKind::microphone, PermissionKind::accessibility};

// The translated advice for `kind`.
QString permissionGuidance(PermissionKind kind);

// Whether `state` grants `kind` (only authorized counts for camera and microphone).
bool permissionGranted(const PermissionState& state, PermissionKind kind);

}  // namespace qv
