#pragma once
// The camera picture while a camera switch cross-fades: the outgoing cameras
// stacked (the first lowest, each later one at its weight over the stack), then
// the current camera at the blend over them, with the rectangle and removal
// amount moving along. Pure functions, any thread.

#include "compositor/CameraLayerResult.h"

#include <vector>

namespace qv {

struct WeightedCamera {
  CameraLayerResult picture;
  double weight = 1;  // clamped to 0...1 when used
};

// `current` alone when `outgoing` is empty or `cameraBlend` is 0.999 or more.
CameraLayerResult stackCameras(const CameraLayerResult& current, const std::vector<WeightedCamera>& outgoing,
                               double cameraBlend);

}  // namespace qv
