#pragma once
// One pixel size a camera offers, with the whole frame rates it can run at that
// size. Plain value; any thread.

#include <vector>

namespace qv {

struct CameraFormatInfo {
  int width = 0;
  int height = 0;
  std::vector<int> frameRates;  // distinct, ascending

  int longSide() const { return width > height ? width : height; }

  friend bool operator==(const CameraFormatInfo&, const CameraFormatInfo&) = default;
};

}  // namespace qv
