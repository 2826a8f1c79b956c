#pragma once
// Pointer, keystroke, spotlight, strokes, caption and timer state of one frame.
// A plain value built per frame; read-only for the compositor.

#include "compositor/PointerMarks.h"
#include "imaging/CursorImage.h"
#include "model/TimerSettings.h"
#include "platform/Geometry.h"

#include <QString>

#include <optional>
#include <vector>

namespace qv {

struct OverlayInputs {
  std::optional<Point> cursor;        // source coordinates; absent: no pointer
  double contentPointWidth = 0;       // width of the captured content in screen points
  std::optional<CursorImage> cursorShape;  // the pointer's own picture; absent: the arrow
  bool cursorAsTouch = false;
  std::optional<QString> keystroke;   // absent or empty: no badge
  double keystrokeOpacity = 0;        // 0.01 or below: no badge
  std::optional<Point> spotlight;     // source coordinates; absent: no spotlight
  std::vector<StrokeMark> strokes;    // drawn in order
  std::optional<QString> caption;     // absent or empty: no caption
  std::optional<int> captionWord;     // the word the caption animation highlights
  std::optional<QString> timerText;   // absent: no timer
  TimerSettings timerStyle;
  bool timerOvertime = false;         // a countdown passed zero: drawn red

  friend bool operator==(const OverlayInputs&, const OverlayInputs&) = default;
};

}  // namespace qv
