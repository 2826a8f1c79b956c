#pragma once
// Draws a program frame into the camera's 1920 x 1080 picture: the frame fitted
// into its place, over a blurred, darkened copy of itself that covers the rest.
// The background is worked on a small copy, one pixel per 8 x 8 of the picture
// (a blur of sigma 36 keeps no detail a full-size pass would show), and an
// opaque frame gets background only where it doesn't cover: each picture pixel
// is written about once.
//
// Thread: one user at a time (the sink's worker); it keeps scratch memory.

#include "imaging/PixelBuffer.h"
#include "outputs/VirtualCameraPlacement.h"

#include <opencv2/core.hpp>

namespace qv {

struct IntRect;

class VirtualCameraFitter {
 public:
  static constexpr double backgroundSigma = 36;
  static constexpr double backgroundExposure = -1.2;  // stops, in linear light

  VirtualCameraFitter();

  // Fills all of `out` (1920 x 1080, 8-bit BGRA) from `frame` as `placement` says.
  void render(const PixelBuffer& frame, const VirtualCameraPlacement& placement, cv::Mat& out);

  // The darkening of one 8-bit sRGB value (premultiplied channels are treated
  // alike; the background is opaque wherever the program is).
  static uint8_t darkened(uint8_t value);

 private:
  // Returns the first reduced copy of the frame (the frame itself when there is none).
  cv::Mat makeBackground(const cv::Mat& src, const VirtualCameraPlacement& p);
  // The background everywhere but `covered` (empty: everywhere).
  void drawBackground(cv::Mat& out, const IntRect& covered);
  void drawForeground(const cv::Mat& src, const VirtualCameraPlacement& p, bool opaque, cv::Mat& out);

  cv::Mat lut_;
  cv::Mat halves_[3];  // up to 8 x 8 frame pixels averaged
  cv::Mat background_;
  PixelBuffer foreground_;
};

}  // namespace qv
