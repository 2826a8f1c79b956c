#pragma once
// The camera picture's background: the program frame scaled to cover the
// picture, blurred with sigma 36 and darkened. It is worked on a small grid,
// one cell per 8 x 8 picture pixels (a blur that wide keeps no detail a
// full-size pass would show), with a border of cells beyond the picture so the
// blur near the picture's edges sees what lies beyond them; the picture's
// pixels are the grid enlarged eightfold.
//
// Thread: one user at a time (the sink's worker); it keeps scratch memory.

#include "imaging/BilinearScaler.h"
#include "outputs/VirtualCameraPlacement.h"

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

struct IntRect;

class VirtualCameraBackground {
 public:
  static constexpr int cell = 8;  // picture pixels per grid cell on each side
  static constexpr double sigma = 36;
  static constexpr double exposure = -1.2;  // stops, in linear light

  VirtualCameraBackground();

  // Works the background out from `reduced`, the frame reduced `factor` times
  // on each side (at least one cell of the picture per pixel, or the frame
  // itself when it is that small).
  void make(const cv::Mat& reduced, int factor, const VirtualCameraPlacement& placement);
  // Writes the background into every pixel of `out` (1920 x 1080 BGRA) outside `covered`.
  void draw(cv::Mat& out, const IntRect& covered);

  // The darkening of one 8-bit sRGB value (premultiplied channels are treated
  // alike; the background is opaque wherever the program is).
  static uint8_t darkened(uint8_t value);

 private:
  void blur();
  void enlargeRow(int y, int x0, int x1, uint8_t* out);

  std::array<uint8_t, 256> darkening_{};
  BilinearScaler scaler_;
  cv::Mat grid_;                 // the covering copy on the grid, border included
  std::vector<int16_t> samples_;  // the grid in fixed point
  std::vector<int16_t> columns_;  // one row blurred down the columns
  std::vector<int16_t> across_;   // and then across
  cv::Mat result_;               // blurred and darkened, the picture's cells and one more all round
  std::vector<uint16_t> rowMix_;  // two result rows blended
};

}  // namespace qv
