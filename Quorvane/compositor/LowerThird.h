#pragma once
// The lower third: the presenter's name (and title) on a dark rounded box near
// the lower-left corner. Geometry in image space (origin bottom-left, y up);
// lengths are shares of m = min(W, H). Texts come from the compositor's text
// cache. Thread: the compositor's queue.

#include "compositor/TextImages.h"
#include "model/StudioSettings.h"
#include "platform/Geometry.h"

#include <optional>

namespace qv {

struct LowerThirdLayout {
  Rect box;
  double radius = 0;
  Point name;                   // bottom-left corner of the name text
  std::optional<Point> title;   // present with a title
  friend bool operator==(const LowerThirdLayout&, const LowerThirdLayout&) = default;
};

// Where box and texts go for texts of the given sizes on a W x H frame.
LowerThirdLayout lowerThirdLayout(Size name, std::optional<Size> title, double width, double height);

// The whole lower third as one placed image; nothing with an empty presenter
// name (a title alone is not shown) or when the name cannot be drawn.
std::optional<PlacedImage> lowerThirdImage(TextImages& images, const StudioSettings& settings, double width,
                                           double height);

}  // namespace qv
