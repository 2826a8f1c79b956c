/*
 * Decodes a flatbuffer by raw vtable slot, without generated schema classes, and copies what it
 * finds into plain vectors and strings. readFile loads the bytes and hands them to read, which
 * walks from the root table down through one CheckedReader. The order there matters: operator
 * codes, buffers and tensors come first, because later steps check indices against their counts. A
 * bad offset, index or size ends the read with a ModelError, so no half-filled model is returned.
 */
#include "vision/TfliteReader.h"

#include <flatbuffers/flatbuffers.h>

#include <fstream>
#include <limits>

namespace qv {

// An empty shape counts as one element, a scalar. The product has no overflow check of its own;
// tensors from readTensor are already bounded, others need bounding by the caller.
size_t TfliteModel::elementCount(const TfliteTensor& t) {
  size_t n = 1;
  for (int d : t.shape) n *= static_cast<size_t>(d);
  return n;
}

namespace {

using flatbuffers::Table;
using flatbuffers::Vector;
using flatbuffers::voffset_t;

// Vtable slots of the TFLite schema that we read.
namespace slot {
// A slot is the byte position of a field's entry in the vtable: 4 + 2 * field index, so the third
// field (index 2) is 8. A wrong slot reads a different field.
constexpr voffset_t modelOperatorCodes = 6, modelSubgraphs = 8, modelBuffers = 12;
constexpr voffset_t codeDeprecatedBuiltin = 4, codeCustom = 6, codeBuiltin = 10;
constexpr voffset_t graphTensors = 4, graphInputs = 6, graphOutputs = 8, graphOperators = 10;
constexpr voffset_t tensorShape = 4, tensorType = 6, tensorBuffer = 8, tensorName = 10;
constexpr voffset_t opCodeIndex = 4, opInputs = 6, opOutputs = 8, opBuiltinOptions = 12, opCustomOptions = 14;
constexpr voffset_t bufferData = 4;
}  // namespace slot

// Together these keep the product in readTensor from wrapping: it is at most 2^28 before a
// multiplication by at most 2^16, so 2^44 at worst, which fits a 64-bit size_t.
constexpr int maximumDimension = 1 << 16;
constexpr size_t maximumElements = size_t{1} << 28;

// Reads tables through the verifier: every access is checked first.
class CheckedReader {
 public:
  // The verifier allows a nesting depth of 64 and 1000000 tables, with alignment checked. The
  // table count runs over the reader's whole life. Neither member copies the bytes, so they must
  // outlive the reader and the pointers it returns.
  explicit CheckedReader(std::span<const uint8_t> bytes)
      : bytes_(bytes), verifier_(bytes.data(), bytes.size(), 64, 1000000, true) {}

  const Table* root() {
    // The first four bytes are the root offset and the next four the identifier, so the length is
    // tested before the identifier is looked at.
    if (bytes_.size() < 8 || !flatbuffers::BufferHasIdentifier(bytes_.data(), "TFL3"))
      throw ModelError("not a TFLite model (no TFL3 identifier)");
    const auto offset = verifier_.VerifyOffset(size_t{0});
    if (offset == 0) throw ModelError("root offset outside the file");
    return startTable(bytes_.data() + offset, "model");
  }

  // A field absent from the vtable passes the check and gives the fallback; T must match the
  // field's stored width.
  template <typename T>
  T scalar(const Table* t, voffset_t field, T fallback, const char* what) {
    if (!t->VerifyField<T>(verifier_, field, sizeof(T))) fail(what);
    return t->GetField<T>(field, fallback);
  }

  // Null means the field is absent, which is no error here; callers have to test for it.
  const Table* table(const Table* t, voffset_t field, const char* what) {
    if (!t->VerifyOffset(verifier_, field)) fail(what);
    const auto* p = t->GetPointer<const uint8_t*>(field);
    return p ? startTable(p, what) : nullptr;
  }

  template <typename T>
  const Vector<T>* vector(const Table* t, voffset_t field, const char* what) {
    // Two checks are needed: the first covers the offset stored in the table, the second the
    // length and elements it leads to.
    if (!t->VerifyOffset(verifier_, field)) fail(what);
    const auto* v = t->GetPointer<const Vector<T>*>(field);
    if (v && !verifier_.VerifyVector(v)) fail(what);
    return v;
  }

  std::string string(const Table* t, voffset_t field, const char* what) {
    if (!t->VerifyOffset(verifier_, field)) fail(what);
    const auto* s = t->GetPointer<const flatbuffers::String*>(field);
    if (!s) return {};
    if (!verifier_.VerifyString(s)) fail(what);
    return s->str();
  }

  // The tables of a vector of tables; each element's offset is checked.
  std::vector<const Table*> tables(const Table* t, voffset_t field, const char* what) {
    const auto* v = vector<flatbuffers::uoffset_t>(t, field, what);
    std::vector<const Table*> out;
    if (!v) return out;
    out.reserve(v->size());
    for (flatbuffers::uoffset_t i = 0; i < v->size(); ++i) {
      // Offsets count from the element that holds them, not from the vector's start: an element at
      // byte 100 holding 40 leads to a table at byte 140.
      const auto* element = reinterpret_cast<const uint8_t*>(v->Data()) + i * sizeof(flatbuffers::uoffset_t);
      const auto offset = verifier_.VerifyOffset(static_cast<size_t>(element - bytes_.data()));
      if (offset == 0) fail(what);
      out.push_back(startTable(element + offset, what));
    }
    return out;
  }

  [[noreturn]] static void fail(const char* what) {
    throw ModelError(std::string("damaged model file: ") + what + " is outside the file or malformed");
  }

 private:
  const Table* startTable(const uint8_t* p, const char* what) {
    const auto* t = reinterpret_cast<const Table*>(p);
    if (!t->VerifyTableStart(verifier_)) fail(what);
    // Without this the depth would grow with the tables visited, and the 65th would be refused.
    verifier_.EndTable();  // only the depth count; we don't nest verification calls
    return t;
  }

  std::span<const uint8_t> bytes_;
  flatbuffers::Verifier verifier_;
};

std::vector<int> intVector(CheckedReader& r, const Table* t, voffset_t field, const char* what) {
  const auto* v = r.vector<int32_t>(t, field, what);
  std::vector<int> out;
  if (v) out.assign(v->begin(), v->end());
  return out;
}

// Without an options table the struct's defaults stand (stride 1). With one, an absent field takes
// the fallback given here instead, so a missing stride becomes 0.
TfliteOptions readOptions(CheckedReader& r, const Table* o, int code) {
  TfliteOptions opt;
  if (!o) return opt;
  auto i8 = [&](voffset_t f, int8_t d) { return static_cast<int>(r.scalar<int8_t>(o, f, d, "operator options")); };
  auto i32 = [&](voffset_t f, int32_t d) { return static_cast<int>(r.scalar<int32_t>(o, f, d, "operator options")); };
  auto flag = [&](voffset_t f) { return r.scalar<uint8_t>(o, f, 0, "operator options") != 0; };
  auto activation = [&](voffset_t f) { return static_cast<TfliteActivation>(i8(f, 0)); };
  // Slot numbers belong to the operator's own table: activation is at 10 for conv2d but 12 for
  // depthwiseConv2d, where 10 holds the depth multiplier.
  switch (static_cast<TfliteOp>(code)) {
    case TfliteOp::conv2d:
      opt.paddingSame = i8(4, 0) == 0;
      opt.strideW = i32(6, 0), opt.strideH = i32(8, 0);
      opt.activation = activation(10);
      opt.dilationW = i32(12, 1), opt.dilationH = i32(14, 1);
      break;
    case TfliteOp::depthwiseConv2d:
      opt.paddingSame = i8(4, 0) == 0;
      opt.strideW = i32(6, 0), opt.strideH = i32(8, 0);
      opt.depthMultiplier = i32(10, 0);
      opt.activation = activation(12);
      opt.dilationW = i32(14, 1), opt.dilationH = i32(16, 1);
      break;
    case TfliteOp::averagePool2d:
    case TfliteOp::maxPool2d:
      opt.paddingSame = i8(4, 0) == 0;
      opt.strideW = i32(6, 0), opt.strideH = i32(8, 0);
      opt.filterW = i32(10, 0), opt.filterH = i32(12, 0);
      opt.activation = activation(14);
      break;
    case TfliteOp::add:
    case TfliteOp::mul:
      opt.activation = activation(4);
      break;
    case TfliteOp::concatenation:
      opt.axis = i32(4, 0);
      opt.activation = activation(6);
      break;
    case TfliteOp::resizeBilinear:
      opt.alignCorners = flag(8);
      opt.halfPixelCenters = flag(10);
      break;
    case TfliteOp::mean:
      opt.keepDims = flag(4);
      break;
    default:
      break;
  }
  return opt;
}

TfliteTensor readTensor(CheckedReader& r, const Table* t, size_t bufferCount) {
  TfliteTensor tensor;
  tensor.shape = intVector(r, t, slot::tensorShape, "tensor shape");
  tensor.type = r.scalar<int8_t>(t, slot::tensorType, 0, "tensor type");
  // An index above the int range turns negative here and then huge in the size_t comparison below,
  // so it is still refused. Index 0 is accepted even when the model has no buffers.
  tensor.buffer = static_cast<int>(r.scalar<uint32_t>(t, slot::tensorBuffer, 0, "tensor buffer"));
  tensor.name = r.string(t, slot::tensorName, "tensor name");
  if (static_cast<size_t>(tensor.buffer) >= bufferCount && !(tensor.buffer == 0 && bufferCount == 0))
    throw ModelError("tensor \"" + tensor.name + "\" names buffer " + std::to_string(tensor.buffer) +
                     " of " + std::to_string(bufferCount));
  size_t elements = 1;
  for (int d : tensor.shape) {
    // Zero and negative sizes, including -1 for an unknown dimension, are refused, and this
    // precedes the cast to size_t.
    if (d < 1 || d > maximumDimension) throw ModelError("tensor \"" + tensor.name + "\" has a bad dimension");
    elements *= static_cast<size_t>(d);
    if (elements > maximumElements) throw ModelError("tensor \"" + tensor.name + "\" is too large");
  }
  return tensor;
}

void checkIndices(const std::vector<int>& indices, size_t count, bool optionalAllowed, const char* what) {
  for (int i : indices) {
    if (optionalAllowed && i == -1) continue;
    if (i < 0 || static_cast<size_t>(i) >= count) throw ModelError(std::string(what) + " names a tensor that doesn't exist");
  }
}

}  // namespace

TfliteModel TfliteReader::read(std::span<const uint8_t> bytes) {
  if (bytes.size() > maximumFileSize) throw ModelError("model file too large");
  // Both limits are tested before the reader is built, since flatbuffers' verifier asserts that
  // the buffer is below its own maximum.
  if (bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) throw ModelError("model file too large");
  CheckedReader r(bytes);
  const Table* model = r.root();
  TfliteModel out;

  std::vector<int> builtinCodes;
  std::vector<std::string> customCodes;
  for (const Table* code : r.tables(model, slot::modelOperatorCodes, "operator code")) {
    const int deprecated = r.scalar<int8_t>(code, slot::codeDeprecatedBuiltin, 0, "operator code");
    const int builtin = r.scalar<int32_t>(code, slot::codeBuiltin, 0, "operator code");
    // Older files fill only the 8-bit field, while newer ones put codes past 127 in the 32-bit
    // field and 127 in the old one. The larger is the real code: (117, 0) gives 117, (127, 150)
    // gives 150.
    builtinCodes.push_back(std::max(deprecated, builtin));
    customCodes.push_back(r.string(code, slot::codeCustom, "custom operator name"));
  }

  for (const Table* buffer : r.tables(model, slot::modelBuffers, "buffer")) {
    const auto* data = r.vector<uint8_t>(buffer, slot::bufferData, "buffer data");
    // A buffer without data still gets an empty entry, so that tensors' buffer indices keep
    // matching.
    out.buffers.emplace_back(data ? std::vector<uint8_t>(data->begin(), data->end()) : std::vector<uint8_t>{});
  }

  const auto graphs = r.tables(model, slot::modelSubgraphs, "subgraph");
  if (graphs.empty()) throw ModelError("model has no subgraph");
  const Table* graph = graphs.front();
  for (const Table* tensor : r.tables(graph, slot::graphTensors, "tensor"))
    out.tensors.push_back(readTensor(r, tensor, out.buffers.size()));
  out.inputs = intVector(r, graph, slot::graphInputs, "graph inputs");
  out.outputs = intVector(r, graph, slot::graphOutputs, "graph outputs");
  checkIndices(out.inputs, out.tensors.size(), false, "graph input");
  checkIndices(out.outputs, out.tensors.size(), false, "graph output");

  for (const Table* op : r.tables(graph, slot::graphOperators, "operator")) {
    TfliteOperator o;
    const uint32_t codeIndex = r.scalar<uint32_t>(op, slot::opCodeIndex, 0, "operator");
    if (codeIndex >= builtinCodes.size()) throw ModelError("operator names an operator code that doesn't exist");
    o.builtinCode = builtinCodes[codeIndex];
    o.customCode = customCodes[codeIndex];
    o.inputs = intVector(r, op, slot::opInputs, "operator inputs");
    o.outputs = intVector(r, op, slot::opOutputs, "operator outputs");
    checkIndices(o.inputs, out.tensors.size(), true, "operator input");
    checkIndices(o.outputs, out.tensors.size(), false, "operator output");
    // The operator code alone picks the options layout, so it must be resolved first; the union's
    // type tag isn't read.
    o.options = readOptions(r, r.table(op, slot::opBuiltinOptions, "operator options"), o.builtinCode);
    if (const auto* custom = r.vector<uint8_t>(op, slot::opCustomOptions, "custom options"))
      o.customOptions.assign(custom->begin(), custom->end());
    out.operators.push_back(std::move(o));
  }
  if (out.operators.empty()) throw ModelError("model has no operators");
  return out;
}

TfliteModel TfliteReader::readFile(const std::string& path) {
  // Opening at the end makes tellg give the size, so the limit applies before memory is allocated.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw ModelError("cannot open model file " + path);
  const auto size = static_cast<std::streamoff>(in.tellg());
  if (size < 0 || static_cast<uint64_t>(size) > maximumFileSize) throw ModelError("model file too large: " + path);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) throw ModelError("cannot read model file " + path);
  try {
    return read(bytes);
  } catch (const ModelError& e) {
    // Errors from read don't know the file, so the path is added here; those thrown above already
    // carry it and stay outside the try.
    throw ModelError(path + ": " + e.what());
  }
}

}  // namespace qv
