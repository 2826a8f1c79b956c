#pragma once
// What the Camera tab does to the settings beyond a field write: its two resets,
// each a list of single-field changes that the form commits one by one, so the
// engine sees one settings change per field; and which rows the camera's traits
// call for. Pure functions; any thread.

#include "capture/CameraTraits.h"
#include "model/StudioSettings.h"

#include <functional>
#include <vector>

namespace qv {

using SettingsChange = std::function<void(StudioSettings&)>;

// Zoom 1, then pan 0 and 0; automatic framing and the format stay.
std::vector<SettingsChange> cameraFramingReset();
// Brightness 0, contrast 1, saturation 1, warmth 0.
std::vector<SettingsChange> cameraImageReset();

// The rows a camera's traits show: the automatic-framing switch, the lens
// button and the phone-camera hint.
struct CameraTraitRows {
  bool centerStage = false;
  bool lensAndZoom = false;
  bool phoneHint = false;
  friend bool operator==(const CameraTraitRows&, const CameraTraitRows&) = default;
};
CameraTraitRows cameraTraitRows(const CameraTraits& traits);

}  // namespace qv
