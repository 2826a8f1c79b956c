/*
 * Collects mouse points into a current stroke, moves it to the finished list with an end time, and
 * works out from the clock how far each finished stroke has faded. A stroke goes through press,
 * drag and finish; prune is then called repeatedly to let it fade and go. Changes that need
 * repainting are gathered in one dirty rectangle, which takeDirty hands over and resets.
 */
#include "presenter/StrokeCanvas.h"

#include <algorithm>
#include <utility>

namespace qv {

StrokeCanvas::StrokeCanvas(Placement placement, bool laser, double fadeAfter, std::function<double()> clock)
    : placement_(placement), laser_(laser), fadeAfter_(fadeAfter), clock_(std::move(clock)) {}

Point StrokeCanvas::desktopPoint(QPointF at) const {
  // With a first screen 1080 high, a window origin at y 100 and a point at y 50, the desktop y is
  // 1080 - 150 = 930.
  return {placement_.origin.x() + at.x(), placement_.firstScreenHeight - (placement_.origin.y() + at.y())};
}

std::vector<Point> StrokeCanvas::desktopPoints(const std::vector<QPointF>& points) const {
  std::vector<Point> out;
  out.reserve(points.size());
  for (QPointF p : points) out.push_back(desktopPoint(p));
  return out;
}

void StrokeCanvas::press(QPointF at) {
  if (onMouseDown) onMouseDown(desktopPoint(at));
  // A stroke that was never finished is dropped here, so its area must be repainted to erase it.
  if (!current_.empty()) markDirty(boundsOf(current_));
  current_ = {at};
}

void StrokeCanvas::drag(QPointF at) {
  // A drag without a press starts its stroke here; the point then goes in twice, which already
  // makes the two points a stroke needs.
  if (current_.empty()) current_.push_back(at);
  const QPointF last = current_.back();
  current_.push_back(at);
  // Only the newest segment is marked, since the earlier ones are already drawn and don't change.
  markDirty(boundsOf({last, at}));
  if (onStrokeUpdate) onStrokeUpdate(desktopPoints(current_));
}

void StrokeCanvas::finish() {
  if (current_.size() >= 2) {
    strokes_.push_back({current_, clock_()});
    if (onStroke) onStroke(desktopPoints(current_));
  }
  current_.clear();
  if (onStrokeUpdate) onStrokeUpdate(std::nullopt);
}

void StrokeCanvas::clear() {
  // The areas are marked before the lists are emptied, as the bounds can't be worked out
  // afterwards.
  for (const Stroke& s : strokes_) markDirty(boundsOf(s.points));
  markDirty(boundsOf(current_));
  strokes_.clear();
  current_.clear();
}

bool StrokeCanvas::prune() {
  const double now = clock_();
  // Half a second is what opacity() takes to fall from 1 to 0, so a stroke is dropped only once it
  // can't be seen.
  const double limit = fadeAfter_ + 0.5;
  for (const Stroke& s : strokes_)
    if (fadeAfter_ > 0 && now - s.end >= fadeAfter_) markDirty(boundsOf(s.points));
  if (fadeAfter_ > 0)
    strokes_.erase(std::remove_if(strokes_.begin(), strokes_.end(), [&](const Stroke& s) { return now - s.end > limit; }),
                   strokes_.end());
  return !(strokes_.empty() && current_.empty());
}

bool StrokeCanvas::needsFadeTimer() const { return fadeAfter_ > 0 && !(strokes_.empty() && current_.empty()); }

double StrokeCanvas::opacity(const Stroke& stroke) const {
  const double age = clock_() - stroke.end;
  if (fadeAfter_ <= 0 || age < fadeAfter_) return 1;
  // With fadeAfter_ at 2, a stroke aged 2.25 seconds has opacity 0.5, and from 2.5 seconds on it
  // has 0.
  return std::max(0.0, 1 - 2 * (age - fadeAfter_));
}

QRectF StrokeCanvas::boundsOf(const std::vector<QPointF>& points) const {
  if (points.empty()) return {};
  double left = points.front().x(), right = left, top = points.front().y(), bottom = top;
  for (QPointF p : points) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  const double m = margin();
  return QRectF(QPointF(left - m, top - m), QPointF(right + m, bottom + m));
}

void StrokeCanvas::markDirty(const QRectF& area) {
  if (area.isEmpty()) return;
  dirty_ = dirty_.isEmpty() ? area : dirty_.united(area);
}

QRectF StrokeCanvas::takeDirty() { return std::exchange(dirty_, QRectF()); }

}  // namespace qv
