/*
 * Resizes a picture in two passes, down and then across, so the cost follows the number of weights
 * per axis and not their product. resample has makeAxis prepare a table of source cells and
 * weights for each axis, blends the source rows of one output row into accumulated_, then blends
 * that row across into RGB floats. The tables and the row buffer are members that later calls
 * reuse or overwrite, so calls on one object must not overlap.
 */
#include "vision/TensorResampler.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// acc = (acc or 0) + wa a + wb b over a row of bytes: the hot loop of the resize,
// built once more for AVX2 (with FMA) and picked on the first call where the processor has
// it (a plain function pointer: an ifunc resolver runs before the sanitizers).
template <bool first>
inline void weighRowsWith(float* __restrict acc, const uint8_t* __restrict a, float wa, const uint8_t* __restrict b,
                          float wb, size_t n) {
  // With `first` the row is overwritten, so nobody has to clear acc before the first pair of
  // source rows.
  for (size_t k = 0; k < n; ++k) {
    const float v = wa * static_cast<float>(a[k]) + wb * static_cast<float>(b[k]);
    acc[k] = first ? v : acc[k] + v;
  }
}

template <bool first>
void weighRowsPlain(float* acc, const uint8_t* a, float wa, const uint8_t* b, float wb, size_t n) {
  weighRowsWith<first>(acc, a, wa, b, wb, n);
}

// The attribute lets the compiler use AVX2 and FMA in this copy of the loop, so it may run only
// after the processor check in weighRows.
template <bool first>
[[gnu::target("avx2,fma")]] void weighRowsAvx2(float* acc, const uint8_t* a, float wa, const uint8_t* b, float wb,
                                           size_t n) {
  weighRowsWith<first>(acc, a, wa, b, wb, n);
}

using WeighRows = void (*)(float*, const uint8_t*, float, const uint8_t*, float, size_t);

template <bool first>
WeighRows weighRows() {
  // Each of the two instantiations has its own static, set once; C++ makes that first
  // initialisation thread-safe.
  static const WeighRows chosen =
      __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") ? weighRowsAvx2<first> : weighRowsPlain<first>;
  return chosen;
}

}  // namespace

void TensorResampler::makeAxis(Axis& axis, int sourceSize, int outputSize) {
  if (axis.sourceSize == sourceSize && axis.outputSize == outputSize) return;
  axis.sourceSize = sourceSize, axis.outputSize = outputSize;
  // The leading 0 makes cell i's taps run from first[i] up to first[i + 1], with no special case
  // for the first cell.
  axis.first.assign(1, 0);
  axis.taps.clear();
  const double step = static_cast<double>(sourceSize) / outputSize;
  for (int i = 0; i < outputSize; ++i) {
    // Shrinking 5 cells to 2 gives step 2.5: output cell 0 takes cells 0 and 1 at 0.4 each and
    // cell 2 at 0.2.
    if (step >= 1) {
      // The output cell covers [i step, (i + 1) step) of the source; each source
      // cell counts by the part of it inside.
      const double from = i * step, to = std::min<double>(sourceSize, (i + 1) * step);
      for (int s = static_cast<int>(from); s < to; ++s) {
        const double part = std::min<double>(s + 1, to) - std::max<double>(s, from);
        // Rounding in i * step can leave a sliver of a neighbouring cell; it would cost a tap and
        // add nothing visible.
        if (part > 1e-9) axis.taps.push_back({s, static_cast<float>(part / step)});
      }
    } else {
      // Cell centres are matched. Growing 2 cells to 4 puts output cell 1 at 0.25, so weights 0.75
      // and 0.25; cell 0 would fall at -0.25 and is clamped to 0.
      const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(sourceSize - 1));
      const int s = static_cast<int>(at);
      const float f = static_cast<float>(at - s);
      axis.taps.push_back({s, 1.f - f});
      // At the last source cell f is 0 after the clamp, so leaving out the second tap loses no
      // weight.
      if (s + 1 < sourceSize) axis.taps.push_back({s + 1, f});
    }
    axis.first.push_back(static_cast<int>(axis.taps.size()));
  }
}

void TensorResampler::resample(const cv::Mat& frame, float* tensor, int tensorWidth, int tensorHeight,
                               const cv::Rect& target, float scale, float offset) {
  const int channels = frame.channels();
  const cv::Rect whole(0, 0, tensorWidth, tensorHeight);
  const cv::Rect inside = target & whole;
  const bool usable = !frame.empty() && frame.depth() == CV_8U && (channels == 3 || channels == 4) && !inside.empty();
  if (!usable || inside != whole)
    std::fill(tensor, tensor + static_cast<size_t>(tensorWidth) * tensorHeight * 3, offset);
  if (!usable) return;
  // The tables span the whole target even when the tensor cuts it, so the visible part keeps its
  // scale and position.
  makeAxis(rows_, frame.rows, target.height);
  makeAxis(columns_, frame.cols, target.width);
  const size_t rowLength = static_cast<size_t>(frame.cols) * channels;
  accumulated_.resize(rowLength);
  float* acc = accumulated_.data();
  // y counts rows from the target's top: a target starting at -10 begins with y = 10.
  for (int y = inside.y - target.y; y < inside.y - target.y + inside.height; ++y) {
    // Down the source rows of this output row, two at a time, then across.
    const int begin = rows_.first[static_cast<size_t>(y)], end = rows_.first[static_cast<size_t>(y) + 1];
    if (begin == end) std::fill(acc, acc + rowLength, 0.f);
    for (int t = begin; t < end; t += 2) {
      const Tap a = rows_.taps[static_cast<size_t>(t)];
      // An odd last tap is paired with its own row at weight 0, which keeps the row pointer valid.
      const Tap b = t + 1 < end ? rows_.taps[static_cast<size_t>(t) + 1] : Tap{a.source, 0.f};
      const uint8_t* rowA = frame.ptr<uint8_t>(a.source);
      const uint8_t* rowB = frame.ptr<uint8_t>(b.source);
      (t == begin ? weighRows<true>() : weighRows<false>())(acc, rowA, a.weight, rowB, b.weight, rowLength);
    }
    float* out = tensor + (static_cast<size_t>(target.y + y) * tensorWidth + inside.x) * 3;
    for (int x = inside.x - target.x; x < inside.x - target.x + inside.width; ++x, out += 3) {
      float b = 0, g = 0, r = 0;
      for (int t = columns_.first[static_cast<size_t>(x)]; t < columns_.first[static_cast<size_t>(x) + 1]; ++t) {
        const Tap tap = columns_.taps[static_cast<size_t>(t)];
        const float* p = acc + static_cast<size_t>(tap.source) * channels;
        b += tap.weight * p[0], g += tap.weight * p[1], r += tap.weight * p[2];
      }
      // Index 0 was blue in the frame and goes out last; a fourth channel was weighted with the
      // row but is never read.
      out[0] = r * scale + offset, out[1] = g * scale + offset, out[2] = b * scale + offset;
    }
  }
}

}  // namespace qv
