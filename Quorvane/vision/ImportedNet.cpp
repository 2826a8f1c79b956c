/*
 * Builds a runnable XNNPACK network from a shared plan: tensors are defined first, then the nodes
 * that refer to them, then the runtime, which is finally bound to this object's own buffers.
 * Running only reads and writes those buffers, so they must keep their addresses and outlive the
 * runtime. A refusal by XNNPACK at any of these steps becomes a ModelError that names the step.
 */
#include "vision/ImportedNet.h"

#include <algorithm>
#include <cstring>

#include "vision/TfliteModel.h"

namespace qv {

namespace {

std::string statusText(xnn_status status) {
  switch (status) {
    case xnn_status_success: return "success";
    case xnn_status_uninitialized: return "not initialised";
    case xnn_status_invalid_parameter: return "invalid parameter";
    case xnn_status_invalid_state: return "invalid state";
    case xnn_status_unsupported_parameter: return "unsupported parameter";
    case xnn_status_unsupported_hardware: return "unsupported processor";
    case xnn_status_out_of_memory: return "out of memory";
  }
  return "status " + std::to_string(static_cast<int>(status));
}

void check(xnn_status status, const std::string& what) {
  if (status != xnn_status_success) throw ModelError("XNNPACK refused " + what + " (" + statusText(status) + ")");
}

// Once per process; xnn_initialize guards itself, this keeps the answer.
void initialiseXnnpack() {
  static const xnn_status status = xnn_initialize(nullptr);
  // Outside the static's initialiser, so a failed start is reported to every later construction
  // too.
  check(status, "to start");
}

// An empty shape counts as one element; 1x192x192x3 gives 110592.
size_t countOf(const std::vector<int>& shape) {
  size_t n = 1;
  for (int d : shape) n *= static_cast<size_t>(d);
  return n;
}

// Frees the subgraph also when a later check throws.
struct SubgraphDeleter {
  void operator()(xnn_subgraph* s) const { xnn_delete_subgraph(s); }
};

}  // namespace

void ImportedNet::RuntimeDeleter::operator()(xnn_runtime* r) const { xnn_delete_runtime(r); }
void ImportedNet::PoolDeleter::operator()(pthreadpool* p) const { pthreadpool_destroy(p); }

ImportedNet::ImportedNet(std::shared_ptr<const NetworkPlan> plan, int threads) : plan_(std::move(plan)) {
  initialiseXnnpack();
  // With one thread pool_ stays null, and XNNPACK then works on the calling thread.
  if (threads > 1) {
    pool_.reset(pthreadpool_create(static_cast<size_t>(threads)));
    if (!pool_) throw ModelError("no thread pool of " + std::to_string(threads) + " threads");
  }
  // The subgraph lives only until the runtime is made: the runtime packs the
  // weights it needs, and the constants it reads stay in the shared plan.
  xnn_subgraph_t raw = nullptr;
  check(xnn_create_subgraph(plan_->externalCount(), 0, &raw), "the graph");
  const std::unique_ptr<xnn_subgraph, SubgraphDeleter> subgraph(raw);
  // Maps a plan index to the subgraph's id. Nodes name their values by plan index, so every value
  // needs its id before the first node is defined.
  std::vector<uint32_t> ids(plan_->values.size(), XNN_INVALID_VALUE_ID);
  for (size_t i = 0; i < plan_->values.size(); ++i) {
    const auto& v = plan_->values[i];
    uint32_t flags = 0;
    if (v.externalId == 0) flags = XNN_VALUE_FLAG_EXTERNAL_INPUT;
    else if (v.externalId != XNN_INVALID_VALUE_ID) flags = XNN_VALUE_FLAG_EXTERNAL_OUTPUT;
    check(xnn_define_tensor_value(subgraph.get(), xnn_datatype_fp32, v.shape.size(), v.shape.data(), v.data,
                                  v.externalId, flags, &ids[i]),
          "a tensor");
  }
  for (const auto& node : plan_->nodes) check(node.define(subgraph.get(), ids), node.name);
  xnn_runtime_t runtime = nullptr;
  check(xnn_create_runtime_v2(subgraph.get(), pool_.get(), 0, &runtime), "the network");
  runtime_.reset(runtime);

  inputCount_ = countOf(plan_->inputShape);
  // inputCount_ leaves out the slack, so input() shows the caller just the real elements.
  input_.assign(inputCount_ + XNN_EXTRA_BYTES / sizeof(float), 0.f);
  std::vector<xnn_external_value> external{{0, input_.data()}};
  for (size_t i = 0; i < plan_->outputShapes.size(); ++i) {
    const size_t n = countOf(plan_->outputShapes[i]);
    // Growing the outer vector moves the inner ones but not their heap blocks, so the pointers and
    // spans taken in earlier rounds stay good.
    outputStorage_.emplace_back(n + XNN_EXTRA_BYTES / sizeof(float), 0.f);
    outputs_.emplace_back(outputStorage_.back().data(), n);
    external.push_back({static_cast<uint32_t>(1 + i), outputStorage_.back().data()});
  }
  // The runtime keeps these raw pointers from now on; resizing input_ or an output buffer later
  // would leave it with dangling ones.
  check(xnn_setup_runtime(runtime_.get(), external.size(), external.data()), "the network's tensors");
}

// Moving the vectors hands over their heap blocks, so the moved runtime and the output spans still
// point at the right tensors.
ImportedNet& ImportedNet::operator=(ImportedNet&& other) noexcept {
  runtime_.reset();  // before the pool and tensors it was set up with
  plan_ = std::move(other.plan_);
  pool_ = std::move(other.pool_);
  input_ = std::move(other.input_);
  inputCount_ = other.inputCount_;
  outputStorage_ = std::move(other.outputStorage_);
  outputs_ = std::move(other.outputs_);
  runtime_ = std::move(other.runtime_);
  return *this;
}

void ImportedNet::run() {
  // True for a default-made or moved-from net.
  if (!runtime_) throw ModelError("no network");
  check(xnn_invoke_runtime(runtime_.get()), "to run the network");
}

std::vector<std::vector<float>> ImportedNet::run(std::span<const float> values) {
  // Exact, since a longer input would be copied past the tensor's end.
  if (values.size() != inputCount_) throw ModelError("input of the wrong size");
  std::copy(values.begin(), values.end(), input_.begin());
  run();
  std::vector<std::vector<float>> copies;
  // Copied because the spans show the network's own buffers, which the next run overwrites.
  for (const auto& out : outputs_) copies.emplace_back(out.begin(), out.end());
  return copies;
}

}  // namespace qv
