#pragma once
// Which screen a window that follows the pointer, or the captured content,
// opens on.

#include "capture/ScreenDescription.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qv {

// The first screen whose frame holds `pointer` (both top-left, y down), else
// the first (main) screen; nothing without screens.
inline std::optional<ScreenDescription> screenUnderPointer(const std::vector<ScreenDescription>& screens,
                                                           Point pointer) {
  if (screens.empty()) return std::nullopt;
  const auto holds = [&](const ScreenDescription& s) {
    const Rect& f = s.frame;
    return pointer.x >= f.minX() && pointer.x < f.maxX() && pointer.y >= f.minY() && pointer.y < f.maxY();
  };
  const auto found = std::find_if(screens.begin(), screens.end(), holds);
  return found != screens.end() ? *found : screens.front();
}

// The screen that holds the centre of `frame` (top-left, y down); nothing
// when none does.
inline std::optional<ScreenDescription> screenHolding(const std::vector<ScreenDescription>& screens,
                                                      const Rect& frame) {
  const Point centre{frame.minX() + frame.width / 2, frame.minY() + frame.height / 2};
  for (const ScreenDescription& s : screens) {
    const Rect& f = s.frame;
    if (centre.x >= f.minX() && centre.x < f.maxX() && centre.y >= f.minY() && centre.y < f.maxY()) return s;
  }
  return std::nullopt;
}

}  // namespace qv
