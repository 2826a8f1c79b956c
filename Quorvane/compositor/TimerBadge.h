#pragma once
// The meeting timer on the program: its text in a pill at one of six places
// near the frame's edges, drawn in the overtime red once a countdown has run
// out. Image space (origin bottom-left); lengths are shares of m = min(W, H).
// Thread: the compositor's queue.

#include "compositor/TextImages.h"
#include "model/TimerSettings.h"
#include "platform/Geometry.h"

#include <QString>

#include <cstdint>

namespace qv {

inline constexpr uint32_t timerOvertimeHex = 0xFF453A;

struct TimerBadgeLayout {
  double fontSize = 0;  // s
  double margin = 0;    // e
  Point anchor;
  Rect pill;            // the pill: text size + (1.4 s, 0.8 s)
  friend bool operator==(const TimerBadgeLayout&, const TimerBadgeLayout&) = default;
};

// s = m x 0.022, 0.03 or 0.045 for small, medium, large.
double timerFontSize(TimerSize size, double width, double height);
uint32_t timerColorHex(const TimerSettings& style, bool overtime);
// The pill for a text of `textSize` (drawn at `fontSize`), anchored by `style.position`.
TimerBadgeLayout timerBadgeLayout(const TimerSettings& style, Size textSize, double width, double height);
// The pill text the compositor draws for this timer.
PillText timerPillText(const QString& text, const TimerSettings& style, bool overtime, double width, double height);

// The placed pill; empty when the text cannot be drawn.
PlacedImage timerBadgeImage(TextImages& images, const QString& text, const TimerSettings& style, bool overtime,
                            double width, double height);

}  // namespace qv
