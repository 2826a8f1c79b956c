#pragma once
// Draws a program frame into the camera's 1920 x 1080 picture: the frame fitted
// into its place, over a blurred, darkened copy of itself that covers the rest.
// The background is worked on a reduced copy (a blur of sigma 36 keeps no
// detail a full-size pass would show), so a frame costs about one full-size
// write for each layer.
//
// Thread: one user at a time (the sink's worker); it keeps scratch memory.

#include "imaging/PixelBuffer.h"
#include "outputs/VirtualCameraPlacement.h"

#include <opencv2/core.hpp>

namespace qv {

class VirtualCameraFitter {
 public:
  static constexpr double backgroundSigma = 36;
  static constexpr double backgroundExposure = -1.2;  // stops, in linear light

  VirtualCameraFitter();

  // Fills all of `out` (1920 x 1080 BGRA) from `frame` as `placement` says.
  void render(const PixelBuffer& frame, const VirtualCameraPlacement& placement, PixelBuffer& out);

  // The darkening of one 8-bit sRGB value (premultiplied channels are treated
  // alike; the background is opaque wherever the program is).
  static uint8_t darkened(uint8_t value);

 private:
  void renderBackground(const cv::Mat& src, const VirtualCameraPlacement& p, cv::Mat& dst);
  void renderForeground(const cv::Mat& src, const VirtualCameraPlacement& p, PixelBuffer& out);

  cv::Mat lut_;
  cv::Mat small_;
  PixelBuffer foreground_;
};

}  // namespace qv
