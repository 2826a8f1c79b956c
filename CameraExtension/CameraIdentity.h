#pragma once
// The fixed identities of the one camera device, the same on every run so that
// call applications that remember the camera find it again after a restart.

#include "platform/VirtualCameraWire.h"

#include <string>

namespace qv::camera {

inline constexpr char deviceName[] = "Quorvane Camera";
static_assert(std::string_view(deviceName) == vcam::cameraName);

inline constexpr char deviceIdentifier[] = "6A3B7C1E-5D2F-4E8A-9B1C-2F7E8D4A6C10";
inline constexpr char sourceStreamIdentifier[] = "6A3B7C1E-5D2F-4E8A-9B1C-2F7E8D4A6C11";
inline constexpr char sinkStreamIdentifier[] = "6A3B7C1E-5D2F-4E8A-9B1C-2F7E8D4A6C12";
inline constexpr char manufacturer[] = "Orvel Digital";

// The stream call applications read, and the one the application writes.
inline std::string sourceStreamName() { return std::string(deviceName) + " Output"; }
inline std::string sinkStreamName() { return std::string(deviceName) + " Input"; }

inline constexpr int frameWidth = vcam::frameWidth;
inline constexpr int frameHeight = vcam::frameHeight;
inline constexpr int framesPerSecond = 30;
inline constexpr int64_t frameDurationNanos = 1'000'000'000 / framesPerSecond;

}  // namespace qv::camera
