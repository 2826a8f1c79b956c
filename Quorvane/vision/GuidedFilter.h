#pragma once
// Edge-aware refinement of a soft mask with a grey guide picture (He et al.'s
// guided filter, box-filter form): the mask's edges snap to the guide's edges,
// which keeps hair and shoulders from looking blocky after upscaling.
//
// It keeps its working planes between calls: fresh large allocations cost more than
// the arithmetic on a busy machine. One instance per thread.

#include <opencv2/core.hpp>

namespace qv {

class GuidedFilter {
 public:
  // `guide` and `mask` are CV_32F of one size, values 0...1; `out` gets the
  // refined mask, clamped to 0...1.
  void apply(const cv::Mat& guide, const cv::Mat& mask, int radius, double eps, cv::Mat& out);

 private:
  cv::Mat meanI_, meanP_, corrII_, corrIP_, a_, b_, work_;
};

}  // namespace qv
