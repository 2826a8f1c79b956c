#pragma once
// The one camera device: its name, which is also the loopback device's card
// label, and the one format it carries.

#include "platform/VirtualCameraWire.h"

#include <string_view>

namespace qv::camera {

inline constexpr char deviceName[] = "Quorvane Camera";
static_assert(std::string_view(deviceName) == vcam::cameraName);

inline constexpr int frameWidth = vcam::frameWidth;
inline constexpr int frameHeight = vcam::frameHeight;
inline constexpr int framesPerSecond = 30;

}  // namespace qv::camera
