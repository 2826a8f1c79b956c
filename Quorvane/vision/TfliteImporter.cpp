#include "vision/TfliteImporter.h"

#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <optional>

#include "vision/TfliteGeometry.h"

namespace qv {

std::vector<cv::Mat> ImportedNet::run(const cv::Mat& input) {
  net.setInput(input);
  std::vector<cv::Mat> outs;
  net.forward(outs, outputNames);
  return outs;
}

namespace {

// A constant tensor's values, in TFLite order and shape.
struct Constant {
  std::vector<int> shape;
  std::vector<float> values;
};

struct Pin {
  int layer = 0;
  int output = 0;
};

std::string opName(const TfliteOperator& op) {
  if (op.builtinCode == static_cast<int>(TfliteOp::custom)) return "custom operator \"" + op.customCode + "\"";
  return "builtin operator " + std::to_string(op.builtinCode);
}

class Builder {
 public:
  explicit Builder(const TfliteModel& model) : model_(model) {}

  ImportedNet build() {
    if (model_.inputs.size() != 1) throw ModelError("models with one input only");
    if (model_.outputs.empty()) throw ModelError("model has no outputs");  // OpenCV crashes on an empty list
    const auto& in = tensor(model_.inputs[0]);
    if (in.shape.size() != 4 || in.shape[0] != 1) throw ModelError("input must be one NHWC picture");
    checkComputedSizes();
    result_.inputShape = in.shape;
    result_.net.setInputsNames({"input"});
    pins_[model_.inputs[0]] = Pin{0, 0};
    for (size_t i = 0; i < model_.operators.size(); ++i) {
      index_ = i;
      addOperator(model_.operators[i]);
    }
    for (int out : model_.outputs) {
      const auto it = pins_.find(out);
      if (it == pins_.end()) throw ModelError("model output \"" + tensor(out).name + "\" is never computed");
      if (it->second.output != 0 || it->second.layer == 0) throw ModelError("model output must come from a layer");
      result_.outputNames.push_back(layerNames_.at(it->second.layer));
      result_.outputShapes.push_back(tensor(out).shape);
    }
    return std::move(result_);
  }

 private:
  const TfliteTensor& tensor(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= model_.tensors.size()) throw ModelError("missing tensor");
    return model_.tensors[static_cast<size_t>(index)];
  }

  const std::vector<uint8_t>& bufferOf(const TfliteTensor& t) const {
    return model_.buffers.at(static_cast<size_t>(t.buffer));
  }

  // Every tensor OpenCV will hold a blob for is one the operators check their output
  // against, so bounding the declared sizes bounds what the network allocates.
  void checkComputedSizes() const {
    size_t total = 0;
    for (const auto& t : model_.tensors) {
      if (!bufferOf(t).empty()) continue;
      total += boundedElements(t.shape, tfliteLimit::tensorElements, "tensor \"" + t.name + "\"");
      if (total > tfliteLimit::modelElements) throw ModelError("model's tensors are too large together");
    }
  }

  bool isConstant(int index) const {
    return index >= 0 && (dequantized_.count(index) || !bufferOf(tensor(index)).empty());
  }

  static size_t elementBytes(const TfliteTensor& t) {
    switch (static_cast<TfliteType>(t.type)) {
      case TfliteType::float32:
      case TfliteType::int32: return 4;
      case TfliteType::float16: return 2;
    }
    throw ModelError("constant \"" + t.name + "\" has an unsupported type " + std::to_string(t.type));
  }

  static float halfToFloat(uint16_t h) {
    const uint32_t sign = (h & 0x8000u) << 16, exponent = (h >> 10) & 0x1f, mantissa = h & 0x3ff;
    uint32_t bits;
    if (exponent == 0) {
      if (mantissa == 0) {
        bits = sign;
      } else {  // subnormal
        float f = std::ldexp(static_cast<float>(mantissa), -24);
        return sign ? -f : f;
      }
    } else if (exponent == 31) {
      bits = sign | 0x7f800000u | (mantissa << 13);
    } else {
      bits = sign | ((exponent + 112) << 23) | (mantissa << 13);
    }
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }

  // The tensor's values when it is constant: its own buffer, or a DEQUANTIZE of one.
  std::optional<Constant> constant(int index) const {
    if (index < 0) return std::nullopt;
    if (const auto it = dequantized_.find(index); it != dequantized_.end()) return it->second;
    const auto& t = tensor(index);
    const auto& bytes = bufferOf(t);
    if (bytes.empty()) return std::nullopt;
    // The buffer must hold the declared shape before anything of that shape is made.
    const size_t n = TfliteModel::elementCount(t);
    if (bytes.size() / elementBytes(t) != n || bytes.size() % elementBytes(t) != 0)
      throw ModelError("constant \"" + t.name + "\" has the wrong size");
    Constant c{t.shape, std::vector<float>(n)};
    switch (static_cast<TfliteType>(t.type)) {
      case TfliteType::float32:
      case TfliteType::int32: {
        for (size_t i = 0; i < n; ++i) {
          if (t.type == static_cast<int>(TfliteType::float32)) {
            std::memcpy(&c.values[i], bytes.data() + 4 * i, 4);
          } else {
            int32_t v;
            std::memcpy(&v, bytes.data() + 4 * i, 4);
            c.values[i] = static_cast<float>(v);
          }
        }
        break;
      }
      case TfliteType::float16: {
        for (size_t i = 0; i < n; ++i) {
          uint16_t h;
          std::memcpy(&h, bytes.data() + 2 * i, 2);
          c.values[i] = halfToFloat(h);
        }
        break;
      }
    }
    return c;
  }

  Constant requireConstant(const TfliteOperator& op, size_t input, size_t rank) const {
    if (input >= op.inputs.size()) throw ModelError(opName(op) + " lacks an input");
    auto c = constant(op.inputs[input]);
    if (!c) throw ModelError(opName(op) + " needs a constant input " + std::to_string(input));
    if (rank && c->shape.size() != rank) throw ModelError(opName(op) + " has a constant of the wrong rank");
    return *c;
  }

  Pin pin(int tensorIndex) const {
    const auto it = pins_.find(tensorIndex);
    if (it == pins_.end()) throw ModelError("operator input \"" + tensor(tensorIndex).name + "\" is not computed");
    return it->second;
  }

  const std::vector<int>& shapeOf(int tensorIndex) const { return tensor(tensorIndex).shape; }

  // The operator's one output must be declared with the shape it computes: OpenCV
  // works the sizes out itself, and only declared sizes were bounded.
  void expectOutput(const TfliteOperator& op, const std::vector<int>& computed) const {
    if (op.outputs.size() != 1) throw ModelError(opName(op) + " must have one output");
    const auto& declared = shapeOf(op.outputs[0]);
    if (declared != computed)
      throw ModelError(opName(op) + " declares output " + shapeText(declared) + " but computes " + shapeText(computed));
  }

  int addLayer(const std::string& type, cv::dnn::LayerParams params, const std::vector<Pin>& inputs) {
    const std::string name = "op" + std::to_string(index_) + "_" + type + "_" + std::to_string(layerCount_++);
    params.name = name;
    params.type = type;
    const int id = result_.net.addLayer(name, type, params);
    if (id < 0) throw ModelError("OpenCV refused a " + type + " layer");
    layerNames_[id] = name;
    for (size_t i = 0; i < inputs.size(); ++i)
      result_.net.connect(inputs[i].layer, inputs[i].output, id, static_cast<int>(i));
    return id;
  }

  // Adds the fused activation and records the operator's output.
  void finish(const TfliteOperator& op, int layer, TfliteActivation activation) {
    switch (activation) {
      case TfliteActivation::none: break;
      case TfliteActivation::relu: layer = addLayer("ReLU", {}, {Pin{layer, 0}}); break;
      case TfliteActivation::relu6: layer = addLayer("ReLU6", {}, {Pin{layer, 0}}); break;
      default: throw ModelError(opName(op) + " has an unsupported fused activation");
    }
    if (op.outputs.size() != 1) throw ModelError(opName(op) + " must have one output");
    pins_[op.outputs[0]] = Pin{layer, 0};
  }

  static int nchwAxis(int nhwcAxis) {
    static constexpr int map[4] = {0, 2, 3, 1};
    return map[nhwcAxis];
  }

  void require4d(const TfliteOperator& op, int tensorIndex) const {
    if (shapeOf(tensorIndex).size() != 4) throw ModelError(opName(op) + " needs a 4-D input");
  }

  static void setWindow(cv::dnn::LayerParams& p, int kh, int kw, int sh, int sw, bool same) {
    p.set("kernel_h", kh), p.set("kernel_w", kw);
    p.set("stride_h", sh), p.set("stride_w", sw);
    p.set("pad_mode", same ? "SAME" : "VALID");
  }

  // The same for a window over an input of `in` (NHWC), with TFLite's pads given
  // explicitly where OpenCV's SAME rule would place the window differently.
  static void setWindow(cv::dnn::LayerParams& p, const std::vector<int>& in, int kh, int kw, int sh, int sw, int dh,
                        int dw, bool same) {
    if (!same || (openCvSamePaddingMatches(in[1], kh, sh, dh) && openCvSamePaddingMatches(in[2], kw, sw, dw))) {
      setWindow(p, kh, kw, sh, sw, same);
      return;
    }
    p.set("kernel_h", kh), p.set("kernel_w", kw);
    p.set("stride_h", sh), p.set("stride_w", sw);
    const auto padsH = windowPads(in[1], kh, sh, dh, true), padsW = windowPads(in[2], kw, sw, dw, true);
    p.set("pad_t", padsH.before), p.set("pad_b", padsH.after);
    p.set("pad_l", padsW.before), p.set("pad_r", padsW.after);
  }

  void addConvolution(const TfliteOperator& op, bool depthwise) {
    require4d(op, op.inputs.at(0));
    const auto w = requireConstant(op, 1, 4);
    const auto& o = op.options;
    const auto& in = shapeOf(op.inputs[0]);
    const int inC = in[3];
    int outC, kh = w.shape[1], kw = w.shape[2];
    const int outH = windowOutput(in[1], kh, o.strideH, o.dilationH, o.paddingSame, opName(op) + " height");
    const int outW = windowOutput(in[2], kw, o.strideW, o.dilationW, o.paddingSame, opName(op) + " width");
    cv::Mat weights;
    if (depthwise) {
      if (o.depthMultiplier != 1 || w.shape[0] != 1 || w.shape[3] != inC)
        throw ModelError(opName(op) + ": only depth multiplier 1 is supported");
      outC = inC;
      const int size[4] = {outC, 1, kh, kw};
      weights.create(4, size, CV_32F);
      float* dst = weights.ptr<float>();
      for (int c = 0; c < outC; ++c)
        for (int y = 0; y < kh; ++y)
          for (int x = 0; x < kw; ++x) dst[(c * kh + y) * kw + x] = w.values[(y * kw + x) * outC + c];
    } else {
      outC = w.shape[0];
      if (w.shape[3] != inC) throw ModelError(opName(op) + ": weights don't match the input channels");
      const int size[4] = {outC, inC, kh, kw};
      weights.create(4, size, CV_32F);
      float* dst = weights.ptr<float>();
      for (int oc = 0; oc < outC; ++oc)
        for (int y = 0; y < kh; ++y)
          for (int x = 0; x < kw; ++x)
            for (int ic = 0; ic < inC; ++ic)
              dst[((oc * inC + ic) * kh + y) * kw + x] = w.values[((oc * kh + y) * kw + x) * inC + ic];
    }
    expectOutput(op, {1, outH, outW, outC});
    cv::dnn::LayerParams p;
    setWindow(p, in, kh, kw, o.strideH, o.strideW, o.dilationH, o.dilationW, o.paddingSame);
    p.set("dilation_h", o.dilationH), p.set("dilation_w", o.dilationW);
    p.set("num_output", outC);
    p.set("group", depthwise ? outC : 1);
    p.blobs.push_back(weights);
    const bool hasBias = op.inputs.size() > 2 && op.inputs[2] >= 0;
    p.set("bias_term", hasBias);
    if (hasBias) p.blobs.push_back(biasBlob(op, 2, outC));
    finish(op, addLayer("Convolution", p, {pin(op.inputs[0])}), o.activation);
  }

  cv::Mat biasBlob(const TfliteOperator& op, size_t input, int count) const {
    const auto b = requireConstant(op, input, 1);
    if (b.shape[0] != count) throw ModelError(opName(op) + ": bias doesn't match the output channels");
    return cv::Mat(1, count, CV_32F, const_cast<float*>(b.values.data())).clone();
  }

  // MediaPipe's custom transposed convolution: options are three int32 values
  // (padding 1 = SAME / 2 = VALID, stride w, stride h); inputs x, weights OHWI, bias.
  void addTransposeConvolution(const TfliteOperator& op) {
    require4d(op, op.inputs.at(0));
    if (op.customOptions.size() < 12) throw ModelError(opName(op) + " has no options");
    int32_t raw[3];
    std::memcpy(raw, op.customOptions.data(), 12);
    const int padding = raw[0], sw = raw[1], sh = raw[2];
    if ((padding != 1 && padding != 2) || sw < 1 || sh < 1 || sw > 16 || sh > 16)
      throw ModelError(opName(op) + " has bad options");
    const auto w = requireConstant(op, 1, 4);
    const int outC = w.shape[0], kh = w.shape[1], kw = w.shape[2], inC = w.shape[3];
    const auto& in = shapeOf(op.inputs[0]);
    const auto& out = shapeOf(op.outputs.at(0));
    if (in[3] != inC || out.size() != 4 || out[0] != 1 || out[3] != outC)
      throw ModelError(opName(op) + ": shapes don't match");
    if (kh > out[1] || kw > out[2]) throw ModelError(opName(op) + ": kernel larger than its output");
    const int size[4] = {inC, outC, kh, kw};
    cv::Mat weights(4, size, CV_32F);
    float* dst = weights.ptr<float>();
    for (int oc = 0; oc < outC; ++oc)
      for (int y = 0; y < kh; ++y)
        for (int x = 0; x < kw; ++x)
          for (int ic = 0; ic < inC; ++ic)
            dst[((ic * outC + oc) * kh + y) * kw + x] = w.values[((oc * kh + y) * kw + x) * inC + ic];
    cv::dnn::LayerParams p;
    setWindow(p, kh, kw, sh, sw, padding == 1);
    // OpenCV's output size is stride * (in - 1) + 1 (SAME) or + kernel (VALID), plus adj.
    const int adjH = out[1] - (sh * (in[1] - 1) + (padding == 1 ? 1 : kh));
    const int adjW = out[2] - (sw * (in[2] - 1) + (padding == 1 ? 1 : kw));
    if (adjH < 0 || adjH >= sh || adjW < 0 || adjW >= sw) throw ModelError(opName(op) + ": output size not reachable");
    p.set("adj_h", adjH), p.set("adj_w", adjW);
    p.set("num_output", outC);
    p.blobs.push_back(weights);
    const bool hasBias = op.inputs.size() > 2 && op.inputs[2] >= 0;
    p.set("bias_term", hasBias);
    if (hasBias) p.blobs.push_back(biasBlob(op, 2, outC));
    finish(op, addLayer("Deconvolution", p, {pin(op.inputs[0])}), TfliteActivation::none);
  }

  void addBinary(const TfliteOperator& op, bool product) {
    if (op.inputs.size() != 2) throw ModelError(opName(op) + " needs two inputs");
    if (isConstant(op.inputs[0]) || isConstant(op.inputs[1]))
      throw ModelError(opName(op) + " with a constant operand is not supported");
    const auto& a = shapeOf(op.inputs[0]);
    const auto& b = shapeOf(op.inputs[1]);
    if (a == b) {
      expectOutput(op, a);
      cv::dnn::LayerParams p;
      p.set("operation", product ? "prod" : "sum");
      finish(op, addLayer("Eltwise", p, {pin(op.inputs[0]), pin(op.inputs[1])}), op.options.activation);
      return;
    }
    // Per-channel product: [1,H,W,C] x [1,1,1,C] (either order).
    auto perChannel = [](const std::vector<int>& full, const std::vector<int>& c) {
      return full.size() == 4 && c.size() == 4 && c[0] == 1 && c[1] == 1 && c[2] == 1 && c[3] == full[3];
    };
    int data = -1, scale = -1;
    if (perChannel(a, b)) data = op.inputs[0], scale = op.inputs[1];
    else if (perChannel(b, a)) data = op.inputs[1], scale = op.inputs[0];
    if (!product || data < 0) throw ModelError(opName(op) + ": broadcasting of these shapes is not supported");
    expectOutput(op, shapeOf(data));
    cv::dnn::LayerParams p;
    p.set("axis", 1);
    p.set("bias_term", false);
    finish(op, addLayer("Scale", p, {pin(data), pin(scale)}), op.options.activation);
  }

  void addPool(const TfliteOperator& op, bool max) {
    require4d(op, op.inputs.at(0));
    const auto& in = shapeOf(op.inputs[0]);
    const auto& out = shapeOf(op.outputs.at(0));
    const auto& o = op.options;
    const int outH = windowOutput(in[1], o.filterH, o.strideH, 1, o.paddingSame, opName(op) + " height");
    const int outW = windowOutput(in[2], o.filterW, o.strideW, 1, o.paddingSame, opName(op) + " width");
    cv::dnn::LayerParams p;
    p.set("pool", max ? "max" : "ave");
    if (!max && o.filterH == in[1] && o.filterW == in[2] && out.size() == 4 && out[1] == 1 && out[2] == 1) {
      expectOutput(op, {1, 1, 1, in[3]});
      p.set("global_pooling", true);
    } else {
      expectOutput(op, {1, outH, outW, in[3]});
      setWindow(p, in, o.filterH, o.filterW, o.strideH, o.strideW, 1, 1, o.paddingSame);
      p.set("ave_pool_padded_area", false);  // TFLite averages over the cells inside the picture
    }
    finish(op, addLayer("Pooling", p, {pin(op.inputs[0])}), o.activation);
  }

  void addMean(const TfliteOperator& op) {
    require4d(op, op.inputs.at(0));
    const auto axes = requireConstant(op, 1, 1);
    const bool spatial = axes.values.size() == 2 && ((axes.values[0] == 1 && axes.values[1] == 2) ||
                                                      (axes.values[0] == 2 && axes.values[1] == 1));
    if (!spatial || !op.options.keepDims) throw ModelError(opName(op) + ": only a mean over height and width is supported");
    expectOutput(op, {1, 1, 1, shapeOf(op.inputs[0])[3]});
    cv::dnn::LayerParams p;
    p.set("pool", "ave");
    p.set("global_pooling", true);
    finish(op, addLayer("Pooling", p, {pin(op.inputs[0])}), TfliteActivation::none);
  }

  void addUnary(const TfliteOperator& op, const std::string& type) {
    expectOutput(op, shapeOf(op.inputs.at(0)));
    finish(op, addLayer(type, {}, {pin(op.inputs.at(0))}), TfliteActivation::none);
  }

  void addResize(const TfliteOperator& op) {
    require4d(op, op.inputs.at(0));
    const auto size = requireConstant(op, 1, 1);
    if (size.values.size() != 2 || size.values[0] < 1 || size.values[1] < 1 || size.values[0] > 16384 || size.values[1] > 16384)
      throw ModelError(opName(op) + " has a bad size");
    expectOutput(op, {1, static_cast<int>(size.values[0]), static_cast<int>(size.values[1]), shapeOf(op.inputs[0])[3]});
    cv::dnn::LayerParams p;
    p.set("interpolation", "bilinear");
    p.set("height", static_cast<int>(size.values[0]));
    p.set("width", static_cast<int>(size.values[1]));
    p.set("align_corners", op.options.alignCorners);
    p.set("half_pixel_centers", op.options.halfPixelCenters);
    finish(op, addLayer("Resize", p, {pin(op.inputs[0])}), TfliteActivation::none);
  }

  void addPad(const TfliteOperator& op) {
    require4d(op, op.inputs.at(0));
    const auto pads = requireConstant(op, 1, 2);
    if (pads.shape[0] != 4 || pads.shape[1] != 2) throw ModelError(opName(op) + " needs [4,2] paddings");
    std::vector<int> nchw(8);
    std::vector<int> padded = shapeOf(op.inputs[0]);
    for (int axis = 0; axis < 4; ++axis) {
      const int target = nchwAxis(axis);
      for (int side = 0; side < 2; ++side) {
        const float v = pads.values[static_cast<size_t>(axis * 2 + side)];
        if (v < 0 || v > 4096) throw ModelError(opName(op) + " has a bad padding");
        nchw[static_cast<size_t>(target * 2 + side)] = static_cast<int>(v);
        padded[static_cast<size_t>(axis)] += static_cast<int>(v);
      }
    }
    expectOutput(op, padded);
    cv::dnn::LayerParams p;
    p.set("paddings", cv::dnn::DictValue::arrayInt(nchw.data(), 8));
    finish(op, addLayer("Padding", p, {pin(op.inputs[0])}), TfliteActivation::none);
  }

  void addReshape(const TfliteOperator& op) {
    const auto& in = shapeOf(op.inputs.at(0));
    const auto& out = shapeOf(op.outputs.at(0));
    if (out.size() == 4 || TfliteModel::elementCount(tensor(op.inputs[0])) != TfliteModel::elementCount(tensor(op.outputs[0])))
      throw ModelError(opName(op) + ": only a reshape of a picture into rows is supported");
    Pin source = pin(op.inputs[0]);
    if (in.size() == 4) {  // back to NHWC order first, so the rows read as TFLite's
      cv::dnn::LayerParams permute;
      const int order[4] = {0, 2, 3, 1};
      permute.set("order", cv::dnn::DictValue::arrayInt(order, 4));
      source = Pin{addLayer("Permute", permute, {source}), 0};
    }
    cv::dnn::LayerParams p;
    p.set("dim", cv::dnn::DictValue::arrayInt(out.data(), static_cast<int>(out.size())));
    finish(op, addLayer("Reshape", p, {source}), TfliteActivation::none);
  }

  void addConcatenation(const TfliteOperator& op) {
    const auto& first = shapeOf(op.inputs.at(0));
    const int rank = static_cast<int>(first.size());
    int axis = op.options.axis < 0 ? op.options.axis + rank : op.options.axis;
    if (axis < 0 || axis >= rank) throw ModelError(opName(op) + " has a bad axis");
    const int tfliteAxis = axis;
    if (rank == 4) axis = nchwAxis(axis);
    std::vector<Pin> inputs;
    std::vector<int> joined = first;
    int64_t joinedLength = 0;
    for (int i : op.inputs) {
      const auto& shape = shapeOf(i);
      if (shape.size() != first.size()) throw ModelError(opName(op) + ": inputs of different rank");
      for (size_t d = 0; d < shape.size(); ++d)
        if (static_cast<int>(d) != tfliteAxis && shape[d] != first[d])
          throw ModelError(opName(op) + ": inputs differ off the joined axis");
      joinedLength += shape[static_cast<size_t>(tfliteAxis)];
      if (joinedLength > std::numeric_limits<int>::max()) throw ModelError(opName(op) + ": joined axis too long");
      inputs.push_back(pin(i));
    }
    joined[static_cast<size_t>(tfliteAxis)] = static_cast<int>(joinedLength);
    expectOutput(op, joined);
    cv::dnn::LayerParams p;
    p.set("axis", axis);
    finish(op, addLayer("Concat", p, inputs), op.options.activation);
  }

  void addDequantize(const TfliteOperator& op) {
    auto c = constant(op.inputs.at(0));
    if (!c) throw ModelError(opName(op) + " (DEQUANTIZE) of a computed tensor is not supported");
    if (op.outputs.size() != 1) throw ModelError(opName(op) + " must have one output");
    dequantized_[op.outputs[0]] = std::move(*c);
  }

  void addOperator(const TfliteOperator& op) {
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
      case TfliteOp::relu: return addUnary(op, "ReLU");
      case TfliteOp::relu6: return addUnary(op, "ReLU6");
      case TfliteOp::hardSwish: return addUnary(op, "HardSwish");
      case TfliteOp::logistic: return addUnary(op, "Sigmoid");
      case TfliteOp::resizeBilinear: return addResize(op);
      case TfliteOp::pad: return addPad(op);
      case TfliteOp::reshape: return addReshape(op);
      case TfliteOp::concatenation: return addConcatenation(op);
      case TfliteOp::custom:
        if (op.customCode == "Convolution2DTransposeBias") return addTransposeConvolution(op);
        break;
    }
    throw ModelError("unsupported " + opName(op));
  }

  const TfliteModel& model_;
  ImportedNet result_;
  std::map<int, Pin> pins_;
  std::map<int, Constant> dequantized_;
  std::map<int, std::string> layerNames_;
  size_t index_ = 0;
  int layerCount_ = 0;
};

}  // namespace

ImportedNet TfliteImporter::import(const TfliteModel& model) {
  try {
    return Builder(model).build();
  } catch (const ModelError&) {
    throw;
  } catch (const cv::Exception& e) {
    throw ModelError(std::string("OpenCV refused the model: ") + e.what());
  } catch (const std::out_of_range&) {
    throw ModelError("model refers to a missing tensor or buffer");
  } catch (const std::bad_alloc&) {
    throw ModelError("not enough memory to build the model");
  } catch (const std::exception& e) {
    throw ModelError(std::string("model refused: ") + e.what());
  }
}

}  // namespace qv
