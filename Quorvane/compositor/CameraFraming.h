#pragma once
// Where the camera picture stands and which part of it shows: the camera
// rectangle between filling the layout's rectangle and fitting the whole picture
// inside it, and the scale and centre that zoom, pan and automatic framing give.
// Rectangles and points in image space (origin bottom-left). Pure functions.

#include "compositor/CameraLook.h"
#include "platform/Geometry.h"

namespace qv {

// The camera rectangle (stage coordinates): `layoutRect` moved towards the
// aspect-fit rectangle of a picture of `pictureSize` by the fraction `cameraFit`
// (above 0.001 only, and only for a picture of positive size).
Rect cameraStageRect(const Rect& layoutRect, double cameraFit, Size pictureSize);

struct CameraFraming {
  double scale = 1;  // picture pixels to stage pixels, the same on both axes
  Point center;      // the picture point shown at the rectangle's centre
  Point maxPan;      // how far the centre may move from the picture's centre

  friend bool operator==(const CameraFraming&, const CameraFraming&) = default;
};

// Aspect fill of `picture` (extent (0, 0, w, h)) into `rect`, times the zoom (below
// 1 none), panned by the offset and drawn towards the focus point, then held
// inside the pan range.
CameraFraming cameraFraming(Size picture, const Rect& rect, const CameraLook& look);

// The horizontal scale of the picture: never nearer 0 than 0.02, so a flip
// animation passing through 0 never draws nothing; 1 for a value that is not a number.
double effectiveFlip(double flip);

// The target colour temperature of the white balance (the picture's neutral is 6500 K).
inline double warmthTargetKelvin(double warmth) { return 6500 - 2200 * warmth; }

// The background blur's sigma in pixels of a picture `pictureHeight` rows tall.
inline double backgroundBlurSigma(double amount, double backgroundBlurAmount, double pictureHeight) {
  return amount * (backgroundBlurAmount * 30 + 4) * pictureHeight / 1080;
}

}  // namespace qv
