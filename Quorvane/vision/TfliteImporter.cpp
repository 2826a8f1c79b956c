/*
 * Turns a parsed TFLite graph into a NetworkPlan: values, the constants behind some of them, and
 * nodes holding functions that define XNNPACK nodes when called. Builder bounds the tensor sizes,
 * then walks the operators in order; the add methods check shapes and options, register the output
 * and append nodes, while DEQUANTIZE only stores a constant. values_ and dequantized_ carry
 * results from one operator to the next, so an operator must come after those that make its
 * inputs. At the end the outputs get their external ids, and only then can unused nodes be
 * dropped.
 */
#include "vision/TfliteImporter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <set>

#include "vision/TfliteGeometry.h"

namespace qv {

namespace {

// A constant tensor's values, in TFLite order and shape.
struct Constant {
  std::vector<int> shape;
  // Held as floats whatever type the buffer had, with as many entries as the shape has cells.
  std::vector<float> values;
};

// The bounds a node clamps its output to: a fused activation.
struct Range {
  // Infinite bounds by default, which means no clamping at all.
  float low = -std::numeric_limits<float>::infinity();
  float high = std::numeric_limits<float>::infinity();
};

constexpr size_t noValue = static_cast<size_t>(-1);

// Custom operators share one builtin code, so only their string tells them apart in a message.
std::string opName(const TfliteOperator& op) {
  if (op.builtinCode == static_cast<int>(TfliteOp::custom)) return "custom operator \"" + op.customCode + "\"";
  return "builtin operator " + std::to_string(op.builtinCode);
}

// Widens an IEEE half to a float without loss: the sign moves from bit 15 to bit 31 and the 10
// mantissa bits go to the top of the float's 23.
float halfToFloat(uint16_t h) {
  const uint32_t sign = (h & 0x8000u) << 16, exponent = (h >> 10) & 0x1f, mantissa = h & 0x3ff;
  uint32_t bits;
  if (exponent == 0) {
    if (mantissa == 0) {
      // Keeps the sign, so negative zero stays negative zero.
      bits = sign;
    } else {  // subnormal
      // Subnormals have no implied leading one: their value is mantissa * 2^-24, which is a normal
      // number as a float.
      float f = std::ldexp(static_cast<float>(mantissa), -24);
      return sign ? -f : f;
    }
  } else if (exponent == 31) {
    // Infinity has mantissa 0; a nonzero mantissa is carried over, so NaN stays NaN.
    bits = sign | 0x7f800000u | (mantissa << 13);
  } else {
    // 112 is the difference of the exponent biases, 127 - 15. For 0x3c00 the exponent 15 becomes
    // 127, which gives 1.0.
    bits = sign | ((exponent + 112) << 23) | (mantissa << 13);
  }
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

std::vector<size_t> sizes(const std::vector<int>& shape) { return {shape.begin(), shape.end()}; }

// Used for a single build. The functions it stores in nodes capture copies of sizes and value
// indices, not references to the model or to the Builder, so the plan can outlive both.
class Builder {
 public:
  explicit Builder(const TfliteModel& model) : model_(model), plan_(std::make_shared<NetworkPlan>()) {}

  std::shared_ptr<const NetworkPlan> build() {
    if (model_.inputs.size() != 1) throw ModelError("models with one input only");
    if (model_.outputs.empty()) throw ModelError("model has no outputs");
    const auto& in = tensor(model_.inputs[0]);
    if (in.shape.size() != 4 || in.shape[0] != 1) throw ModelError("input must be one NHWC picture");
    // Runs before any value is made. What the declared tensors leave of the model-wide bound is
    // kept for the temporaries of concatenations.
    spare_ = tfliteLimit::modelElements - checkComputedSizes();
    plan_->inputShape = in.shape;
    values_[model_.inputs[0]] = addValue(in.shape, nullptr);
    // The model's input has external id 0 and the outputs follow from 1 in the model's order; a
    // value with an invalid id is internal to the network.
    plan_->values.back().externalId = 0;
    for (size_t i = 0; i < model_.operators.size(); ++i) addOperator(model_.operators[i]);
    for (size_t i = 0; i < model_.outputs.size(); ++i) {
      const int out = model_.outputs[i];
      const auto it = values_.find(out);
      if (it == values_.end()) throw ModelError("model output \"" + tensor(out).name + "\" is never computed");
      auto& value = plan_->values[it->second];
      // A value can carry only one external id, so a model that hands its input straight out as an
      // output is refused.
      if (value.data || value.externalId == 0) throw ModelError("model output must come from an operator");
      // For the same reason one tensor can't serve as two outputs: the second id would replace the
      // first.
      if (value.externalId != XNN_INVALID_VALUE_ID) throw ModelError("model output listed twice");
      value.externalId = static_cast<uint32_t>(1 + i);
      plan_->outputShapes.push_back(tensor(out).shape);
    }
    // Has to wait until the outputs have their ids, because the search for used values starts from
    // them.
    dropUnusedNodes();
    return plan_;
  }

 private:
  const TfliteTensor& tensor(int index) const {
    // Also refuses -1, which TFLite writes for an optional input that is left out; code that
    // allows such inputs tests for it first.
    if (index < 0 || static_cast<size_t>(index) >= model_.tensors.size()) throw ModelError("missing tensor");
    return model_.tensors[static_cast<size_t>(index)];
  }

  const std::vector<uint8_t>& bufferOf(const TfliteTensor& t) const {
    // A negative or too large buffer index makes at() throw std::out_of_range, which import turns
    // into a ModelError.
    return model_.buffers.at(static_cast<size_t>(t.buffer));
  }

  // Every tensor the runtime holds is the model's input, an operator's output or a
  // temporary of an operator's own size, and each operator checks its declared
  // output against what it computes, so bounding these declared sizes (whether or
  // not a buffer comes with them) bounds what the network allocates.
  size_t checkComputedSizes() const {
    // A set, so a tensor named more than once is counted once.
    std::set<int> computed(model_.inputs.begin(), model_.inputs.end());
    for (const auto& op : model_.operators) computed.insert(op.outputs.begin(), op.outputs.end());
    size_t total = 0;
    for (int index : computed) {
      const auto& t = tensor(index);
      total += boundedElements(t.shape, tfliteLimit::tensorElements, "tensor \"" + t.name + "\"");
      // Tested after each addition of at most tensorElements, so the total can't overflow on the
      // way.
      if (total > tfliteLimit::modelElements) throw ModelError("model's tensors are too large together");
    }
    return total;
  }

  bool isConstant(int index) const {
    // A tensor counts as constant when a DEQUANTIZE was unpacked into it or when its buffer has
    // bytes; a computed one has an empty buffer.
    return index >= 0 && (dequantized_.count(index) || !bufferOf(tensor(index)).empty());
  }

  static size_t elementBytes(const TfliteTensor& t) {
    switch (static_cast<TfliteType>(t.type)) {
      case TfliteType::float32:
      case TfliteType::int32: return 4;
      case TfliteType::float16: return 2;
    }
    // Reached by types outside the enum's three cases, so quantized integers, for instance, stop
    // the import here.
    throw ModelError("constant \"" + t.name + "\" has an unsupported type " + std::to_string(t.type));
  }

  // The tensor's values when it is constant: its own buffer, or a DEQUANTIZE of one.
  std::optional<Constant> constant(int index) const {
    if (index < 0) return std::nullopt;
    // Looked up first: the output of a DEQUANTIZE normally has an empty buffer of its own and
    // would pass for a computed tensor below.
    if (const auto it = dequantized_.find(index); it != dequantized_.end()) return it->second;
    const auto& t = tensor(index);
    const auto& bytes = bufferOf(t);
    if (bytes.empty()) return std::nullopt;
    // The buffer must hold the declared shape before anything of that shape is made.
    const size_t n = TfliteModel::elementCount(t);
    // Both tests are needed: 13 bytes for three float32 values give the right quotient, 3, but
    // leave 1 over. Dividing the byte count also avoids a product that could overflow.
    if (bytes.size() / elementBytes(t) != n || bytes.size() % elementBytes(t) != 0)
      throw ModelError("constant \"" + t.name + "\" has the wrong size");
    Constant c{t.shape, std::vector<float>(n)};
    for (size_t i = 0; i < n; ++i) {
      switch (static_cast<TfliteType>(t.type)) {
        // Copied bytewise because a byte buffer promises no alignment for wider types.
        case TfliteType::float32: std::memcpy(&c.values[i], bytes.data() + 4 * i, 4); break;
        case TfliteType::int32: {
          int32_t v;
          std::memcpy(&v, bytes.data() + 4 * i, 4);
          // Floats hold whole numbers exactly up to 2^24, well above the sizes and paddings that
          // wholeNumber lets through.
          c.values[i] = static_cast<float>(v);
          break;
        }
        case TfliteType::float16: {
          uint16_t h;
          std::memcpy(&h, bytes.data() + 2 * i, 2);
          c.values[i] = halfToFloat(h);
          break;
        }
      }
    }
    return c;
  }

  // Rank 0 accepts a constant of any rank. The caller gets its own copy and may move the values on
  // into the plan.
  Constant requireConstant(const TfliteOperator& op, size_t input, size_t rank) const {
    if (input >= op.inputs.size()) throw ModelError(opName(op) + " lacks an input");
    auto c = constant(op.inputs[input]);
    if (!c) throw ModelError(opName(op) + " needs a constant input " + std::to_string(input));
    if (rank && c->shape.size() != rank) throw ModelError(opName(op) + " has a constant of the wrong rank");
    return *c;
  }

  // A size or count read from a constant: a whole number within [lo, hi] (NaN
  // and fractions included in the refusal).
  static int wholeNumber(float v, int lo, int hi, const std::string& what) {
    // Written as a negated range test because NaN fails both comparisons; the cast below therefore
    // sees only values that fit an int.
    if (!(v >= static_cast<float>(lo) && v <= static_cast<float>(hi)) || v != std::floor(v))
      throw ModelError(what);
    return static_cast<int>(v);
  }

  const std::vector<int>& shapeOf(int tensorIndex) const { return tensor(tensorIndex).shape; }

  // Returns the index by which nodes refer to the value. A null `data` marks one that is computed
  // or fed from outside.
  size_t addValue(const std::vector<int>& shape, const float* data) {
    if (shape.size() > XNN_MAX_TENSOR_DIMS) throw ModelError("tensor of rank " + std::to_string(shape.size()));
    plan_->values.push_back(PlanValue{sizes(shape), data, XNN_INVALID_VALUE_ID});
    return plan_->values.size() - 1;
  }

  // A constant handed to a node: the plan keeps its values for every runtime.
  size_t constantValue(Constant c) {
    // The values move into the plan before their address is taken, so the pointer belongs to
    // storage the plan owns. c.shape isn't touched by that move and can still be read.
    plan_->constants.push_back(std::move(c.values));
    return addValue(c.shape, plan_->constants.back().data());
  }

  // Stands in for a bias the model leaves out.
  size_t zeros(int count) {
    return constantValue(Constant{{count}, std::vector<float>(static_cast<size_t>(count), 0.f)});
  }

  // The value holding a computed tensor an operator reads.
  size_t input(const TfliteOperator& op, size_t i) {
    if (i >= op.inputs.size()) throw ModelError(opName(op) + " lacks an input");
    const int index = op.inputs[i];
    // Operators that do take constants read them with requireConstant; what comes through here
    // must be a computed value.
    if (isConstant(index)) throw ModelError(opName(op) + " with a constant operand is not supported");
    const auto it = values_.find(index);
    // Also catches operators listed out of order, since values_ holds only what earlier operators
    // wrote and the model's input.
    if (it == values_.end()) throw ModelError("operator input \"" + tensor(index).name + "\" is not computed");
    return it->second;
  }

  // The operator's one output must be declared with the shape it computes: only
  // declared sizes were bounded.
  void expectOutput(const TfliteOperator& op, const std::vector<int>& computed) const {
    if (op.outputs.size() != 1) throw ModelError(opName(op) + " must have one output");
    const auto& declared = shapeOf(op.outputs[0]);
    if (declared != computed)
      throw ModelError(opName(op) + " declares output " + shapeText(declared) + " but computes " + shapeText(computed));
  }

  // The value for the operator's output; each tensor is written once.
  size_t output(const TfliteOperator& op) {
    if (op.outputs.size() != 1) throw ModelError(opName(op) + " must have one output");
    const int index = op.outputs[0];
    // values_ also holds the model's input, so an operator can't overwrite that either.
    if (values_.count(index) || isConstant(index))
      throw ModelError(opName(op) + " writes tensor \"" + tensor(index).name + "\" a second time");
    const size_t v = addValue(shapeOf(index), nullptr);
    values_[index] = v;
    return v;
  }

  // A node reading the computed values `inputs` (constants aside) and writing `output`.
  void node(const TfliteOperator& op, std::vector<size_t> inputs, size_t output, PlanNodeDefinition define) {
    // `inputs` is what dropUnusedNodes follows, while `define` has its own copies of the indices.
    // The two must name the same values, or a node that is still needed could be dropped.
    plan_->nodes.push_back(PlanNode{opName(op), std::move(define), std::move(inputs), output});
  }

  // XNNPACK gives no memory to a value nothing reads, yet still sets up the node
  // writing it (and asserts), so nodes that don't lead to an output are dropped.
  void dropUnusedNodes() {
    std::vector<bool> used(plan_->values.size(), false);
    // Starts from the values with an external id: the model's input and its outputs.
    for (size_t v = 0; v < used.size(); ++v) used[v] = plan_->values[v].externalId != XNN_INVALID_VALUE_ID;
    std::vector<PlanNode> kept;
    // A node is appended after those that make its inputs, so in reverse its readers come first
    // and one pass settles what is used.
    for (auto it = plan_->nodes.rbegin(); it != plan_->nodes.rend(); ++it) {
      if (!used[it->output]) continue;
      for (size_t v : it->inputs) used[v] = true;
      kept.push_back(std::move(*it));
    }
    // `kept` was gathered back to front and is turned round again. Values of dropped nodes stay in
    // the plan, because removing them would shift the indices captured by the other nodes.
    plan_->nodes.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
  }

  // Only activations that are a plain clamp can be folded into a node's bounds; relu6, for
  // example, becomes 0 to 6.
  static Range range(const TfliteOperator& op, TfliteActivation activation) {
    switch (activation) {
      case TfliteActivation::none: return {};
      case TfliteActivation::relu: return {0.f, std::numeric_limits<float>::infinity()};
      case TfliteActivation::relu6: return {0.f, 6.f};
      default: throw ModelError(opName(op) + " has an unsupported fused activation");
    }
  }

  // The callers index shapes as [batch, height, width, channels] right after this, so the rank has
  // to be settled first.
  void require4d(const TfliteOperator& op, size_t input) const {
    if (input >= op.inputs.size() || shapeOf(op.inputs[input]).size() != 4)
      throw ModelError(opName(op) + " needs a 4-D input");
  }

  size_t bias(const TfliteOperator& op, size_t input, int count) {
    // A bias may be missing from the list or given as -1; either way the node gets zeros of the
    // right length, so it always has a bias.
    if (op.inputs.size() <= input || op.inputs[input] < 0) return zeros(count);
    auto b = requireConstant(op, input, 1);
    if (b.shape[0] != count) throw ModelError(opName(op) + ": bias doesn't match the output channels");
    return constantValue(std::move(b));
  }

  // Both kinds of convolution share the window arithmetic and differ in how the weights relate to
  // the channels: a plain one takes its output channels from the weights, a depthwise one keeps
  // those of the input.
  void addConvolution(const TfliteOperator& op, bool depthwise) {
    require4d(op, 0);
    auto w = requireConstant(op, 1, 4);
    const auto& o = op.options;
    const auto& in = shapeOf(op.inputs[0]);
    const int inC = in[3], kh = w.shape[1], kw = w.shape[2];
    const int outH = windowOutput(in[1], kh, o.strideH, o.dilationH, o.paddingSame, opName(op) + " height");
    const int outW = windowOutput(in[2], kw, o.strideW, o.dilationW, o.paddingSame, opName(op) + " width");
    int outC;
    if (depthwise) {
      // With multiplier 1 each input channel has one filter, so the weights' last axis must equal
      // the input channels.
      if (o.depthMultiplier != 1 || w.shape[0] != 1 || w.shape[3] != inC)
        throw ModelError(opName(op) + ": only depth multiplier 1 is supported");
      outC = inC;
    } else {
      outC = w.shape[0];
      if (w.shape[3] != inC) throw ModelError(opName(op) + ": weights don't match the input channels");
    }
    expectOutput(op, {1, outH, outW, outC});
    const Range r = range(op, o.activation);
    // For a height of 256, kernel 3 and stride 2 with SAME, the output is 128 and the padding 127
    // * 2 + 3 - 256 = 1, all of it after.
    const auto ph = windowPads(in[1], kh, o.strideH, o.dilationH, o.paddingSame);
    const auto pw = windowPads(in[2], kw, o.strideW, o.dilationW, o.paddingSame);
    // The output is registered last, so an operator that names its own output as input is refused
    // as not computed. The weights are moved away here, which is why kh and kw were read before.
    const size_t x = input(op, 0), b = bias(op, 2, outC), f = constantValue(std::move(w)), y = output(op);
    // TFLite's weights are [out, h, w, in] (depthwise [1, h, w, channels]), as XNNPACK takes them.
    const uint32_t sh = static_cast<uint32_t>(o.strideH), sw = static_cast<uint32_t>(o.strideW);
    const uint32_t dh = static_cast<uint32_t>(o.dilationH), dw = static_cast<uint32_t>(o.dilationW);
    if (depthwise) {
      node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
        // XNNPACK takes pads as top, right, bottom, left, hence the mixed order of ph and pw. The
        // 1 before inC is the depth multiplier.
        return xnn_define_depthwise_convolution_2d(g, ph.before, pw.after, ph.after, pw.before, kh, kw, sh, sw, dh, dw,
                                                   1, inC, r.low, r.high, id[x], id[f], id[b], id[y], 0);
      });
    } else {
      node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
        // Here the 1 before inC is the number of groups, followed by the input and output channels
        // of that group.
        return xnn_define_convolution_2d(g, ph.before, pw.after, ph.after, pw.before, kh, kw, sh, sw, dh, dw, 1, inC,
                                         outC, r.low, r.high, id[x], id[f], id[b], id[y], 0);
      });
    }
  }

  // MediaPipe's custom transposed convolution: options are three int32 values
  // (padding 1 = SAME / 2 = VALID, stride w, stride h); inputs x, weights OHWI, bias.
  void addTransposeConvolution(const TfliteOperator& op) {
    require4d(op, 0);
    // The three int32 values take 12 bytes, so shorter options would make the memcpy read past
    // their end.
    if (op.customOptions.size() < 12) throw ModelError(opName(op) + " has no options");
    int32_t raw[3];
    std::memcpy(raw, op.customOptions.data(), 12);
    const int padding = raw[0], sw = raw[1], sh = raw[2];
    // The strides come straight from the model's bytes, so they are held to 1...16 before any size
    // is worked out from them.
    if ((padding != 1 && padding != 2) || sw < 1 || sh < 1 || sw > 16 || sh > 16)
      throw ModelError(opName(op) + " has bad options");
    auto w = requireConstant(op, 1, 4);
    const int outC = w.shape[0], kh = w.shape[1], kw = w.shape[2], inC = w.shape[3];
    const auto& in = shapeOf(op.inputs[0]);
    // There is no expectOutput here: several output sizes can belong to one input, so the declared
    // shape is taken and checked for being possible.
    const auto& out = shapeOf(op.outputs.at(0));
    if (in[3] != inC || out.size() != 4 || out[0] != 1 || out[3] != outC)
      throw ModelError(opName(op) + ": shapes don't match");
    if (kh > out[1] || kw > out[2]) throw ModelError(opName(op) + ": kernel larger than its output");
    // The output is the declared one, reachable from the input: SAME gives
    // stride * (in - 1) + 1 up to stride * in, VALID that plus the kernel less one.
    auto axis = [&](int inSize, int outSize, int stride, int kernel) {
      // With 8 cells and stride 2, SAME allows 15 or 16 cells out; VALID with kernel 3 allows 17
      // or 18.
      const int64_t least = int64_t{stride} * (inSize - 1) + (padding == 1 ? 1 : kernel);
      if (outSize < least || outSize >= least + stride) throw ModelError(opName(op) + ": output size not reachable");
      // XNNPACK's output is stride * (in - 1) + kernel + adjustment - pads, the
      // smaller half of the pads before, as TFLite crops.
      const int64_t full = int64_t{stride} * (inSize - 1) + kernel;
      const int64_t crop = std::max<int64_t>(0, full - outSize);
      // Gives the crop before, the crop after and the adjustment. The last is for outputs larger
      // than full: kernel 1 in the same case gives full 15, so 1 cell is added for 16.
      return std::array<uint32_t, 3>{static_cast<uint32_t>(crop / 2), static_cast<uint32_t>(crop - crop / 2),
                                     static_cast<uint32_t>(std::max<int64_t>(0, outSize - full))};
    };
    const auto ay = axis(in[1], out[1], sh, kh), ax = axis(in[2], out[2], sw, kw);
    const size_t x = input(op, 0), b = bias(op, 2, outC), f = constantValue(std::move(w)), y = output(op);
    // The operator's options carry no activation, so the output is left unbounded.
    const Range r;
    node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
      // Again top, right, bottom, left, then the height and width adjustments. The ones after the
      // strides are the dilations and the group count.
      return xnn_define_deconvolution_2d(g, ay[0], ax[1], ay[1], ax[0], ay[2], ax[2], kh, kw, sh, sw, 1, 1, 1, inC,
                                         outC, r.low, r.high, id[x], id[f], id[b], id[y], 0);
    });
  }

  // Broadcast in numpy's way, as XNNPACK does: each axis equal or 1, aligned at the end.
  std::vector<int> broadcast(const TfliteOperator& op, const std::vector<int>& a, const std::vector<int>& b) const {
    std::vector<int> out(std::max(a.size(), b.size()), 1);
    for (size_t i = 0; i < out.size(); ++i) {
      // Reads both shapes from the end and takes 1 for axes the shorter one lacks: [1,16,16,24]
      // with [1,1,1,24] gives [1,16,16,24].
      const int da = i < a.size() ? a[a.size() - 1 - i] : 1, db = i < b.size() ? b[b.size() - 1 - i] : 1;
      if (da != db && da != 1 && db != 1)
        throw ModelError(opName(op) + ": broadcasting of these shapes is not supported");
      // After the check the lengths are equal or one of them is 1, so the larger is the broadcast
      // length.
      out[out.size() - 1 - i] = std::max(da, db);
    }
    return out;
  }

  // Addition and multiplication share the shape rule and the fused clamp; only the XNNPACK call
  // differs.
  void addBinary(const TfliteOperator& op, bool product) {
    if (op.inputs.size() != 2) throw ModelError(opName(op) + " needs two inputs");
    if (isConstant(op.inputs[0]) || isConstant(op.inputs[1]))
      throw ModelError(opName(op) + " with a constant operand is not supported");
    expectOutput(op, broadcast(op, shapeOf(op.inputs[0]), shapeOf(op.inputs[1])));
    const Range r = range(op, op.options.activation);
    const size_t a = input(op, 0), b = input(op, 1), y = output(op);
    node(op, {a, b}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
      return product ? xnn_define_multiply2(g, r.low, r.high, id[a], id[b], id[y], 0)
                     : xnn_define_add2(g, r.low, r.high, id[a], id[b], id[y], 0);
    });
  }

  // Takes one of three routes: an average over the whole picture, a one-cell window, or an
  // ordinary pool.
  void addPool(const TfliteOperator& op, bool max) {
    require4d(op, 0);
    const auto& in = shapeOf(op.inputs[0]);
    const auto& o = op.options;
    const int outH = windowOutput(in[1], o.filterH, o.strideH, 1, o.paddingSame, opName(op) + " height");
    const int outW = windowOutput(in[2], o.filterW, o.strideW, 1, o.paddingSame, opName(op) + " width");
    expectOutput(op, {1, outH, outW, in[3]});
    const Range r = range(op, o.activation);
    const size_t x = input(op, 0), y = output(op);
    // The output must be one cell too: a 7-cell window over 7 cells with SAME and stride 1 still
    // gives 7 outputs, each averaging a different part.
    if (!max && o.filterH == in[1] && o.filterW == in[2] && outH == 1 && outW == 1) {
      node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
        return xnn_define_global_average_pooling_2d(g, r.low, r.high, id[x], id[y], 0);
      });
      return;
    }
    if (o.filterH == 1 && o.filterW == 1) {
      // XNNPACK has no pool of one cell; this one only picks every stride-th cell,
      // which a one-cell depthwise convolution with weights of one does exactly.
      const int c = in[3];
      const size_t f = constantValue(Constant{{1, 1, 1, c}, std::vector<float>(static_cast<size_t>(c), 1.f)});
      // Weights of one and a bias of zero leave the picked cells unchanged apart from the fused
      // clamp.
      const size_t b = zeros(c);
      const uint32_t sh = static_cast<uint32_t>(o.strideH), sw = static_cast<uint32_t>(o.strideW);
      node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
        // Pads are 0 even for SAME, since a one-cell window never needs any: 5 cells at stride 2
        // give 3 outputs, and 2 * 2 + 1 - 5 = 0.
        return xnn_define_depthwise_convolution_2d(g, 0, 0, 0, 0, 1, 1, sh, sw, 1, 1, 1, c, r.low, r.high, id[x], id[f],
                                                   id[b], id[y], 0);
      });
      return;
    }
    const auto ph = windowPads(in[1], o.filterH, o.strideH, 1, o.paddingSame);
    const auto pw = windowPads(in[2], o.filterW, o.strideW, 1, o.paddingSame);
    const uint32_t fh = static_cast<uint32_t>(o.filterH), fw = static_cast<uint32_t>(o.filterW);
    const uint32_t sh = static_cast<uint32_t>(o.strideH), sw = static_cast<uint32_t>(o.strideW);
    // XNNPACK's average, like TFLite's, counts only the cells inside the picture.
    node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
      // The max pool takes a dilation, given as 1, 1; the average pool has no such arguments.
      return max ? xnn_define_max_pooling_2d(g, ph.before, pw.after, ph.after, pw.before, fh, fw, sh, sw, 1, 1, r.low,
                                             r.high, id[x], id[y], 0)
                 : xnn_define_average_pooling_2d(g, ph.before, pw.after, ph.after, pw.before, fh, fw, sh, sw, r.low,
                                                 r.high, id[x], id[y], 0);
    });
  }

  void addMean(const TfliteOperator& op) {
    require4d(op, 0);
    const auto axes = requireConstant(op, 1, 1);
    // The axes may come in either order, as a mean over both is the same. Negative axis numbers
    // aren't recognised and are refused.
    const bool spatial = axes.values.size() == 2 && ((axes.values[0] == 1 && axes.values[1] == 2) ||
                                                      (axes.values[0] == 2 && axes.values[1] == 1));
    // Without keepDims the output would lose its two spatial axes, while the pooling node used
    // here keeps them with length 1.
    if (!spatial || !op.options.keepDims)
      throw ModelError(opName(op) + ": only a mean over height and width is supported");
    expectOutput(op, {1, 1, 1, shapeOf(op.inputs[0])[3]});
    const size_t x = input(op, 0), y = output(op);
    const Range r;
    node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
      return xnn_define_global_average_pooling_2d(g, r.low, r.high, id[x], id[y], 0);
    });
  }

  enum class Unary { relu, relu6, hardSwish, logistic };

  void addUnary(const TfliteOperator& op, Unary kind) {
    // These functions work on each cell alone, so the output must have exactly the input's shape,
    // of whatever rank.
    expectOutput(op, shapeOf(op.inputs.at(0)));
    const size_t x = input(op, 0), y = output(op);
    node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
      switch (kind) {
        // relu is a clamp with no upper end, so it needs no node type of its own.
        case Unary::relu: return xnn_define_clamp(g, 0.f, std::numeric_limits<float>::infinity(), id[x], id[y], 0);
        case Unary::relu6: return xnn_define_clamp(g, 0.f, 6.f, id[x], id[y], 0);
        case Unary::hardSwish: return xnn_define_hardswish(g, id[x], id[y], 0);
        // Leaves the switch for the return below, which gives the function a result on each path.
        case Unary::logistic: break;
      }
      return xnn_define_sigmoid(g, id[x], id[y], 0);
    });
  }

  void addResize(const TfliteOperator& op) {
    require4d(op, 0);
    const auto size = requireConstant(op, 1, 1);
    if (size.values.size() != 2) throw ModelError(opName(op) + " has a bad size");
    // The constant holds height first, then width. Both were stored as int32 or float and are
    // whole and positive once past wholeNumber.
    const int height = wholeNumber(size.values[0], 1, 16384, opName(op) + " has a bad size");
    const int width = wholeNumber(size.values[1], 1, 16384, opName(op) + " has a bad size");
    expectOutput(op, {1, height, width, shapeOf(op.inputs[0])[3]});
    // The two options place the sample points differently, and only one rule can be passed on as a
    // flag.
    if (op.options.alignCorners && op.options.halfPixelCenters)
      throw ModelError(opName(op) + ": aligned corners and half-pixel centres together");
    // XNNPACK's default is half-pixel centres; neither is TensorFlow's old rule.
    const uint32_t flags = op.options.alignCorners         ? XNN_FLAG_ALIGN_CORNERS
                           : !op.options.halfPixelCenters ? XNN_FLAG_TENSORFLOW_LEGACY_MODE
                                                          : 0;
    // The new size is fixed in the plan, so the constant that held it isn't passed on as a value.
    const size_t x = input(op, 0), y = output(op);
    node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
      return xnn_define_static_resize_bilinear_2d(g, static_cast<size_t>(height), static_cast<size_t>(width), id[x],
                                                  id[y], flags);
    });
  }

  void addPad(const TfliteOperator& op) {
    require4d(op, 0);
    const auto pads = requireConstant(op, 1, 2);
    // One row per axis, each with the cells before and after, so axis k reads values 2k and 2k +
    // 1.
    if (pads.shape[0] != 4 || pads.shape[1] != 2) throw ModelError(opName(op) + " needs [4,2] paddings");
    std::array<size_t, 4> before{}, after{};
    std::vector<int> padded = shapeOf(op.inputs[0]);
    for (size_t axis = 0; axis < 4; ++axis) {
      const int b = wholeNumber(pads.values[axis * 2], 0, 4096, opName(op) + " has a bad padding");
      const int a = wholeNumber(pads.values[axis * 2 + 1], 0, 4096, opName(op) + " has a bad padding");
      before[axis] = static_cast<size_t>(b), after[axis] = static_cast<size_t>(a);
      // A padding of 1 and 1 takes a height of 16 to 18; the sum is then compared with the
      // declared output.
      padded[axis] += a + b;
    }
    expectOutput(op, padded);
    const size_t x = input(op, 0), y = output(op);
    node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
      // The arrays are captured by copy because this call happens after addPad has returned.
      return xnn_define_static_constant_pad(g, before.data(), after.data(), 0.f, id[x], id[y], 0);
    });
  }

  // NHWC is TFLite's own order, so a reshape moves nothing.
  void addReshape(const TfliteOperator& op) {
    // The new shape is the output's declared one; a shape given as a second input or in the
    // options is not read. Only the number of elements has to agree.
    const auto& out = shapeOf(op.outputs.at(0));
    if (TfliteModel::elementCount(tensor(op.inputs.at(0))) != TfliteModel::elementCount(tensor(op.outputs[0])))
      throw ModelError(opName(op) + ": a reshape must keep the number of elements");
    // Copied into the node, which needs the dimensions when it is defined later.
    const auto newShape = sizes(out);
    const size_t x = input(op, 0), y = output(op);
    node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
      return xnn_define_static_reshape(g, newShape.size(), newShape.data(), id[x], id[y], 0);
    });
  }

  // XNNPACK has no concatenation node here, so each input is padded with zeros to
  // the joined shape, at its place along the axis, and the padded tensors are
  // added: every cell is one input's value plus zeros, which is exact.
  void addConcatenation(const TfliteOperator& op) {
    const auto& first = shapeOf(op.inputs.at(0));
    const int rank = static_cast<int>(first.size());
    // Negative axes count from the end: -1 with rank 4 is axis 3, the channels.
    const int axis = op.options.axis < 0 ? op.options.axis + rank : op.options.axis;
    if (axis < 0 || axis >= rank) throw ModelError(opName(op) + " has a bad axis");
    const auto a = static_cast<size_t>(axis);
    std::vector<int> joined = first;
    // Summed in 64 bits, so the test in the loop sees the true length before it is narrowed to
    // int.
    int64_t joinedLength = 0;
    for (int i : op.inputs) {
      const auto& shape = shapeOf(i);
      if (shape.size() != first.size()) throw ModelError(opName(op) + ": inputs of different rank");
      for (size_t d = 0; d < shape.size(); ++d)
        if (d != a && shape[d] != first[d]) throw ModelError(opName(op) + ": inputs differ off the joined axis");
      joinedLength += shape[a];
      if (joinedLength > std::numeric_limits<int>::max()) throw ModelError(opName(op) + ": joined axis too long");
    }
    joined[a] = static_cast<int>(joinedLength);
    expectOutput(op, joined);
    const Range r = range(op, op.options.activation);
    std::vector<size_t> inputs;
    // Looks up all inputs before the output is registered; this is also where constant inputs are
    // refused.
    for (size_t i = 0; i < op.inputs.size(); ++i) inputs.push_back(input(op, i));
    const size_t y = output(op);
    if (inputs.size() == 1) {
      const size_t x = inputs[0];
      node(op, {x}, y, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
        // With a single input there is nothing to join: the clamp copies it and applies the fused
        // activation, or plainly copies when the bounds are infinite.
        return xnn_define_clamp(g, r.low, r.high, id[x], id[y], 0);
      });
      return;
    }
    // The temporaries come out of what the declared tensors left of the bound.
    const size_t temporaries = (2 * inputs.size() - 2) * TfliteModel::elementCount(tensor(op.outputs[0]));
    // n inputs need n padded tensors and n - 2 partial sums, as the last sum goes into the output
    // itself: 3 inputs make 3 + 1 = 4 temporaries of the joined size.
    if (temporaries > spare_) throw ModelError("model's tensors are too large together");
    spare_ -= temporaries;
    std::vector<size_t> padded;
    size_t offset = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
      const size_t length = static_cast<size_t>(shapeOf(op.inputs[i])[a]);
      std::vector<size_t> before(first.size(), 0), after(first.size(), 0);
      // Joining 16 and 24 channels: the first input gets 0 before and 24 after, the second 16
      // before and 0 after, so their cells never overlap.
      before[a] = offset, after[a] = static_cast<size_t>(joinedLength) - offset - length;
      offset += length;
      const size_t x = inputs[i], p = addValue(joined, nullptr);
      // Kept in input order for the additions that follow.
      padded.push_back(p);
      node(op, {x}, p, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
        return xnn_define_static_constant_pad(g, before.data(), after.data(), 0.f, id[x], id[p], 0);
      });
    }
    size_t sum = padded[0];
    for (size_t i = 1; i < padded.size(); ++i) {
      const bool last = i + 1 == padded.size();
      // Only the final addition writes the operator's output; the earlier ones go into
      // temporaries. With two inputs there is just that one addition.
      const size_t into = last ? y : addValue(joined, nullptr), left = sum, right = padded[i];
      // The fused activation is applied once, on the finished sum.
      const Range clamp = last ? r : Range{};
      node(op, {left, right}, into, [=](xnn_subgraph_t g, const std::vector<uint32_t>& id) {
        return xnn_define_add2(g, clamp.low, clamp.high, id[left], id[right], id[into], 0);
      });
      sum = into;
    }
  }

  // Adds no node: the constant was already widened to floats by constant(), and operators that
  // read this tensor later get those values.
  void addDequantize(const TfliteOperator& op) {
    auto c = constant(op.inputs.at(0));
    if (!c) throw ModelError(opName(op) + " (DEQUANTIZE) of a computed tensor is not supported");
    if (op.outputs.size() != 1) throw ModelError(opName(op) + " must have one output");
    // The model's input is in values_ as well, so it can't be replaced by a constant.
    if (values_.count(op.outputs[0]) || dequantized_.count(op.outputs[0]))
      throw ModelError(opName(op) + " writes a tensor a second time");
    dequantized_[op.outputs[0]] = std::move(*c);
  }

  void addOperator(const TfliteOperator& op) {
    // Some add methods read the first input or output directly, so both lists must have an entry
    // before the dispatch.
    if (op.inputs.empty() || op.outputs.empty()) throw ModelError(opName(op) + " has no inputs or outputs");
    switch (static_cast<TfliteOp>(op.builtinCode)) {
      case TfliteOp::dequantize: return addDequantize(op);
      case TfliteOp::conv2d: return addConvolution(op, false);
      case TfliteOp::depthwiseConv2d: return addConvolution(op, true);
      case TfliteOp::add: return addBinary(op, false);
      case TfliteOp::mul: return addBinary(op, true);
      case TfliteOp::averagePool2d: return addPool(op, false);
      case TfliteOp::maxPool2d: return addPool(op, true);
      case TfliteOp::mean: return addMean(op);
      case TfliteOp::relu: return addUnary(op, Unary::relu);
      case TfliteOp::relu6: return addUnary(op, Unary::relu6);
      case TfliteOp::hardSwish: return addUnary(op, Unary::hardSwish);
      case TfliteOp::logistic: return addUnary(op, Unary::logistic);
      case TfliteOp::resizeBilinear: return addResize(op);
      case TfliteOp::pad: return addPad(op);
      case TfliteOp::reshape: return addReshape(op);
      case TfliteOp::concatenation: return addConcatenation(op);
      case TfliteOp::custom:
        // Other custom operators leave the switch and end at the error below, as do builtin codes
        // without a case.
        if (op.customCode == "Convolution2DTransposeBias") return addTransposeConvolution(op);
        break;
    }
    throw ModelError("unsupported " + opName(op));
  }

  // Only a reference: the model has to stay alive while build runs.
  const TfliteModel& model_;
  std::shared_ptr<NetworkPlan> plan_;
  std::map<int, size_t> values_;  // computed tensor -> plan value
  // Tensor index -> values unpacked by DEQUANTIZE. isConstant and constant look here before they
  // turn to the tensor's buffer.
  std::map<int, Constant> dequantized_;
  size_t spare_ = 0;  // elements temporaries may still take
};

}  // namespace

// The checks above throw ModelError, while at() and the containers throw standard exceptions;
// these are translated so that callers have one type to catch.
std::shared_ptr<const NetworkPlan> TfliteImporter::import(const TfliteModel& model) {
  try {
    // The Builder is a temporary that ends with this statement; the plan lives on through its
    // shared pointer.
    return Builder(model).build();
  } catch (const ModelError&) {
    // Passed on as it is, ahead of the general handlers, so the detailed message survives.
    throw;
  } catch (const std::out_of_range&) {
    throw ModelError("model refers to a missing tensor or buffer");
  } catch (const std::bad_alloc&) {
    throw ModelError("not enough memory to build the model");
  } catch (const std::exception& e) {
    throw ModelError(std::string("model refused: ") + e.what());
  }
}

}  // namespace qv
