#pragma once
// Where the badge of the keys just pressed stands: a pill of semibold text at
// 3.4 % of the stage's shorter side, centred a fifth of the height above the
// bottom edge. Plain value and a pure function, any thread.

#include "compositor/TextImages.h"
#include "platform/Geometry.h"

#include <QString>

namespace qv {

struct KeystrokeBadge {
  PillText pill;   // the text, its size s, semibold, white 0.96 on the dark pill
  Rect box;        // the whole pill, image coordinates
  Point textOrigin;  // bottom-left of the text, image coordinates
  friend bool operator==(const KeystrokeBadge&, const KeystrokeBadge&) = default;
};

// The pill text for `text` on a W x H stage.
PillText keystrokePill(const QString& text, double width, double height);

// The badge for `pill` whose text image measures `textSize`.
KeystrokeBadge keystrokeBadge(const PillText& pill, Size textSize, double width, double height);

}  // namespace qv
