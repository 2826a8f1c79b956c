#pragma once
// The presenter's marks and the zoom of a re-composed take at one take time,
// in closed form: where the live engine eases frame by frame, these compute the
// same windows and fades from the time alone, so any frame can be asked for in
// any order. Pure functions; any thread.

#include "compositor/PointerMarks.h"
#include "platform/Geometry.h"
#include "takes/EditDocument.h"
#include "takes/PointerTrack.h"
#include "takes/TimelineTracks.h"

#include <QString>

#include <optional>
#include <vector>

namespace qv {

// Clicks younger than max(`clickSeconds`, 0.15) at `t`, in log order.
std::vector<ClickMark> clickMarksAt(const std::vector<TimelineClick>& clicks, double clickSeconds, double t);

struct KeystrokeBadge {
  std::optional<QString> text;  // the latest keystroke, while it shows
  double opacity = 1;           // 1 for 1.1 s, then fading out until 1.4 s
  friend bool operator==(const KeystrokeBadge&, const KeystrokeBadge&) = default;
};
KeystrokeBadge keystrokeBadgeAt(const std::vector<TimelineKeystroke>& keystrokes, double t);

// The strokes showing at `t`: finished, not wiped by a later clear, and within
// their fade (fully visible for `fade` seconds, then gone over 0.5 s). Right
// after a clear, while no new stroke shows, the strokes that stayed until it
// fade out over 0.4 s instead.
std::vector<StrokeMark> strokeMarksAt(const std::vector<TimelineStroke>& strokes,
                                      const std::vector<double>& clears, double t);

struct ZoomState {
  double level = 1;
  Point center{0.5, 0.5};
  friend bool operator==(const ZoomState&, const ZoomState&) = default;
};

// The first zoom block in stored order that spans `t` (ends included), eased in
// over its ramp after the start and out over the ramp before the end. A block
// that follows the pointer aims at `camera`'s position when it has one.
ZoomState zoomAt(const std::vector<ZoomBlock>& zooms, const PointerTrack& camera, double t);

// The part of the screen content shown at a zoom, kept inside the content.
Rect visibleRectFor(const ZoomState& zoom);

}  // namespace qv
