/*
 * Evaluates a parsed TFLite model with plain loops, one operator after another, on a single input
 * tensor. runReference keeps a map from tensor index to float values: it starts with the input,
 * gains a constant when an operator first asks for it, and gains an operator's result once its
 * shape matches the one the model declares. Kernels such as conv and pool take whole tensors and
 * return new ones without shared state. Operators must be listed so that inputs are computed
 * before they are used, because an index not yet in the map is decoded as a constant.
 */
#include "ReferenceInterpreter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>

namespace qv::test {

namespace {

// An empty shape gives 1, so a scalar still has one value. Dimensions must not be negative, since
// the cast would wrap them to huge sizes.
size_t count(const std::vector<int>& shape) {
  size_t n = 1;
  for (int d : shape) n *= static_cast<size_t>(d);
  return n;
}

// Splits the half into 1 sign, 5 exponent and 10 fraction bits. 0x3e00 has exponent 15 and
// fraction 512, so it gives (1 + 0.5) * 2^0 = 1.5.
float fromHalf(uint16_t h) {
  const int sign = (h >> 15) ? -1 : 1;
  const int exponent = (h >> 10) & 0x1f;
  const int fraction = h & 0x3ff;
  // Subnormals have no implicit leading 1: fraction / 1024 * 2^-14 is fraction * 2^-24. Zero takes
  // this path too and keeps its sign.
  if (exponent == 0) return sign * std::ldexp(static_cast<float>(fraction), -24);
  if (exponent == 31) return fraction ? NAN : sign * INFINITY;
  return sign * std::ldexp(1.0f + fraction / 1024.0f, exponent - 15);
}

// Widens a constant to float whatever its stored type, so the kernels handle one element type.
// Types other than 1 and 2 are read as four-byte floats. Integers such as sizes and paddings stay
// exact up to 2^24.
RefTensor constantOf(const TfliteModel& m, int index) {
  const auto& t = m.tensors.at(static_cast<size_t>(index));
  const auto& bytes = m.buffers.at(static_cast<size_t>(t.buffer));
  RefTensor r{t.shape, std::vector<float>(count(t.shape))};
  for (size_t i = 0; i < r.data.size(); ++i) {
    if (t.type == 1) {
      uint16_t h;
      // Asking at() for the element's last byte checks the whole element against the buffer's end;
      // stepping back then gives its start. Element 3 checks byte 7 and copies from byte 6. memcpy
      // avoids any alignment demand on the bytes.
      std::memcpy(&h, &bytes.at(2 * i + 1) - 1, 2);
      r.data[i] = fromHalf(h);
    } else if (t.type == 2) {
      int32_t v;
      std::memcpy(&v, &bytes.at(4 * i + 3) - 3, 4);
      r.data[i] = static_cast<float>(v);
    } else {
      std::memcpy(&r.data[i], &bytes.at(4 * i + 3) - 3, 4);
    }
  }
  return r;
}

float activate(float v, TfliteActivation a) {
  if (a == TfliteActivation::relu) return std::max(0.f, v);
  if (a == TfliteActivation::relu6) return std::clamp(v, 0.f, 6.f);
  return v;
}

// One axis of a sliding window: the number of output cells and the padding cells in front of the
// input.
struct Window {
  int out, padBefore;
};

// Input 6, kernel 3, stride 2, dilation 1: SAME gives out = 7 / 2 = 3 and total padding 4 + 3 - 6
// = 1, so 0 before and the odd cell after. VALID gives (6 - 3 + 2) / 2 = 2 and no padding.
Window window(int in, int kernel, int stride, int dilation, bool same) {
  const int effective = (kernel - 1) * dilation + 1;
  const int out = same ? (in + stride - 1) / stride : (in - effective + stride) / stride;
  // A stride larger than the kernel can make the sum negative, which means no padding is needed.
  const int total = std::max(0, (out - 1) * stride + effective - in);
  return {out, same ? total / 2 : 0};
}

// index into NHWC
inline size_t at(const std::vector<int>& s, int y, int x, int c) {
  // The batch index is left out, so this addresses batch 0 only. The cast on y makes the whole sum
  // run in size_t rather than int.
  return (static_cast<size_t>(y) * s[2] + x) * s[3] + c;
}

// Ordinary weights are laid out as output channel, row, column, input channel; depthwise weights
// as 1, row, column, channel. That is why outC comes from a different dimension in each case.
RefTensor conv(const RefTensor& x, const RefTensor& w, const RefTensor* b, const TfliteOptions& o, bool depthwise) {
  const int H = x.shape[1], W = x.shape[2], C = x.shape[3];
  const int kh = w.shape[1], kw = w.shape[2];
  const int outC = depthwise ? w.shape[3] : w.shape[0];
  const auto wy = window(H, kh, o.strideH, o.dilationH, o.paddingSame);
  const auto wx = window(W, kw, o.strideW, o.dilationW, o.paddingSame);
  RefTensor out{{1, wy.out, wx.out, outC}, {}};
  out.data.assign(count(out.shape), 0.f);
  for (int oy = 0; oy < wy.out; ++oy)
    for (int ox = 0; ox < wx.out; ++ox)
      for (int oc = 0; oc < outC; ++oc) {
        // The sum is kept in double, so a large kernel adds little rounding error before the
        // single conversion back to float.
        double sum = b ? b->data[static_cast<size_t>(oc)] : 0.0;
        for (int ky = 0; ky < kh; ++ky)
          for (int kx = 0; kx < kw; ++kx) {
            const int iy = oy * o.strideH - wy.padBefore + ky * o.dilationH;
            const int ix = ox * o.strideW - wx.padBefore + kx * o.dilationW;
            // Skipping a cell outside the input equals padding with zeros. With padBefore 1 and
            // stride 2, output row 0 starts at input row -1, which is dropped, and row 1 starts at
            // input row 1.
            if (iy < 0 || iy >= H || ix < 0 || ix >= W) continue;
            if (depthwise) {
              // Output channel oc reads input channel oc, so both tensors must have the same
              // number of channels, a depth multiplier of 1.
              sum += x.data[at(x.shape, iy, ix, oc)] * w.data[(static_cast<size_t>(ky) * kw + kx) * outC + oc];
            } else {
              for (int ic = 0; ic < C; ++ic)
                sum += x.data[at(x.shape, iy, ix, ic)] *
                       w.data[((static_cast<size_t>(oc) * kh + ky) * kw + kx) * C + ic];
            }
          }
        out.data[at(out.shape, oy, ox, oc)] = activate(static_cast<float>(sum), o.activation);
      }
  return out;
}

// Transposed convolution as the gradient of a SAME/VALID convolution from the
// output size down to the input size.
RefTensor transposeConv(const RefTensor& x, const RefTensor& w, const RefTensor* b, const std::vector<uint8_t>& options,
                        const std::vector<int>& outShape) {
  // The options are three raw int32 values in host byte order: padding kind, stride width, stride
  // height. The vector must hold at least these 12 bytes.
  int32_t raw[3];
  std::memcpy(raw, options.data(), 12);
  const bool same = raw[0] == 1;
  const int sw = raw[1], sh = raw[2];
  const int H = x.shape[1], W = x.shape[2], C = x.shape[3];
  const int outC = w.shape[0], kh = w.shape[1], kw = w.shape[2];
  const int OH = outShape[1], OW = outShape[2];
  // This is the padding of the forward convolution, whose input is our output. With H 4, stride 2,
  // kernel 4 and OH 8 it is (6 + 4 - 8) / 2 = 1. The division follows the max, so an odd total
  // leaves its extra cell at the end.
  const int padTop = same ? std::max(0, (H - 1) * sh + kh - OH) / 2 : 0;
  const int padLeft = same ? std::max(0, (W - 1) * sw + kw - OW) / 2 : 0;
  RefTensor out{{1, OH, OW, outC}, std::vector<float>(static_cast<size_t>(OH) * OW * outC, 0.f)};
  // Neighbouring input cells add into the same output cells when the kernel is larger than the
  // stride, so totals are gathered here in double first.
  std::vector<double> acc(out.data.size(), 0.0);
  for (int iy = 0; iy < H; ++iy)
    for (int ix = 0; ix < W; ++ix)
      for (int ky = 0; ky < kh; ++ky)
        for (int kx = 0; kx < kw; ++kx) {
          // Each input cell spreads a scaled copy of the kernel over the output. With padTop 1 and
          // a kernel of 4, input row 0 reaches rows -1 to 2, and row -1 is dropped.
          const int oy = iy * sh + ky - padTop, ox = ix * sw + kx - padLeft;
          if (oy < 0 || oy >= OH || ox < 0 || ox >= OW) continue;
          for (int oc = 0; oc < outC; ++oc)
            for (int ic = 0; ic < C; ++ic)
              acc[at(out.shape, oy, ox, oc)] += x.data[at(x.shape, iy, ix, ic)] *
                                                w.data[((static_cast<size_t>(oc) * kh + ky) * kw + kx) * C + ic];
        }
  // The bias is added once per output cell, after all contributions. Channels vary fastest in
  // NHWC, so i % outC is the channel.
  for (size_t i = 0; i < acc.size(); ++i) out.data[i] = static_cast<float>(acc[i] + (b ? b->data[i % outC] : 0.0));
  return out;
}

// Average and maximum share one loop over the window. A 3x3 SAME average with stride 1 divides by
// 4 in a corner, not by 9, because n counts only the cells that were read.
RefTensor pool(const RefTensor& x, const TfliteOptions& o, bool max) {
  const int H = x.shape[1], W = x.shape[2], C = x.shape[3];
  const auto wy = window(H, o.filterH, o.strideH, 1, o.paddingSame);
  const auto wx = window(W, o.filterW, o.strideW, 1, o.paddingSame);
  RefTensor out{{1, wy.out, wx.out, C}, {}};
  out.data.resize(count(out.shape));
  for (int oy = 0; oy < wy.out; ++oy)
    for (int ox = 0; ox < wx.out; ++ox)
      for (int c = 0; c < C; ++c) {
        // Starting at minus infinity lets a window of only negative values keep its true maximum.
        double sum = 0, best = -INFINITY;
        int n = 0;
        for (int ky = 0; ky < o.filterH; ++ky)
          for (int kx = 0; kx < o.filterW; ++kx) {
            const int iy = oy * o.strideH - wy.padBefore + ky, ix = ox * o.strideW - wx.padBefore + kx;
            if (iy < 0 || iy >= H || ix < 0 || ix >= W) continue;
            const float v = x.data[at(x.shape, iy, ix, c)];
            sum += v, best = std::max<double>(best, v), ++n;
          }
        // The window arithmetic makes every output cell overlap at least one input cell, so n is
        // not zero here.
        out.data[at(out.shape, oy, ox, c)] = activate(static_cast<float>(max ? best : sum / n), o.activation);
      }
  return out;
}

// Averages over height and width and keeps both as dimensions of size 1. The operator's axes are
// not consulted; a model that drops those dimensions declares another shape and is stopped by the
// check in runReference.
RefTensor mean12(const RefTensor& x) {
  const int H = x.shape[1], W = x.shape[2], C = x.shape[3];
  RefTensor out{{1, 1, 1, C}, std::vector<float>(static_cast<size_t>(C))};
  for (int c = 0; c < C; ++c) {
    double sum = 0;
    for (int y = 0; y < H; ++y)
      for (int xx = 0; xx < W; ++xx) sum += x.data[at(x.shape, y, xx, c)];
    out.data[static_cast<size_t>(c)] = static_cast<float>(sum / (H * W));
  }
  return out;
}

// Element-wise with numpy broadcasting over equal ranks.
RefTensor binary(const RefTensor& a, const RefTensor& b, bool product, TfliteActivation act) {
  if (a.shape.size() != b.shape.size()) throw std::runtime_error("ranks differ");
  RefTensor out{a.shape, {}};
  // On each axis the sizes must be equal or one of them 1; the larger one is the output's.
  for (size_t d = 0; d < a.shape.size(); ++d) out.shape[d] = std::max(a.shape[d], b.shape[d]);
  out.data.resize(count(out.shape));
  const size_t rank = out.shape.size();
  std::vector<int> index(rank, 0);
  for (size_t i = 0; i < out.data.size(); ++i) {
    size_t ia = 0, ib = 0;
    for (size_t d = 0; d < rank; ++d) {
      // Builds each flat offset dimension by dimension, holding a size-1 axis at 0 so its value
      // repeats. For shapes 1x2x2x3 and 1x1x1x3 at index (0, 1, 0, 2), ia is 8 and ib is 2.
      ia = ia * a.shape[d] + (a.shape[d] == 1 ? 0 : index[d]);
      ib = ib * b.shape[d] + (b.shape[d] == 1 ? 0 : index[d]);
    }
    const float v = product ? a.data[ia] * b.data[ib] : a.data[ia] + b.data[ib];
    out.data[i] = activate(v, act);
    // Steps the index like an odometer, last dimension first, to stay in line with the flat
    // position i. A dimension that overflows returns to 0 and carries to the one before.
    for (size_t d = rank; d-- > 0;) {
      if (++index[d] < out.shape[d]) break;
      index[d] = 0;
    }
  }
  return out;
}

RefTensor resize(const RefTensor& x, int OH, int OW, bool alignCorners, bool halfPixel) {
  const int H = x.shape[1], W = x.shape[2], C = x.shape[3];
  auto scaleOf = [&](int in, int out) {
    // Aligned corners map first cell to first and last to last: 3 to 5 cells gives 2 / 4 = 0.5
    // instead of 0.6. The test on out avoids dividing by zero.
    return alignCorners && out > 1 ? static_cast<float>(in - 1) / (out - 1) : static_cast<float>(in) / out;
  };
  const float sy = scaleOf(H, OH), sx = scaleOf(W, OW);
  RefTensor out{{1, OH, OW, C}, std::vector<float>(static_cast<size_t>(OH) * OW * C)};
  for (int y = 0; y < OH; ++y) {
    const float fy = halfPixel ? (y + 0.5f) * sy - 0.5f : y * sy;
    // Clamping keeps both rows inside the input. Growing 2 rows to 4 with half pixels puts output
    // row 0 at -0.25, so y0 and y1 are both 0; the weights 1.25 and -0.25 still add up to 1 and
    // give row 0 itself.
    const int y0 = std::max(static_cast<int>(std::floor(fy)), 0), y1 = std::min(static_cast<int>(std::ceil(fy)), H - 1);
    for (int xx = 0; xx < OW; ++xx) {
      const float fx = halfPixel ? (xx + 0.5f) * sx - 0.5f : xx * sx;
      const int x0 = std::max(static_cast<int>(std::floor(fx)), 0), x1 = std::min(static_cast<int>(std::ceil(fx)), W - 1);
      for (int c = 0; c < C; ++c) {
        const float v = x.data[at(x.shape, y0, x0, c)] * (1 - (fy - y0)) * (1 - (fx - x0)) +
                        x.data[at(x.shape, y1, x0, c)] * (fy - y0) * (1 - (fx - x0)) +
                        x.data[at(x.shape, y0, x1, c)] * (1 - (fy - y0)) * (fx - x0) +
                        x.data[at(x.shape, y1, x1, c)] * (fy - y0) * (fx - x0);
        out.data[at(out.shape, y, xx, c)] = v;
      }
    }
  }
  return out;
}

RefTensor pad(const RefTensor& x, const RefTensor& pads) {
  std::vector<int> before(4), shape(4);
  for (int d = 0; d < 4; ++d) {
    // The paddings lie flat as before, after for each of the four dimensions. A height of 3 with
    // the pair 1, 1 becomes 5, and input row 0 lands in row 1.
    before[d] = static_cast<int>(pads.data[static_cast<size_t>(2 * d)]);
    shape[d] = x.shape[d] + before[d] + static_cast<int>(pads.data[static_cast<size_t>(2 * d + 1)]);
  }
  RefTensor out{shape, std::vector<float>(count(shape), 0.f)};
  for (int y = 0; y < x.shape[1]; ++y)
    for (int xx = 0; xx < x.shape[2]; ++xx)
      for (int c = 0; c < x.shape[3]; ++c)
        out.data[at(out.shape, y + before[1], xx + before[2], c + before[3])] = x.data[at(x.shape, y, xx, c)];
  return out;
}

// Needs at least one part; sizes off the axis are taken from the first and must agree.
RefTensor concat(const std::vector<const RefTensor*>& parts, int axis) {
  RefTensor out{parts[0]->shape, {}};
  const int rank = static_cast<int>(out.shape.size());
  // A negative axis counts from the end: -1 at rank 4 is 3.
  if (axis < 0) axis += rank;
  out.shape[static_cast<size_t>(axis)] = 0;
  for (auto* p : parts) out.shape[static_cast<size_t>(axis)] += p->shape[static_cast<size_t>(axis)];
  size_t outer = 1;
  for (int d = 0; d < axis; ++d) outer *= static_cast<size_t>(out.shape[static_cast<size_t>(d)]);
  // Everything from the axis inwards is contiguous within a part, so whole chunks are copied in
  // turn. Joining 1x2x2x3 and 1x2x2x5 on axis 3 gives outer 4 and alternates chunks of 3 and 5
  // values.
  for (size_t o = 0; o < outer; ++o)
    for (auto* p : parts) {
      const size_t chunk = p->data.size() / outer;
      out.data.insert(out.data.end(), p->data.begin() + o * chunk, p->data.begin() + (o + 1) * chunk);
    }
  return out;
}

// Gives 0 up to -3 and v itself from 3 on; v = 1 gives 1 * 4 / 6, about 0.667.
float hardSwish(float v) { return v * std::clamp(v + 3.f, 0.f, 6.f) / 6.f; }

}  // namespace

std::vector<RefTensor> runReference(const TfliteModel& m, const RefTensor& input) {
  std::map<int, RefTensor> values;
  values[m.inputs.at(0)] = input;
  // Returned references must survive later calls, as one operator holds several at once. std::map
  // keeps them valid when it inserts; a growing vector would not.
  auto get = [&](int index) -> const RefTensor& {
    auto it = values.find(index);
    if (it == values.end()) it = values.emplace(index, constantOf(m, index)).first;
    return it->second;
  };
  for (const auto& op : m.operators) {
    const auto& o = op.options;
    const int outIndex = op.outputs.at(0);
    const auto& outShape = m.tensors.at(static_cast<size_t>(outIndex)).shape;
    // A negative index marks an optional input that was left out.
    const RefTensor* bias = op.inputs.size() > 2 && op.inputs[2] >= 0 ? &get(op.inputs[2]) : nullptr;
    RefTensor r;
    switch (static_cast<TfliteOp>(op.builtinCode)) {
      // constantOf has already widened half floats, so a copy is all that remains to do.
      case TfliteOp::dequantize: r = get(op.inputs[0]); break;
      case TfliteOp::conv2d: r = conv(get(op.inputs[0]), get(op.inputs[1]), bias, o, false); break;
      case TfliteOp::depthwiseConv2d: r = conv(get(op.inputs[0]), get(op.inputs[1]), bias, o, true); break;
      case TfliteOp::add: r = binary(get(op.inputs[0]), get(op.inputs[1]), false, o.activation); break;
      case TfliteOp::mul: r = binary(get(op.inputs[0]), get(op.inputs[1]), true, o.activation); break;
      case TfliteOp::averagePool2d: r = pool(get(op.inputs[0]), o, false); break;
      case TfliteOp::maxPool2d: r = pool(get(op.inputs[0]), o, true); break;
      case TfliteOp::mean: r = mean12(get(op.inputs[0])); break;
      case TfliteOp::relu:
      case TfliteOp::relu6:
      case TfliteOp::logistic:
      case TfliteOp::hardSwish: {
        r = get(op.inputs[0]);
        for (auto& v : r.data) {
          switch (static_cast<TfliteOp>(op.builtinCode)) {
            case TfliteOp::relu: v = std::max(0.f, v); break;
            case TfliteOp::relu6: v = std::clamp(v, 0.f, 6.f); break;
            case TfliteOp::logistic: v = 1.f / (1.f + std::exp(-v)); break;
            default: v = hardSwish(v); break;
          }
        }
        break;
      }
      case TfliteOp::resizeBilinear: {
        const auto& size = get(op.inputs[1]);
        r = resize(get(op.inputs[0]), static_cast<int>(size.data[0]), static_cast<int>(size.data[1]), o.alignCorners,
                   o.halfPixelCenters);
        break;
      }
      case TfliteOp::pad: r = pad(get(op.inputs[0]), get(op.inputs[1])); break;
      // The target shape comes from the output tensor the model declares, not from the operator's
      // own shape input.
      case TfliteOp::reshape: r = RefTensor{outShape, get(op.inputs[0]).data}; break;
      case TfliteOp::concatenation: {
        std::vector<const RefTensor*> parts;
        for (int i : op.inputs) parts.push_back(&get(i));
        r = concat(parts, o.axis);
        for (auto& v : r.data) v = activate(v, o.activation);
        break;
      }
      case TfliteOp::custom:
        r = transposeConv(get(op.inputs[0]), get(op.inputs[1]), bias, op.customOptions, outShape);
        break;
      default: throw std::runtime_error("reference: unsupported op " + std::to_string(op.builtinCode));
    }
    // Stops at the first operator whose shape arithmetic disagrees with the model, before a wrong
    // result can feed later ones.
    if (r.shape != outShape) throw std::runtime_error("reference: shape differs from the model's for op " +
                                                      std::to_string(op.builtinCode));
    values[outIndex] = std::move(r);
  }
  std::vector<RefTensor> outs;
  for (int i : m.outputs) outs.push_back(values.at(i));
  return outs;
}

}  // namespace qv::test
