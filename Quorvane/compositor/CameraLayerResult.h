#pragma once
// What the camera layer makes of one camera frame: the finished picture
// (transparent outside its rounded rectangle), its rectangle in image space and
// the background-removal amount it resolved. A plain value.

#include "imaging/PlacedImage.h"
#include "platform/Geometry.h"

namespace qv {

struct CameraLayerResult {
  PlacedImage image;
  Rect rect;           // image space (origin bottom-left)
  double removal = 0;  // 0...1

  friend bool operator==(const CameraLayerResult&, const CameraLayerResult&) = default;
};

}  // namespace qv
