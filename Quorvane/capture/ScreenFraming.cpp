/*
 * Fits a picture into a frame of fixed size between black bars, and works out which desktop
 * rectangle such a frame covers. Both the drawing and the desktop mapping take their placement
 * from fittedPlacement, so a point and its pixel agree. The pool is made at the first picture that
 * needs fitting and kept for later ones.
 */
#include "capture/ScreenFraming.h"

#include "imaging/Imaging.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace qv {

IntRect fittedPlacement(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight) {
  if (frameWidth <= 0 || frameHeight <= 0) return {};
  if (sourceWidth <= 0 || sourceHeight <= 0 || (sourceWidth == frameWidth && sourceHeight == frameHeight)) {
    return {0, 0, frameWidth, frameHeight};
  }
  // A 1000 × 500 picture in an 800 × 600 frame: min(0.8, 1.2) = 0.8 gives 800 × 400, placed at (0,
  // 100).
  const double scale = std::min(double(frameWidth) / sourceWidth, double(frameHeight) / sourceHeight);
  const int w = std::clamp(int(std::lround(sourceWidth * scale)), 1, frameWidth);
  const int h = std::clamp(int(std::lround(sourceHeight * scale)), 1, frameHeight);
  return {(frameWidth - w) / 2, (frameHeight - h) / 2, w, h};
}

Rect framedContent(const Rect& window, int windowPixelWidth, int windowPixelHeight, int frameWidth,
                   int frameHeight) {
  const IntRect p = fittedPlacement(windowPixelWidth, windowPixelHeight, frameWidth, frameHeight);
  if (p.isEmpty() || windowPixelWidth <= 0 || windowPixelHeight <= 0) return window;
  if (p == IntRect{0, 0, frameWidth, frameHeight} && windowPixelWidth == frameWidth &&
      windowPixelHeight == frameHeight) {
    return window;
  }
  // Desktop units per frame pixel on each axis.
  const double ux = window.width / p.width;
  // Placements are rounded to whole pixels, so this can differ slightly from ux.
  const double uy = window.height / p.height;
  // Bottom-left space: the frame's bottom edge lies (frameHeight − p.maxY) pixels
  // below the picture's bottom edge.
  return {window.minX() - p.x * ux, window.minY() - (frameHeight - p.maxY()) * uy, frameWidth * ux,
          frameHeight * uy};
}

ScreenFramer::ScreenFramer(int frameWidth, int frameHeight) : width_(frameWidth), height_(frameHeight) {}

PixelBuffer ScreenFramer::frame(const PixelBuffer& picture) {
  if (!picture || (picture.width() == width_ && picture.height() == height_)) return picture;
  if (!pool_) pool_ = std::make_unique<PixelBufferPool>(width_, height_);
  std::optional<PixelBuffer> out = pool_->makeBuffer();
  if (!out) return {};
  fill(*out, 0xff000000u);
  const IntRect p = fittedPlacement(picture.width(), picture.height(), width_, height_);
  cv::Mat target = matView(*out)(cv::Rect(p.x, p.y, p.width, p.height));
  const bool shrinking = p.width < picture.width() && p.height < picture.height();
  // The view already has the size asked for, so cv::resize writes into the frame itself instead of
  // allocating. INTER_AREA averages source pixels, which suits only a picture that shrinks on both
  // axes.
  cv::resize(matView(picture), target, target.size(), 0, 0, shrinking ? cv::INTER_AREA : cv::INTER_LINEAR);
  return *out;
}

}  // namespace qv
