#pragma once
// One XNNPACK runtime over a NetworkPlan, with its own input and output tensors
// (NHWC floats). Creating it packs the plan's weights for this runtime; running it
// packs nothing. A runtime is used by one thread at a time and never shared: each
// path that runs a model (the camera queue, the mask queue) makes its own from the
// shared plan. It runs on the calling thread, or on a pool of its own when asked
// for more threads.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "vision/NetworkPlan.h"

namespace qv {

class ImportedNet {
 public:
  ImportedNet() = default;
  // Throws ModelError when XNNPACK refuses the graph or runs out of memory.
  explicit ImportedNet(std::shared_ptr<const NetworkPlan> plan, int threads = 1);
  ImportedNet(ImportedNet&&) noexcept = default;
  ImportedNet& operator=(ImportedNet&& other) noexcept;
  ~ImportedNet() = default;

  bool isNull() const { return runtime_ == nullptr; }
  const std::shared_ptr<const NetworkPlan>& plan() const { return plan_; }
  const std::vector<int>& inputShape() const { return plan_->inputShape; }
  const std::vector<std::vector<int>>& outputShapes() const { return plan_->outputShapes; }

  // The input tensor, written by the caller before run().
  std::span<float> input() { return {input_.data(), inputCount_}; }
  // Runs the network on the input tensor; throws ModelError.
  void run();
  // Output i of the last run, in the model's shape.
  std::span<const float> output(size_t i) const { return outputs_.at(i); }

  // Copies `values` into the input, runs, and returns copies of the outputs.
  std::vector<std::vector<float>> run(std::span<const float> values);

 private:
  struct RuntimeDeleter {
    void operator()(xnn_runtime* r) const;
  };
  struct PoolDeleter {
    void operator()(pthreadpool* p) const;
  };

  std::shared_ptr<const NetworkPlan> plan_;
  std::unique_ptr<pthreadpool, PoolDeleter> pool_;
  std::vector<float> input_;  // with the slack XNNPACK may read past the end
  size_t inputCount_ = 0;
  std::vector<std::vector<float>> outputStorage_;
  std::vector<std::span<const float>> outputs_;
  std::unique_ptr<xnn_runtime, RuntimeDeleter> runtime_;  // last: goes first
};

}  // namespace qv
