#pragma once
// A 1920 x 1080 BGRA picture of smooth ramps in every channel, for the
// colour-conversion benchmarks.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

constexpr int frameWidth = 1920, frameHeight = 1080;

inline std::vector<uint8_t> gradientFrame() {
  constexpr int W = frameWidth, H = frameHeight;
  std::vector<uint8_t> frame(size_t(W) * H * 4);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint8_t* pixel = &frame[(size_t(y) * W + x) * 4];
      pixel[0] = uint8_t(x * 255 / W);
      pixel[1] = uint8_t(y * 255 / H);
      pixel[2] = uint8_t((x + y) & 255);
      pixel[3] = 255;
    }
  return frame;
}

}  // namespace bench
