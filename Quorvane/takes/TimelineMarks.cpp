/*
 * Computes the clicks, keystroke badge, strokes and zoom at a time from the recorded tracks alone.
 * The mark functions compare an event's age with the lifetimes and fades in marktiming, and
 * strokeMarksAt first finds the latest clears, which decide the strokes that count. zoomAt gives a
 * level and centre, which visibleRectFor turns into the part of the content to show.
 */
#include "takes/TimelineMarks.h"

#include "model/MarkTiming.h"
#include "model/MotionTiming.h"

#include <algorithm>

namespace qv {

namespace {

// Upper limits for the ramp; zoomAt shortens it for brief blocks.
double rampSeconds(ZoomMotion motion) {
  switch (motion) {
    case ZoomMotion::smooth: return 0.6;
    case ZoomMotion::snappy: return 0.25;
    case ZoomMotion::cut: return 0.001;
  }
  return 0.6;
}

// The last clear at or before `t` and the one before that.
struct Clears {
  std::optional<double> last;
  double previous = -1;  // -1: none
};

Clears clearsUpTo(const std::vector<double>& clears, double t) {
  Clears c;
  for (double clear : clears) {
    if (!(clear <= t)) continue;
    // Repeated clears at one time count as one: clears at 2, 5 and 5 give last 5 and previous 2,
    // so the strokes drawn between 2 and 5 can still fade out.
    if (!c.last || clear >= *c.last) {
      if (c.last && *c.last < clear) c.previous = *c.last;
      c.last = clear;
    }
  }
  return c;
}

StrokeMark mark(const TimelineStroke& s, double opacity, bool laser) { return {s.points, opacity, s.color, laser}; }

}  // namespace

std::vector<ClickMark> clickMarksAt(const std::vector<TimelineClick>& clicks, double clickSeconds, double t) {
  const double window = marktiming::clickLifetime(clickSeconds);
  std::vector<ClickMark> marks;
  for (const TimelineClick& c : clicks)
    if (c.t <= t && t - c.t < window) marks.push_back({c.p, t - c.t, c.right});
  return marks;
}

KeystrokeBadge keystrokeBadgeAt(const std::vector<TimelineKeystroke>& keystrokes, double t) {
  // The latest keystroke at or before the time decides alone. Once it has expired the badge is
  // empty, and older keystrokes aren't looked at.
  for (auto it = keystrokes.rbegin(); it != keystrokes.rend(); ++it) {
    if (!(it->t <= t)) continue;
    const std::optional<double> opacity = marktiming::keystrokeOpacity(t - it->t);
    if (!opacity) return {};
    return {it->text, *opacity};
  }
  return {};
}

std::vector<StrokeMark> strokeMarksAt(const std::vector<TimelineStroke>& strokes,
                                      const std::vector<double>& clears, double t) {
  const Clears c = clearsUpTo(clears, t);
  std::vector<StrokeMark> marks;
  for (const TimelineStroke& s : strokes) {
    const double age = t - s.t;
    // Strictly later, so a stroke stamped at the same time as the clear is wiped by it.
    const bool afterClear = c.last ? s.t > *c.last : s.t > -1;
    // A fade of 0 or less means the stroke stays until a clear.
    const bool steady = s.fade <= 0 || age < s.fade;
    if (s.t <= t && afterClear && (steady || marktiming::strokeStillFading(age - s.fade)))
      marks.push_back(mark(s, steady ? 1 : marktiming::strokeFadeOpacity(age - s.fade), s.laser));
  }
  if (!c.last || !marks.empty()) return marks;
  const double sinceClear = t - *c.last;
  if (!(sinceClear < marktiming::clearFadeOutSeconds)) return marks;
  // Picks strokes the last clear wiped itself: with clears at 5 and 9, those after 5 and up to 9.
  // Strokes with a fade of their own are left out.
  for (const TimelineStroke& s : strokes)
    if (s.t <= *c.last && s.t > c.previous && s.fade <= 0)
      marks.push_back(mark(s, marktiming::clearFadeOpacity(sinceClear), false));
  return marks;
}

ZoomState zoomAt(const std::vector<ZoomBlock>& zooms, const PointerTrack& camera, double t) {
  const auto block = std::find_if(zooms.begin(), zooms.end(), [t](const ZoomBlock& z) { return z.start <= t && t <= z.end; });
  if (block == zooms.end()) return {};
  // At most half the block, so easing in ends before easing out begins. A smooth block of 0.8 s
  // ramps for 0.4 s, and 0.1 s after its start b is 0.25.
  const double ramp = std::min((block->end - block->start) * 0.5, rampSeconds(block->motion));
  // A block of no length has no ramp to divide by and shows at its full level.
  const double b = ramp > 0 ? std::min({1.0, (t - block->start) / ramp, (block->end - t) / ramp}) : 1.0;
  ZoomState z;
  z.level = 1 + (block->level - 1) * motiontiming::easeOut(b);
  z.center = Point{block->centerX, block->centerY};
  if (block->follow)
    if (const auto p = pointerAt(camera, t)) z.center = *p;
  return z;
}

Rect visibleRectFor(const ZoomState& zoom) {
  const double side = 1 / std::max(zoom.level, 1.0);
  // Keeps the view inside the content: at level 2 the side is 0.5, and a centre of 0.9 would start
  // at 0.65 but is held at 0.5.
  auto origin = [side](double c) { return std::min(1 - side, std::max(c - side / 2, 0.0)); };
  return {origin(zoom.center.x), origin(zoom.center.y), side, side};
}

}  // namespace qv
