/*
 * Draws the meeting timer's text once to learn its size in pixels, then lays out the pill around
 * it and has it drawn at the resulting corner. The measuring has to come first, since the padding
 * is added to the real text size. Font size, padding and margin all scale with the frame's shorter
 * side, so a portrait and a landscape frame with the same short side get the same badge.
 */
#include "compositor/TimerBadge.h"

#include <algorithm>

namespace qv {

double timerFontSize(TimerSize size, double width, double height) {
  const double m = std::min(width, height);
  switch (size) {
    case TimerSize::small: return m * 0.022;
    case TimerSize::large: return m * 0.045;
    // Medium leaves the switch, so a value outside the enumeration also gets 0.03.
    case TimerSize::medium: break;
  }
  return m * 0.03;
}

uint32_t timerColorHex(const TimerSettings& style, bool overtime) {
  return overtime ? timerOvertimeHex : style.colorHex;
}

TimerBadgeLayout timerBadgeLayout(const TimerSettings& style, Size textSize, double width, double height) {
  TimerBadgeLayout layout;
  const double s = timerFontSize(style.size, width, height);
  const double e = std::min(width, height) * 0.05;
  layout.fontSize = s;
  layout.margin = e;
  const Size pill{textSize.width + 1.4 * s, textSize.height + 0.8 * s};
  const bool top = style.position == TimerPosition::topLeft || style.position == TimerPosition::topCenter ||
                   style.position == TimerPosition::topRight;
  const bool left = style.position == TimerPosition::topLeft || style.position == TimerPosition::bottomLeft;
  const bool right = style.position == TimerPosition::topRight || style.position == TimerPosition::bottomRight;
  // Medium at top right in 1920 x 1080 with text 200 x 40: s = 32.4, e = 54, pill 245.36 x 65.92,
  // anchor (1866, 1026), pill corner (1620.64, 960.08).
  layout.anchor = {left ? e : right ? width - e : width / 2, top ? height - e : e};
  const double x = left ? layout.anchor.x : right ? layout.anchor.x - pill.width : layout.anchor.x - pill.width / 2;
  // An anchor above the middle marks the pill's top edge, so the height comes off; below it marks
  // the bottom edge.
  const double y = layout.anchor.y > height / 2 ? layout.anchor.y - pill.height : layout.anchor.y;
  layout.pill = {x, y, pill.width, pill.height};
  return layout;
}

PillText timerPillText(const QString& text, const TimerSettings& style, bool overtime, double width, double height) {
  PillText pill;
  pill.text = text;
  pill.size = timerFontSize(style.size, width, height);
  pill.weight = QFont::DemiBold;
  pill.monospacedDigits = true;
  pill.colorHex = timerColorHex(style, overtime);
  pill.background = style.showBackground;
  return pill;
}

PlacedImage timerBadgeImage(TextImages& images, const QString& text, const TimerSettings& style, bool overtime,
                            double width, double height) {
  const PillText pill = timerPillText(text, style, overtime, width, height);
  const PlacedImage textImage = images.pillTextImage(pill);
  if (textImage.isEmpty()) return {};
  const Size textSize{double(textImage.pixels.width()), double(textImage.pixels.height())};
  const TimerBadgeLayout layout = timerBadgeLayout(style, textSize, width, height);
  return images.pillImage(pill, {layout.pill.x, layout.pill.y});
}

}  // namespace qv
