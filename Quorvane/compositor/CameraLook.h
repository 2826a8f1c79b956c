#pragma once
// The look of the camera picture for one frame: each value from the frame's
// animation when it carries one, otherwise from the settings. A plain value.

#include "compositor/LookAnimation.h"
#include "model/StudioSettings.h"
#include "platform/Geometry.h"

#include <optional>

namespace qv {

struct CameraLook {
  double brightness = 0;
  double contrast = 1;
  double saturation = 1;
  double warmth = 0;
  std::optional<double> blur;  // absent: no blur
  double removal = 0;          // 0...1
  double flip = 1;             // 1 plain, -1 mirrored
  double zoom = 1;
  Point offset;                // -1...1 over the pan range, y up
  std::optional<Point> focus;  // over the camera picture, origin bottom-left
  double focusAmount = 0;

  friend bool operator==(const CameraLook&, const CameraLook&) = default;
};

inline CameraLook resolvedCameraLook(const StudioSettings& s, const LookAnimation& a) {
  CameraLook l;
  l.brightness = a.cameraBrightness.value_or(s.cameraBrightness);
  l.contrast = a.cameraContrast.value_or(s.cameraContrast);
  l.saturation = a.cameraSaturation.value_or(s.cameraSaturation);
  l.warmth = a.cameraWarmth.value_or(s.cameraWarmth);
  if (a.backgroundBlur) l.blur = a.backgroundBlur;
  else if (s.blurBackground) l.blur = 1.0;
  l.removal = a.backgroundRemoval.value_or(s.removeBackground ? 1.0 : 0.0);
  l.flip = a.cameraFlip.value_or(s.mirrorCamera ? -1.0 : 1.0);
  l.zoom = a.cameraZoom.value_or(s.cameraZoom);
  l.offset = a.cameraOffset.value_or(Point{s.cameraOffsetX, s.cameraOffsetY});
  l.focus = a.cameraFocus;
  l.focusAmount = a.cameraFocusAmount;
  return l;
}

}  // namespace qv
