/*
 * Works out how sliding windows and tensor shapes measure up, refusing the ones out of bounds with
 * a ModelError. windowOutput does the checking for a window, and windowPads relies on it having
 * accepted the same numbers, since it checks nothing itself.
 */
#include "vision/TfliteGeometry.h"

#include <algorithm>

#include "vision/TfliteModel.h"

namespace qv {

int windowOutput(int in, int64_t kernel, int64_t stride, int64_t dilation, bool same, const std::string& what) {
  // The later limits are built from `in`, so it has to be checked first.
  if (in < 1) throw ModelError(what + ": empty picture axis");
  if (kernel < 1 || kernel > int64_t{in} * 2 + 1) throw ModelError(what + ": window of " + std::to_string(kernel) +
                                                          " over " + std::to_string(in) + " cells");
  if (stride < 1 || stride > int64_t{in} + 1) throw ModelError(what + ": stride " + std::to_string(stride) +
                                                               " over " + std::to_string(in) + " cells");
  if (dilation < 1 || dilation > in) throw ModelError(what + ": dilation " + std::to_string(dilation) +
                                                      " over " + std::to_string(in) + " cells");
  const int64_t extent = (kernel - 1) * dilation + 1;  // at most (2 in) * in + 1: no overflow
  const int64_t limit = same ? int64_t{in} * 2 + 1 : in;
  if (extent > limit) throw ModelError(what + ": dilated window of " + std::to_string(extent) + " over " +
                                       std::to_string(in) + " cells");
  // SAME rounds up: 7 cells at stride 2 give 4. VALID with a window of 3 gives (7 - 3) / 2 + 1 =
  // 3.
  return static_cast<int>(same ? (in + stride - 1) / stride : (in - extent) / stride + 1);
}

WindowPads windowPads(int in, int kernel, int stride, int dilation, bool same) {
  if (!same) return {};
  const int out = (in + stride - 1) / stride;
  const int64_t extent = int64_t{kernel - 1} * dilation + 1;
  // 8 cells, kernel 3, stride 2: out is 4, so 3 * 2 + 3 - 8 = 1 cell of padding, 0 before and 1
  // after.
  const int total = static_cast<int>(std::max<int64_t>(0, int64_t{out - 1} * stride + extent - in));
  return {total / 2, total - total / 2};
}

size_t boundedElements(const std::vector<int>& shape, size_t limit, const std::string& what) {
  size_t n = 1;
  for (int d : shape) {
    if (d < 1) throw ModelError(what + " has an empty dimension");
    n *= static_cast<size_t>(d);
    // Checked after each factor, so n is within the limit before the next multiplication and can't
    // wrap round with the limits used here.
    if (n > limit) throw ModelError(what + " is too large (" + shapeText(shape) + ")");
  }
  return n;
}

std::string shapeText(const std::vector<int>& shape) {
  std::string text = "[";
  for (size_t i = 0; i < shape.size(); ++i) text += (i ? "," : "") + std::to_string(shape[i]);
  return text + "]";
}

}  // namespace qv
