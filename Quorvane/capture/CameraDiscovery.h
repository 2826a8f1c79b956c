#pragma once
// Where cameras come from: a discovery returns fresh device objects on every call.
// The system discovery lists V4L2 devices whenever the machine has any; only a
// machine without a camera falls back to clip-backed cameras, when clips are given.

#include "capture/CameraDevice.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qv {

using CameraDiscovery = std::function<std::vector<std::shared_ptr<CameraDevice>>()>;

// V4L2 cameras; when there are none, one FileCamera per clip in `fallbackClips`
// (identifier "file:" + path, name the clip's file name without extension).
CameraDiscovery makeCameraDiscovery(QStringList fallbackClips = {});

}  // namespace qv
