#pragma once
// The one conversion between the two ways of naming a place on a picture:
//   image space:  origin at the bottom-left corner, y up. The compositor's maths
//                 (rectangles handed between layers, image extents) uses it.
//   buffer space: origin at the top-left corner, y down. Rows in memory, QPainter
//                 and OpenCV use it, and so do stage coordinates.
// `extent` is the image-space rectangle a buffer covers (for the frame canvas,
// (0, 0, W, H)); results are relative to that buffer's top-left pixel.
// Pure functions, any thread.

#include "platform/Geometry.h"

namespace qv {

inline Rect bufferRect(const Rect& imageRect, const Rect& extent) {
  return {imageRect.x - extent.x, extent.maxY() - imageRect.maxY(), imageRect.width, imageRect.height};
}

// The inverse: a buffer-space rectangle of the buffer covering `extent`, in image space.
inline Rect imageRect(const Rect& bufferRect, const Rect& extent) {
  return {bufferRect.x + extent.x, extent.maxY() - bufferRect.maxY(), bufferRect.width, bufferRect.height};
}

inline Point bufferPoint(Point imagePoint, const Rect& extent) {
  return {imagePoint.x - extent.x, extent.maxY() - imagePoint.y};
}

inline Point imagePoint(Point bufferPoint, const Rect& extent) {
  return {bufferPoint.x + extent.x, extent.maxY() - bufferPoint.y};
}

// Stage rectangles (top-left origin over a W x H stage) in image space: the same
// flip, named for the place the compositor needs it most.
inline Rect stageToImage(const Rect& stageRect, double stageHeight) {
  return imageRect(stageRect, Rect{0, 0, 0, stageHeight});
}

}  // namespace qv
