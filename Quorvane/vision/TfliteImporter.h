#pragma once
// Turns a TfliteModel into a NetworkPlan for XNNPACK, operator by operator.
// Tensors stay NHWC as TFLite writes them, so weights go over in their own layout;
// constant tensors (FP16 weights behind DEQUANTIZE, FP32 or INT32 buffers) become
// FP32 arrays owned by the plan, or the parameters of a node. Anything outside the
// operators these models use is refused with a ModelError naming it, and so is any
// window, padding or size that doesn't fit the tensors it applies to (checked here,
// before XNNPACK sees it); no other exception leaves `import`. Stateless; any thread.

#include <memory>

#include "vision/ImportedNet.h"
#include "vision/NetworkPlan.h"
#include "vision/TfliteModel.h"

namespace qv {

class TfliteImporter {
 public:
  static std::shared_ptr<const NetworkPlan> import(const TfliteModel& model);
};

}  // namespace qv
