#pragma once
// Turns a TfliteModel into an OpenCV DNN network, layer by layer. Pictures live as
// NCHW inside the network (OpenCV's order) while TFLite writes NHWC, so weights,
// pads, axes and reshapes are translated here. Constant tensors (FP16 weights behind
// DEQUANTIZE, FP32 or INT32 buffers) become layer blobs or parameters. Anything
// outside the operators these models use is refused with a ModelError naming it,
// and so is any window, padding or size that doesn't fit the tensors it applies to
// (checked before OpenCV sees it); no other exception leaves `import`.
//
// The importer is stateless; the ImportedNet it returns must be used by one thread
// at a time (a cv::dnn::Net is not thread-safe), so each thread builds its own.

#include <opencv2/dnn.hpp>
#include <string>
#include <vector>

#include "vision/TfliteModel.h"

namespace qv {

struct ImportedNet {
  cv::dnn::Net net;
  std::vector<int> inputShape;                  // the model's input, NHWC
  std::vector<std::string> outputNames;         // layers producing the model's outputs, in model order
  std::vector<std::vector<int>> outputShapes;   // the model's output shapes (TFLite order)

  // Runs the network on an NCHW float blob; the outputs in model order. A 4-D
  // output comes back NCHW, others as the model shapes them.
  std::vector<cv::Mat> run(const cv::Mat& input);
};

class TfliteImporter {
 public:
  static ImportedNet import(const TfliteModel& model);
};

}  // namespace qv
