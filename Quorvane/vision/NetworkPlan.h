#pragma once
// A TFLite model translated for XNNPACK and checked, once per model load: the
// constants turned into FP32 arrays the plan owns, and the graph as a list of
// values and of the calls that define its nodes. It is immutable once built and
// shared by every runtime made from it (ImportedNet), on any thread.

#include <xnnpack.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qv {

struct PlanValue {
  std::vector<size_t> shape;                   // NHWC for pictures
  const float* data = nullptr;                 // a constant's values (held by the plan), or null
  uint32_t externalId = XNN_INVALID_VALUE_ID;  // 0 for the model's input, 1 + i for its output i
};

// Defines one node in `subgraph`; `ids` gives the subgraph's id of each plan value.
using PlanNodeDefinition = std::function<xnn_status(xnn_subgraph_t subgraph, const std::vector<uint32_t>& ids)>;

struct PlanNode {
  std::string name;  // the operator it came from, for messages
  PlanNodeDefinition define;
  std::vector<size_t> inputs;  // the computed values it reads (plan indices)
  size_t output = 0;           // the value it writes
};

struct NetworkPlan {
  std::vector<int> inputShape;                // NHWC
  std::vector<std::vector<int>> outputShapes; // TFLite order
  std::vector<PlanValue> values;
  std::vector<PlanNode> nodes;                // in execution order
  std::vector<std::vector<float>> constants;  // what PlanValue::data points into

  uint32_t externalCount() const { return static_cast<uint32_t>(1 + outputShapes.size()); }
};

}  // namespace qv
