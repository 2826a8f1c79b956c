#pragma once
// A followed window's frames keep the size they had at start: when the window
// is resized, its picture is scaled to fit inside that size with its aspect
// kept, centred, and the rest is black. The content frame then names the
// desktop rectangle that the whole frame shows, bars included, so a point on
// the desktop still maps linearly into the frame.

#include "imaging/PixelBuffer.h"
#include "imaging/PixelBufferPool.h"
#include "imaging/PlacedImage.h"
#include "platform/Geometry.h"

#include <memory>

namespace qv {

// Where a picture of the source size lies inside a frame of the frame size:
// scaled to fit, aspect kept, centred, whole pixels, at least 1 × 1. The whole
// frame when the sizes are equal.
IntRect fittedPlacement(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight);

// The desktop rectangle (same space and units as `window`) that a frame of the
// given size shows when a window with these bounds, `windowPixels` wide and high
// in its picture, is fitted inside it. `window` itself when it fills the frame.
Rect framedContent(const Rect& window, int windowPixelWidth, int windowPixelHeight, int frameWidth,
                   int frameHeight);

// Fits pictures into frames of one size, from a pool of its own.
// Thread: one thread at a time (the screen source's capture thread).
class ScreenFramer {
 public:
  ScreenFramer(int frameWidth, int frameHeight);

  // `picture` itself when it has the frame's size; otherwise a pooled frame
  // with the picture fitted inside. Null when no frame could be made.
  PixelBuffer frame(const PixelBuffer& picture);

  int frameWidth() const { return width_; }
  int frameHeight() const { return height_; }

 private:
  int width_;
  int height_;
  std::unique_ptr<PixelBufferPool> pool_;
};

}  // namespace qv
