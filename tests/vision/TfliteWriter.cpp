/*
 * Builds a TFLite model file in memory from lists of tensors and operators, using the raw
 * FlatBufferBuilder and numeric field slots. FlatBuffers forbids nesting, so writeTflite works
 * from the inside out: buffers, tensors, operator codes and operators, then the graph, then the
 * model. Indices into those lists link the tables, so their order matters. The byte helpers turn
 * numbers into the raw data a constant tensor carries.
 */
#include "TfliteWriter.h"

#include <flatbuffers/flatbuffers.h>

#include <cmath>
#include <cstring>

namespace qv::test {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;
using flatbuffers::Table;

std::vector<uint8_t> writeTflite(const std::vector<WriterTensor>& tensors, const std::vector<WriterOperator>& ops,
                                 const std::vector<int>& inputs, const std::vector<int>& outputs) {
  FlatBufferBuilder fbb;
  // Writes fields even when they equal their default, so the default arguments passed to
  // AddElement below never cause a field to be dropped.
  fbb.ForceDefaults(true);

  // Buffer 0 stays empty; tensor i with data gets buffer i + 1.
  std::vector<Offset<Table>> buffers;
  std::vector<uint32_t> bufferOfTensor;
  {
    auto start = fbb.StartTable();
    buffers.push_back(Offset<Table>(fbb.EndTable(start)));
  }
  for (const auto& t : tensors) {
    if (t.data.empty()) {
      bufferOfTensor.push_back(0);
      continue;
    }
    // Has to come directly before the vector it aligns; the data then starts on a 16-byte
    // boundary.
    fbb.ForceVectorAlignment(t.data.size(), 1, 16);
    auto data = fbb.CreateVector(t.data);
    auto start = fbb.StartTable();
    fbb.AddOffset(4, data);
    // Taken before the push, so it is the index the new buffer is about to get.
    bufferOfTensor.push_back(static_cast<uint32_t>(buffers.size()));
    buffers.push_back(Offset<Table>(fbb.EndTable(start)));
  }

  std::vector<Offset<Table>> tensorTables;
  for (size_t i = 0; i < tensors.size(); ++i) {
    const auto& t = tensors[i];
    auto shape = fbb.CreateVector(t.shape);
    auto name = fbb.CreateString(t.name.empty() ? "t" + std::to_string(i) : t.name);
    // Slots are vtable offsets: the first field is 4 and each further one adds 2, so 10 is the
    // fourth field. Shape and name are created beforehand because no vector or string may be built
    // while a table is open.
    auto start = fbb.StartTable();
    fbb.AddOffset(4, shape);
    fbb.AddElement<int8_t>(6, static_cast<int8_t>(t.type), -1);
    fbb.AddElement<uint32_t>(8, bufferOfTensor[i], 1);
    fbb.AddOffset(10, name);
    tensorTables.push_back(Offset<Table>(fbb.EndTable(start)));
  }

  std::vector<Offset<Table>> codes, operators;
  for (size_t i = 0; i < ops.size(); ++i) {
    const auto& op = ops[i];
    auto custom = fbb.CreateString(op.customCode);
    auto start = fbb.StartTable();
    const int code = static_cast<int>(op.code);
    // The old code field is an int8, so larger codes are capped at 127 and written in full to slot
    // 10. Code 150 gives 127 and 150; code 97 in the old style gives slot 4 alone.
    fbb.AddElement<int8_t>(4, static_cast<int8_t>(op.useDeprecatedCode ? std::min(code, 127) : 0), -1);
    fbb.AddOffset(6, custom);
    fbb.AddElement<int32_t>(8, 1, 0);
    if (!op.useDeprecatedCode || code > 127) fbb.AddElement<int32_t>(10, code, -1);
    codes.push_back(Offset<Table>(fbb.EndTable(start)));

    Offset<Table> options;
    if (!op.options.empty()) {
      auto optionsStart = fbb.StartTable();
      for (const auto& f : op.options) {
        // The width has to match what the reader expects in that slot; any width other than 1 is
        // written as four bytes.
        if (f.bytes == 1) fbb.AddElement<int8_t>(f.slot, static_cast<int8_t>(f.value), -1);
        else fbb.AddElement<int32_t>(f.slot, f.value, -1);
      }
      options = Offset<Table>(fbb.EndTable(optionsStart));
    }
    auto in = fbb.CreateVector(op.inputs);
    auto out = fbb.CreateVector(op.outputs);
    flatbuffers::Offset<flatbuffers::Vector<uint8_t>> customOptions;
    if (!op.customOptions.empty()) customOptions = fbb.CreateVector(op.customOptions);
    auto opStart = fbb.StartTable();
    // Each operator has its own code entry, even if two share a code, so the operator's position
    // is also its code index.
    fbb.AddElement<uint32_t>(4, static_cast<uint32_t>(i), 1);
    fbb.AddOffset(6, in);
    fbb.AddOffset(8, out);
    // The union tag is 1 for any options, whatever the operator, so it does not tell a reader
    // which layout they have.
    fbb.AddElement<uint8_t>(10, op.options.empty() ? 0 : 1, 255);
    if (!op.options.empty()) fbb.AddOffset(12, options);
    if (!op.customOptions.empty()) fbb.AddOffset(14, customOptions);
    operators.push_back(Offset<Table>(fbb.EndTable(opStart)));
  }

  auto tensorVector = fbb.CreateVector(tensorTables);
  auto inputVector = fbb.CreateVector(inputs);
  auto outputVector = fbb.CreateVector(outputs);
  auto operatorVector = fbb.CreateVector(operators);
  auto graphName = fbb.CreateString("main");
  auto graphStart = fbb.StartTable();
  fbb.AddOffset(4, tensorVector);
  fbb.AddOffset(6, inputVector);
  fbb.AddOffset(8, outputVector);
  fbb.AddOffset(10, operatorVector);
  fbb.AddOffset(12, graphName);
  const Offset<Table> graph(fbb.EndTable(graphStart));

  auto codeVector = fbb.CreateVector(codes);
  auto graphVector = fbb.CreateVector(std::vector<Offset<Table>>{graph});
  auto bufferVector = fbb.CreateVector(buffers);
  auto description = fbb.CreateString("test model");
  auto modelStart = fbb.StartTable();
  fbb.AddElement<uint32_t>(4, 3, 0);
  fbb.AddOffset(6, codeVector);
  fbb.AddOffset(8, graphVector);
  fbb.AddOffset(10, description);
  fbb.AddOffset(12, bufferVector);
  const Offset<Table> model(fbb.EndTable(modelStart));
  // Adds the file identifier right after the root offset, at bytes 4 to 7.
  fbb.Finish(model, "TFL3");
  // Copies the bytes out, because the builder frees its memory on return.
  return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

// Copies the host's byte order, which matches the file format on a little-endian machine.
std::vector<uint8_t> floatBytes(const std::vector<float>& values) {
  std::vector<uint8_t> out(values.size() * 4);
  std::memcpy(out.data(), values.data(), out.size());
  return out;
}

std::vector<uint8_t> intBytes(const std::vector<int32_t>& values) {
  std::vector<uint8_t> out(values.size() * 4);
  std::memcpy(out.data(), values.data(), out.size());
  return out;
}

// Round to nearest half (normal range only: test weights are small).
std::vector<uint8_t> halfBytes(const std::vector<float>& values) {
  std::vector<uint8_t> out;
  for (float v : values) {
    uint16_t h = 0;
    if (std::fabs(v) >= 6.2e-5f) {  // smaller values would be subnormal: written as zero
      int exponent;
      const float m = std::frexp(std::fabs(v), &exponent);  // v = m * 2^e, m in [0.5, 1)
      // frexp's mantissa is half the usual 1.x form, hence the - 1; 15 is the half-float bias. For
      // -2.5, m is 0.625 and exponent 2, so e is 16, the mantissa 256 and h 0xc100.
      const int e = exponent - 1 + 15;
      const int mantissa = static_cast<int>(std::lround((m * 2 - 1) * 1024));
      // Rounding can bring the mantissa to 1024, as for 1.9999. The carry then raises the exponent
      // and leaves a zero fraction, giving exactly 2.
      h = static_cast<uint16_t>(((v < 0) << 15) | ((e + (mantissa >> 10)) << 10) | (mantissa & 0x3ff));
    }
    out.push_back(static_cast<uint8_t>(h & 0xff));
    out.push_back(static_cast<uint8_t>(h >> 8));
  }
  return out;
}

}  // namespace qv::test
