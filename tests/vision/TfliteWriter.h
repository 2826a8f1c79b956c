#pragma once
// Writes small .tflite files for the tests with flatbuffers' builder, so single
// operators can be checked against the reference without a real model.

#include <cstdint>
#include <string>
#include <vector>

#include "vision/TfliteModel.h"

namespace qv::test {

struct OptionField {
  uint16_t slot;
  int bytes;  // 1 or 4
  int32_t value;
};

struct WriterTensor {
  std::vector<int> shape;
  TfliteType type = TfliteType::float32;
  std::vector<uint8_t> data;  // empty for computed tensors
  std::string name;
};

struct WriterOperator {
  TfliteOp code;
  std::string customCode;
  std::vector<int> inputs;
  std::vector<int> outputs;
  std::vector<OptionField> options;
  std::vector<uint8_t> customOptions;
  bool useDeprecatedCode = true;  // old files store the code in the int8 field only
};

std::vector<uint8_t> writeTflite(const std::vector<WriterTensor>& tensors, const std::vector<WriterOperator>& ops,
                                 const std::vector<int>& inputs, const std::vector<int>& outputs);

// Raw bytes of float32, int32 and float16 values.
std::vector<uint8_t> floatBytes(const std::vector<float>& values);
std::vector<uint8_t> intBytes(const std::vector<int32_t>& values);
std::vector<uint8_t> halfBytes(const std::vector<float>& values);

}  // namespace qv::test
