#include "capture/ScreenDescription.h"

namespace qv {

Rect appKitRect(const Rect& topLeft, const std::vector<ScreenDescription>& screens) {
  const double h = screens.empty() ? 0 : screens.front().frame.height;
  return {topLeft.minX(), h - topLeft.maxY(), topLeft.width, topLeft.height};
}

}  // namespace qv
