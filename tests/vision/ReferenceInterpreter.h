#pragma once
// A plain, slow interpreter of the TFLite operators our models use, written
// straight from TFLite's own semantics (NHWC, SAME padding with the smaller half
// before, average pooling over in-bounds cells only, half-pixel bilinear resize).
// It shares nothing with the importer and serves as its oracle.

#include <vector>

#include "vision/TfliteModel.h"

namespace qv::test {

struct RefTensor {
  std::vector<int> shape;
  std::vector<float> data;
};

// Runs `model` on one NHWC input; returns the model's outputs in order.
std::vector<RefTensor> runReference(const TfliteModel& model, const RefTensor& input);

}  // namespace qv::test
