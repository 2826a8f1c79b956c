#pragma once
// The animated look values of one frame. An absent value means "as the settings
// say" (the layer that reads it knows the default). Built per frame by the live
// engine and the editor's evaluator; read-only for the compositor.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <optional>

namespace qv {

struct LookAnimation {
  std::optional<double> screenCornerRadius;  // fraction of min(W, H)
  std::optional<double> shadow;              // 0...1
  std::optional<double> cameraFlip;          // 1 plain, -1 mirrored
  std::optional<double> backgroundRemoval;   // 0...1
  double spotlight = 0;                      // dimming strength; 0.01 or below: none
  std::optional<double> cursorAlpha;         // 0.01 or below: no pointer
  std::optional<double> deviceFrame;         // 0...1
  std::optional<Rect> screenCrop;            // source coordinates
  double zoomVelocity = 0;                   // zoom factor per second
  Point panVelocity;                         // (dx, dy), source units per second
  std::optional<Point> zoomCenter;           // source coordinates
  std::optional<PixelBuffer> fadeFrom;       // a frozen earlier program frame
  double fadeAmount = 0;                     // opacity of fadeFrom; 0.01 or below: not drawn
  std::optional<double> time;                // seconds; only for the backdrop cross-fade
  std::optional<double> cameraZoom;
  std::optional<Point> cameraOffset;
  std::optional<Point> cameraFocus;
  double cameraFocusAmount = 0;              // 0.001 or below: focus ignored
  std::optional<double> cameraBrightness;
  std::optional<double> cameraContrast;
  std::optional<double> cameraSaturation;
  std::optional<double> cameraWarmth;
  std::optional<double> backgroundBlur;      // 0...1

  friend bool operator==(const LookAnimation&, const LookAnimation&) = default;
};

}  // namespace qv
