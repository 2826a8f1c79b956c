#pragma once
// The size arithmetic of the importer, done in 64 bits and bounded by the tensors
// it applies to, so a hostile model is refused here before the inference library
// computes with the values (a huge dilation once crashed one and a huge pool
// filter asked for gigabytes). Stateless; any thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

namespace tfliteLimit {
// Elements of one computed tensor (16 MB of floats); the real models reach 0.3 M.
inline constexpr size_t tensorElements = size_t{1} << 22;
// Elements of all computed tensors together; the real models reach 10 M.
inline constexpr size_t modelElements = size_t{1} << 25;
}  // namespace tfliteLimit

// One spatial axis of a sliding window (convolution or pool) over a picture axis of
// `in` cells: the output size, or a ModelError naming `what` when the window doesn't
// fit. Stride stays within in + 1 and the dilated kernel within the picture (VALID)
// or twice the picture plus one (SAME: beyond that some taps only ever see padding).
int windowOutput(int in, int64_t kernel, int64_t stride, int64_t dilation, bool same, const std::string& what);

// The cells TFLite pads before and after a picture axis (SAME: the total split with
// the odd cell after; VALID: none), for a window that windowOutput accepted.
struct WindowPads {
  int before = 0;
  int after = 0;
};
WindowPads windowPads(int in, int kernel, int stride, int dilation, bool same);

// Element count of a shape, refused (ModelError naming `what`) beyond `limit` or
// with a dimension below 1.
size_t boundedElements(const std::vector<int>& shape, size_t limit, const std::string& what);

// "[1,2,3]" for messages.
std::string shapeText(const std::vector<int>& shape);

}  // namespace qv
