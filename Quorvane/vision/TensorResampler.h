#pragma once
// Puts a camera picture into a network's input tensor in one pass: it is resized
// (area averaging when shrinking, as OpenCV's INTER_AREA does; bilinear when
// growing), turned from BGR(A) to RGB and mapped to value * scale + offset, written
// straight into the NHWC floats with no picture in between. Cells outside `target`
// get `offset`, the value of black, for a letterbox. The weight tables are kept
// while the sizes stay the same. One thread at a time.

#include <opencv2/core.hpp>
#include <vector>

namespace qv {

class TensorResampler {
 public:
  // `frame` is 8-bit BGR or BGRA; `tensor` holds tensorHeight x tensorWidth x 3
  // floats; `target` lies inside the tensor.
  void resample(const cv::Mat& frame, float* tensor, int tensorWidth, int tensorHeight, const cv::Rect& target,
                float scale, float offset);

 private:
  struct Tap {
    int source;
    float weight;
  };
  // The source cells and weights of each output cell along one axis.
  struct Axis {
    int sourceSize = 0, outputSize = 0;
    std::vector<int> first;  // outputSize + 1 offsets into taps
    std::vector<Tap> taps;
  };
  static void makeAxis(Axis& axis, int sourceSize, int outputSize);

  Axis rows_, columns_;
  std::vector<float> accumulated_;  // one source row, weighted over the output row's source rows
};

}  // namespace qv
