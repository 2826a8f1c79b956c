/*
 * Builds the camera resets as lists of one-field setters and derives the visible rows from the
 * camera's traits.
 */
#include "inspector/CameraLookActions.h"

namespace qv {

std::vector<SettingsChange> cameraFramingReset() {
  return {[](StudioSettings& s) { s.cameraZoom = 1; }, [](StudioSettings& s) { s.cameraOffsetX = 0; },
          [](StudioSettings& s) { s.cameraOffsetY = 0; }};
}

std::vector<SettingsChange> cameraImageReset() {
  return {[](StudioSettings& s) { s.cameraBrightness = 0; }, [](StudioSettings& s) { s.cameraContrast = 1; },
          [](StudioSettings& s) { s.cameraSaturation = 1; }, [](StudioSettings& s) { s.cameraWarmth = 0; }};
}

// Either trait brings the lens row, so a Continuity camera without centerStage still shows it
// along with the hint.
CameraTraitRows cameraTraitRows(const CameraTraits& traits) {
  return {traits.centerStage, traits.centerStage || traits.isContinuity, traits.isContinuity};
}

}  // namespace qv
