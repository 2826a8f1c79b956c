#pragma once
// The TensorFlow Lite 2.9.0 C library (scripts/install-bench-peers.sh), loaded with
// dlopen when present, running a model with its XNNPACK delegate on one thread and
// nothing else registered: the peer our networks are timed against. Absent, the
// benchmark runs without it and says so. Only the few C functions used are
// declared here; their handles are opaque.

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace qv::bench {

class TflitePeer {
 public:
  // The library from $QV_BENCH_PEERS_DIR or ~/.cache/Quorvane/bench-peers; null
  // (with the reason in `why`) when it isn't there or lacks a function.
  static std::unique_ptr<TflitePeer> load(std::string& why) {
    std::string dir;
    if (const char* d = std::getenv("QV_BENCH_PEERS_DIR"); d && *d) dir = d;
    else if (const char* c = std::getenv("XDG_CACHE_HOME"); c && *c) dir = std::string(c) + "/Quorvane/bench-peers";
    else dir = std::string(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.cache/Quorvane/bench-peers";
    const std::string path = dir + "/tflite-2.9.0/libtensorflowlite_c.so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      why = "peer not installed (scripts/install-bench-peers.sh): " + path;
      return nullptr;
    }
    std::unique_ptr<TflitePeer> peer(new TflitePeer(handle));
    if (!peer->resolve()) {
      why = "peer library lacks a function: " + path;
      return nullptr;
    }
    return peer;
  }

  ~TflitePeer() {
    close();
    dlclose(handle_);
  }

  // Reads and prepares `modelPath`; false when the library refuses it.
  bool open(const std::string& modelPath) {
    close();
    std::ifstream in(modelPath, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    if (bytes_.empty()) return false;
    model_ = modelCreate_(bytes_.data(), bytes_.size());
    if (!model_) return false;
    // The delegate's options begin with the thread count; the rest stays zero
    // (the library's own defaults).
    alignas(8) unsigned char options[64] = {};
    const int32_t threads = 1;
    std::memcpy(options, &threads, sizeof threads);
    delegate_ = xnnpackCreate_(options);
    interpreterOptions_ = optionsCreate_();
    optionsSetNumThreads_(interpreterOptions_, 1);
    optionsAddDelegate_(interpreterOptions_, delegate_);
    interpreter_ = interpreterCreate_(model_, interpreterOptions_);
    return interpreter_ && allocateTensors_(interpreter_) == 0;
  }

  // Copies `input` in and runs; false on a failure.
  bool run(const std::vector<float>& input) {
    void* tensor = inputTensor_(interpreter_, 0);
    return copyFromBuffer_(tensor, input.data(), input.size() * sizeof(float)) == 0 && invoke_(interpreter_) == 0;
  }

  // Output i of the last run.
  std::vector<float> output(int i) const {
    const void* tensor = outputTensor_(interpreter_, i);
    const auto* data = static_cast<const float*>(tensorData_(tensor));
    return std::vector<float>(data, data + tensorByteSize_(tensor) / sizeof(float));
  }

 private:
  explicit TflitePeer(void* handle) : handle_(handle) {}

  template <typename F>
  bool bind(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(handle_, name));
    return f != nullptr;
  }

  bool resolve() {
    return bind(modelCreate_, "TfLiteModelCreate") && bind(modelDelete_, "TfLiteModelDelete") &&
           bind(optionsCreate_, "TfLiteInterpreterOptionsCreate") &&
           bind(optionsDelete_, "TfLiteInterpreterOptionsDelete") &&
           bind(optionsSetNumThreads_, "TfLiteInterpreterOptionsSetNumThreads") &&
           bind(optionsAddDelegate_, "TfLiteInterpreterOptionsAddDelegate") &&
           bind(xnnpackCreate_, "TfLiteXNNPackDelegateCreate") && bind(xnnpackDelete_, "TfLiteXNNPackDelegateDelete") &&
           bind(interpreterCreate_, "TfLiteInterpreterCreate") && bind(interpreterDelete_, "TfLiteInterpreterDelete") &&
           bind(allocateTensors_, "TfLiteInterpreterAllocateTensors") &&
           bind(inputTensor_, "TfLiteInterpreterGetInputTensor") &&
           bind(copyFromBuffer_, "TfLiteTensorCopyFromBuffer") && bind(invoke_, "TfLiteInterpreterInvoke") &&
           bind(outputTensor_, "TfLiteInterpreterGetOutputTensor") && bind(tensorData_, "TfLiteTensorData") &&
           bind(tensorByteSize_, "TfLiteTensorByteSize");
  }

  // The interpreter goes before the delegate it uses, the model after both.
  void close() {
    if (interpreter_) interpreterDelete_(interpreter_);
    if (interpreterOptions_) optionsDelete_(interpreterOptions_);
    if (delegate_) xnnpackDelete_(delegate_);
    if (model_) modelDelete_(model_);
    interpreter_ = interpreterOptions_ = delegate_ = model_ = nullptr;
  }

  void* handle_;
  std::vector<char> bytes_;  // the model reads from these while it lives
  void* model_ = nullptr;
  void* delegate_ = nullptr;
  void* interpreterOptions_ = nullptr;
  void* interpreter_ = nullptr;

  void* (*modelCreate_)(const void*, size_t) = nullptr;
  void (*modelDelete_)(void*) = nullptr;
  void* (*optionsCreate_)() = nullptr;
  void (*optionsDelete_)(void*) = nullptr;
  void (*optionsSetNumThreads_)(void*, int32_t) = nullptr;
  void (*optionsAddDelegate_)(void*, void*) = nullptr;
  void* (*xnnpackCreate_)(const void*) = nullptr;
  void (*xnnpackDelete_)(void*) = nullptr;
  void* (*interpreterCreate_)(const void*, const void*) = nullptr;
  void (*interpreterDelete_)(void*) = nullptr;
  int (*allocateTensors_)(void*) = nullptr;
  void* (*inputTensor_)(const void*, int32_t) = nullptr;
  int (*copyFromBuffer_)(void*, const void*, size_t) = nullptr;
  int (*invoke_)(void*) = nullptr;
  const void* (*outputTensor_)(const void*, int32_t) = nullptr;
  void* (*tensorData_)(const void*) = nullptr;
  size_t (*tensorByteSize_)(const void*) = nullptr;
};

}  // namespace qv::bench
