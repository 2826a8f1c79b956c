/*
 * Turns pointer positions into time offsets for one block. A press records the grip, drags set
 * dStart and dEnd while start and end stay put, and the release reports the sum and clears the
 * gesture. Drawing and hit testing use the shown times, so they follow a drag at once.
 */
#include "app/editorui/TimelineBlock.h"

#include <algorithm>
#include <cmath>

namespace qv {

// At 10 points a second a block of 0.1 s would be 1 point wide; it gets 4.
double TimelineBlock::width() const { return std::max((shownEnd() - shownStart()) * pps, minWidth); }

// On a block from 100 to 104 the trailing handle takes 94 to 104 and the leading one what remains,
// up to 110.
std::optional<TimelineBlock::Grip> TimelineBlock::gripAt(double x) const {
  if (resizeRight && x >= right() - handleWidth && x <= right()) return Grip::trailing;
  if (resizeLeft && x >= left() && x <= left() + handleWidth) return Grip::leading;
  if (x >= left() && x <= right()) return Grip::body;
  return std::nullopt;
}

void TimelineBlock::press(Grip grip, QPointF at) {
  grip_ = grip;
  pressAt_ = at;
  dragging_ = false;
  trimming.reset();
  dStart = dEnd = 0;
}

bool TimelineBlock::drag(QPointF at, bool altHeld) {
  if (!grip_) return false;
  const QPointF moved = at - pressAt_;
  // The distance counts until the drag has begun; coming back near the press doesn't end it.
  if (!dragging_ && std::hypot(moved.x(), moved.y()) < dragDistance) return false;
  dragging_ = true;
  const double before[2] = {dStart, dEnd};
  const double t = moved.x() / pps;
  if (*grip_ == Grip::body) {
    if (!movable) return false;
    // The upper bound wins when the two cross.
    const double delta = std::min(maxEnd - end, std::max(minStart - start, t));
    // Equal offsets keep the length.
    dStart = dEnd = delta;
  } else {
    dragEdge(*grip_, t, altHeld);
  }
  return before[0] != dStart || before[1] != dEnd;
}

// A plain resize of a block from 2 to 5 stops its start at 4.9, minLength before the end.
void TimelineBlock::dragEdge(Grip grip, double t, bool altHeld) {
  const bool leading = grip == Grip::leading;
  // Decided once per drag; Alt pressed or released later changes nothing.
  if (!trimming) trimming = trim.has_value() && !(leading && optionMovesBoundary && altHeld);
  if (*trimming) {
    const TimeRange& range = leading ? trim->start : trim->end;
    if (leading)
      dStart = std::min(range.hi, std::max(range.lo, start + t)) - start;
    else
      dEnd = std::min(range.hi, std::max(range.lo, end + t)) - end;
    return;
  }
  // The minimum length wins over minStart and maxEnd.
  if (leading)
    dStart = std::min(end - start - minLength, std::max(minStart - start, t));
  else
    dEnd = std::max(start - end + minLength, std::min(maxEnd - end, t));
}

TimelineBlock::Release TimelineBlock::release() {
  if (!grip_) return {};
  const Grip grip = *grip_;
  const bool dragged = dragging_;
  const bool trimmed = trimming.value_or(false);
  const double newStart = start + dStart, newEnd = end + dEnd;
  // Clears the offsets, so everything needed was copied above.
  cancel();
  Release out;
  if (!dragged || (grip == Grip::body && !movable)) {
    out.select = true;
  } else if (trimmed) {
    out.trim = grip == Grip::leading ? std::pair{TrimEdge::left, newStart} : std::pair{TrimEdge::right, newEnd};
  } else {
    out.select = true;
    out.commit = std::pair{newStart, newEnd};
  }
  return out;
}

// Offsets are taken over, not times: they now apply to this block's own start and end.
void TimelineBlock::adoptGesture(const TimelineBlock& other) {
  trimming = other.trimming;
  dStart = other.dStart;
  dEnd = other.dEnd;
  grip_ = other.grip_;
  pressAt_ = other.pressAt_;
  dragging_ = other.dragging_;
}

void TimelineBlock::cancel() {
  grip_.reset();
  dragging_ = false;
  trimming.reset();
  dStart = dEnd = 0;
}

}  // namespace qv
