/*
 * Turns pointer presses, drags and shape choices into one optional selection rectangle in display
 * points. A press picks one of three drags, each movement recomputes the selection from what the
 * press stored, and the release ends the drag and drops a selection that is too small. New and
 * resize drags share one routine that applies the fixed aspect and clips, while moves and shape
 * changes are shifted back inside the bounds without being resized. The free functions at the end
 * round the result and lay out the size label.
 */
#include "capture/picker/AreaSelection.h"

#include "platform/Localization.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool contains(const Rect& r, Point p) {
  return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY();
}

Rect intersection(const Rect& a, const Rect& b) {
  const double x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  const double x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

AreaSelection::AreaSelection(Size bounds, double stageAspect) : bounds_(bounds) {
  presets_ = {
      {localized(QStringLiteral("Any shape")), std::nullopt},
      {localized(QStringLiteral("Match stage")), stageAspect},
      {QStringLiteral("16:9"), 16.0 / 9.0},
      {QStringLiteral("9:16"), 0.5625},
      {QStringLiteral("4:3"), 4.0 / 3.0},
      {QStringLiteral("3:4"), 0.75},
      {QStringLiteral("1:1"), 1.0},
  };
}

// A preselection wholly off the screen clips to nothing: start without one.
void AreaSelection::preselect(const Rect& rect) {
  const Rect r = clipped(rect);
  if (r.isEmpty()) selection_.reset();
  else selection_ = r;
}

Rect AreaSelection::clipped(const Rect& r) const { return intersection(r, {0, 0, bounds_.width, bounds_.height}); }

Rect AreaSelection::keptInside(Rect r) const {
  // The upper limit is applied last, so with a width of 200 in bounds of 1000, an x of 900 becomes
  // 800 and an x of -30 becomes 0.
  r.x = std::min(bounds_.width - r.width, std::max(r.x, 0.0));
  r.y = std::min(bounds_.height - r.height, std::max(r.y, 0.0));
  return r;
}

// Needs a selection. Returns the corner diagonally opposite the one near the pointer, which then
// stays fixed: with x 100 to 300 and y 50 to 150, a press at (305, 148) is about 5.4 from (300,
// 150) and gives (100, 50).
std::optional<Point> AreaSelection::grabbedCornerAnchor(Point p) const {
  const Rect& s = *selection_;
  const Point corners[] = {{s.minX(), s.minY()}, {s.maxX(), s.minY()}, {s.minX(), s.maxY()}, {s.maxX(), s.maxY()}};
  for (const Point& c : corners) {
    if (distance(c, p) < handleReach)
      return Point{c.x == s.minX() ? s.maxX() : s.minX(), c.y == s.minY() ? s.maxY() : s.minY()};
  }
  return std::nullopt;
}

AreaSelection::Outcome AreaSelection::mouseDown(Point p, int clickCount) {
  if (clickCount == 2 && selection_ && contains(*selection_, p)) return accept();
  if (selection_) {
    // Corners are tested before the inside, because their reach extends into the selection and a
    // press there would otherwise start a move.
    if (auto anchor = grabbedCornerAnchor(p)) {
      drag_ = ResizeDrag{*anchor};
      return Outcome::none;
    }
    if (contains(*selection_, p)) {
      drag_ = MoveDrag{p, *selection_};
      return Outcome::none;
    }
  }
  // The existing selection stays until the pointer moves, so a plain click outside it changes
  // nothing.
  drag_ = NewDrag{p};
  return Outcome::none;
}

void AreaSelection::mouseDragged(Point p) {
  if (!drag_) return;
  p.x = std::clamp(p.x, 0.0, bounds_.width);
  p.y = std::clamp(p.y, 0.0, bounds_.height);
  if (const auto* move = std::get_if<MoveDrag>(&*drag_)) {
    // Each move starts from the original rectangle, not the current one, so pushing against an
    // edge does not build up an offset from the pointer.
    Rect r = move->original;
    r.x += p.x - move->start.x;
    r.y += p.y - move->start.y;
    selection_ = keptInside(r);
  } else if (const auto* fresh = std::get_if<NewDrag>(&*drag_)) {
    selection_ = rect(fresh->start, p);
  } else {
    selection_ = rect(std::get<ResizeDrag>(*drag_).anchor, p);
  }
}

void AreaSelection::mouseUp() {
  drag_.reset();
  if (selection_ && (selection_->width < minimumSide || selection_->height < minimumSide)) selection_.reset();
}

AreaSelection::Outcome AreaSelection::accept() const {
  // Checked again here because a shape choice can shrink a side after the release: 20 x 20 set to
  // 16:9 becomes 20 x 11.25.
  if (selection_ && selection_->width >= minimumSide && selection_->height >= minimumSide) return Outcome::accept;
  return Outcome::beep;
}

void AreaSelection::wholeScreen() { selection_ = Rect{0, 0, bounds_.width, bounds_.height}; }

void AreaSelection::chooseShape(int index) {
  if (index < 0 || index >= int(presets_.size())) index = 0;
  aspect_ = presets_[std::size_t(index)].aspect;
  if (!aspect_ || !selection_) return;
  const double a = *aspect_, w = selection_->width, hb = bounds_.height;
  // Keeps the width if the resulting height fits, else takes the full height: 900 wide at 9:16
  // would need 1600, so bounds 800 high give 450 x 800.
  const Size size = w / a <= hb ? Size{w, w / a} : Size{a * hb, hb};
  Rect r{selection_->midX() - size.width / 2, selection_->midY() - size.height / 2, size.width, size.height};
  selection_ = keptInside(r);
}

Rect AreaSelection::rect(Point f, Point p) const {
  const double w = std::abs(p.x - f.x), h = std::abs(p.y - f.y);
  Size size{w, h};
  if (aspect_) {
    const double a = *aspect_;
    // The longer direction is cut back so the result fits the dragged box: 320 x 90 at 16:9
    // becomes 160 x 90. A height of 1 or less counts as 1, which avoids dividing by zero.
    const bool tooWide = h <= 1 ? w > a : w / h > a;
    size = tooWide ? Size{a * h, h} : Size{w, w / a};
  }
  const double x = p.x < f.x ? f.x - size.width : f.x;
  const double y = p.y < f.y ? f.y - size.height : f.y;
  return clipped({x, y, size.width, size.height});
}

Rect integralRect(const Rect& r) {
  // Edges are rounded, not the width: x 10.6 with width 10 covers 10 to 21, so the result is 11
  // wide.
  const double x0 = std::floor(r.minX()), y0 = std::floor(r.minY());
  return {x0, y0, std::ceil(r.maxX()) - x0, std::ceil(r.maxY()) - y0};
}

QString sizeLabelText(const Rect& selection) {
  auto whole = [](double v) { return std::isfinite(v) ? QString::number(static_cast<long long>(std::trunc(v))) : QStringLiteral("0"); };
  return whole(selection.width) + QStringLiteral(" \u00D7 ") + whole(selection.height);
}

Rect sizeLabelBackground(const Rect& selection, Size text, double boundsHeight) {
  double top = selection.maxY() + 8;
  if (top + text.height + 8 > boundsHeight) top = selection.minY() - text.height - 12;
  return {selection.minX(), top, text.width + 12, text.height + 6};
}

}  // namespace qv
