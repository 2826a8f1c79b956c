#pragma once
// What the camera inspector shows about the live camera. Neither trait exists on
// Linux cameras (no phone-as-camera link, no automatic framing), so both stay
// false here. Plain value; any thread.

namespace qv {

struct CameraTraits {
  bool isContinuity = false;
  bool centerStage = false;
  friend bool operator==(const CameraTraits&, const CameraTraits&) = default;
};

}  // namespace qv
