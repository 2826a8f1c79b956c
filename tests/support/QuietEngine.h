#pragma once
// A real engine for view tests that is never started: it finds no cameras, loads
// no vision models and watches no devices, so nothing runs until a test asks.
// Its render queue still serves the preview and snapshot calls.

#include "engine/StudioEngine.h"

#include <memory>
#include <vector>

namespace qv::test {

inline StudioEngine::Dependencies quietDependencies() {
  StudioEngine::Dependencies d;
  d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
  d.loadVisionModels = false;
  d.watchDevices = false;
  return d;
}

inline std::unique_ptr<StudioEngine> makeQuietEngine() { return std::make_unique<StudioEngine>(quietDependencies()); }

}  // namespace qv::test
