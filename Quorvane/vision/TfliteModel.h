#pragma once
// The parts of a TFLite model the importer understands, as plain values copied out
// of the file: the first subgraph's tensors and operators, and the constant buffers.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

// Any fault in a model file or in what it asks for. The message names the place.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TfliteType { float32 = 0, float16 = 1, int32 = 2 };

// Builtin operator codes of the TFLite schema that the models use.
enum class TfliteOp : int {
  add = 0, averagePool2d = 1, concatenation = 2, conv2d = 3, depthwiseConv2d = 4, dequantize = 6,
  logistic = 14, maxPool2d = 17, mul = 18, relu = 19, relu6 = 21, reshape = 22, resizeBilinear = 23,
  custom = 32, pad = 34, mean = 40, hardSwish = 117,
};

enum class TfliteActivation { none = 0, relu = 1, reluN1To1 = 2, relu6 = 3 };

struct TfliteTensor {
  std::vector<int> shape;  // NHWC for pictures
  int type = 0;            // a TfliteType value, or another the importer refuses
  int buffer = 0;          // index into TfliteModel::buffers; buffer 0 is empty by convention
  std::string name;
  bool operator==(const TfliteTensor&) const = default;
};

// The options of every operator kind in one record; fields an operator lacks keep
// their defaults.
struct TfliteOptions {
  bool paddingSame = true;
  int strideW = 1, strideH = 1;
  int filterW = 1, filterH = 1;
  int dilationW = 1, dilationH = 1;
  int depthMultiplier = 1;
  TfliteActivation activation = TfliteActivation::none;
  int axis = 0;
  bool alignCorners = false;
  bool halfPixelCenters = false;
  bool keepDims = false;
  bool operator==(const TfliteOptions&) const = default;
};

struct TfliteOperator {
  int builtinCode = 0;      // a TfliteOp value when known
  std::string customCode;   // for TfliteOp::custom
  std::vector<int> inputs;  // tensor indices; -1 marks an absent optional input
  std::vector<int> outputs;
  TfliteOptions options;
  std::vector<uint8_t> customOptions;
  bool operator==(const TfliteOperator&) const = default;
};

struct TfliteModel {
  std::vector<TfliteTensor> tensors;
  std::vector<TfliteOperator> operators;  // in execution order
  std::vector<std::vector<uint8_t>> buffers;
  std::vector<int> inputs;
  std::vector<int> outputs;
  bool operator==(const TfliteModel&) const = default;

  // Number of elements of a tensor's shape.
  static size_t elementCount(const TfliteTensor& t);
};

}  // namespace qv
