#pragma once
// The away card: a centred heading (the away message) with an optional subline
// under it, shown while the presenter is away. It has no box of its own, so its
// colours follow the backdrop: dark text on a light backdrop, light otherwise.
// Image space (origin bottom-left); lengths are shares of m = min(W, H).
// Thread: the compositor's queue.

#include "compositor/TextImages.h"
#include "model/StudioSettings.h"
#include "platform/Geometry.h"

#include <QColor>
#include <QString>

#include <optional>

namespace qv {

struct AwayCardColors {
  QColor heading;
  QColor subline;
  friend bool operator==(const AwayCardColors&, const AwayCardColors&) = default;
};

struct AwayCardLayout {
  Point heading;                 // bottom-left corner of the heading text
  std::optional<Point> subline;  // present when there is a subline
  friend bool operator==(const AwayCardLayout&, const AwayCardLayout&) = default;
};

AwayCardColors awayCardColors(bool backdropIsLight);
// The away message, or "Back in a few minutes" when it is empty.
QString awayHeadingText(const StudioSettings& settings);
AwayCardLayout awayCardLayout(Size heading, std::optional<Size> subline, double width, double height);

// Heading over subline as one placed image; nothing when the heading cannot be drawn.
std::optional<PlacedImage> awayCardImage(TextImages& images, const StudioSettings& settings, double width,
                                         double height);

}  // namespace qv
