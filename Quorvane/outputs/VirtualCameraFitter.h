#pragma once
// Draws a program frame into the camera's 1920 x 1080 picture: the frame fitted
// into its place, over a blurred, darkened copy of itself that covers the rest
// (VirtualCameraBackground). An opaque frame gets background only where it
// doesn't cover, so each picture pixel is written once. The frame is scaled
// with bilinear weights; to less than half its size, from a halved copy
// first (as often as it takes), so every frame pixel counts.
//
// Thread: one user at a time (the sink's worker); it keeps scratch memory.

#include "imaging/BilinearScaler.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"
#include "outputs/VirtualCameraBackground.h"
#include "outputs/VirtualCameraPlacement.h"

#include <opencv2/core.hpp>

#include <vector>

namespace qv {

class VirtualCameraFitter {
 public:
  // Fills all of `out` (1920 x 1080, 8-bit BGRA) from `frame` as `placement` says.
  void render(const PixelBuffer& frame, const VirtualCameraPlacement& placement, cv::Mat& out);

 private:
  // Where the frame goes and how it is sampled.
  struct Foreground {
    IntRect box;         // the picture pixels it touches
    bool whole = false;  // its edges lie on pixel boundaries
    int level = 0;       // the halving it is scaled from
    BilinearScaler::Axis x, y;
  };
  Foreground foregroundFor(const VirtualCameraPlacement& p, const cv::Size& picture) const;
  // The frame halved `n` times (0: the frame itself), made on first need.
  const cv::Mat& level(int n);
  // Scales the frame into its place while halving it, strip by strip, so the
  // frame is read from memory once.
  void drawWholeWhileHalving(const Foreground& f, cv::Mat& out);
  void drawForeground(const Foreground& f, bool opaque, cv::Mat& out);

  cv::Mat source_;
  std::vector<cv::Mat> halves_;
  int madeHalves_ = 0;
  VirtualCameraBackground background_;
  BilinearScaler scaler_;
  PixelBuffer foreground_;
};

}  // namespace qv
