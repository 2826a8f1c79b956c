/*
 * Sizes the pill text from the stage's shorter side, then wraps the measured text in padding
 * proportional to that size and centres the result.
 */
#include "compositor/KeystrokeBadge.h"

#include <algorithm>

namespace qv {

PillText keystrokePill(const QString& text, double width, double height) {
  PillText pill;
  pill.text = text;
  pill.size = std::min(width, height) * 0.034;
  pill.weight = QFont::DemiBold;
  pill.monospacedDigits = false;
  pill.colorHex.reset();
  pill.background = true;
  return pill;
}

// At 1920 x 1080, s is 36.72; a 200 x 44 text gives a box of about 251.4 x 73.4 and a text origin
// of (860, 194).
KeystrokeBadge keystrokeBadge(const PillText& pill, Size textSize, double width, double height) {
  const double s = pill.size;
  const Size size{textSize.width + 1.4 * s, textSize.height + 0.8 * s};
  const Point centre{width * 0.5, height * 0.2};
  const Point origin{centre.x - size.width / 2, centre.y - size.height / 2};
  return {pill, {origin.x, origin.y, size.width, size.height}, {origin.x + 0.7 * s, origin.y + 0.4 * s}};
}

}  // namespace qv
