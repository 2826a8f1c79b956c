#pragma once
// Edge-aware refinement of a soft mask against a colour picture (He et al.'s
// guided filter in its three-channel form): in every window the mask is fitted
// as a linear function of the picture's blue, green and red, so its edges snap
// to the picture's edges even where both sides are equally bright (dark hair
// against a wall of the same lightness but another hue).
//
// The window means and the per-window fit are taken on a copy reduced by whole
// blocks so that the radius is about 2 px there (the fitted coefficients are
// smooth, and the masks it serves come from far smaller pictures anyway); the
// coefficients are applied to every full-size pixel's colour, which is where
// the edges snap.
//
// It keeps its working images between calls: fresh large allocations cost more
// than the arithmetic on a busy machine. One instance per thread.

#include <opencv2/core.hpp>

#include <memory>

namespace qv {

// What the filtered mask q (0...1) becomes as a byte: gain · q + offset, rounded
// and clamped. The default is q itself; an edge ramp (q − lo) / width folds in
// as gain 255 / width, offset −255 · lo / width.
struct GuidedRamp {
  double gain = 255;
  double offset = 0;
};

class ColourGuidedFilter {
 public:
  ColourGuidedFilter();
  ~ColourGuidedFilter();
  ColourGuidedFilter(const ColourGuidedFilter&) = delete;
  ColourGuidedFilter& operator=(const ColourGuidedFilter&) = delete;

  // `guide` (CV_8UC4, BGRA; alpha is ignored) and `mask` (CV_8UC1, 255 = fully
  // in) of one size; `out` (CV_8UC1, the same size, allocated by the caller) gets
  // the refined mask through `ramp`. `radius` is the window radius in the
  // guide's pixels, `eps` the fit's ridge on values 0...1 (larger keeps the mask
  // softer). False, with `out` untouched, when the types or sizes don't match.
  bool apply(const cv::Mat& guide, const cv::Mat& mask, double radius, double eps, const GuidedRamp& ramp,
             cv::Mat& out);

  struct Scratch;  // the working images

 private:
  std::unique_ptr<Scratch> s_;
};

}  // namespace qv
