/*
 * Sorts a take's event log into separate tracks for the pointer, clicks, keystrokes, strokes,
 * clears and spotlight spans. timelineTracks orders the events by time through pointers and then
 * makes one pass over them, so the tracks come out in time order. Spotlight events are paired into
 * spans in a second pass by spansOf, which needs that order too. Events lacking what their track
 * needs are left out.
 */
#include "takes/TimelineTracks.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

using Kind = TakeEvent::Kind;

// A position needs both coordinates, and both finite; otherwise the event adds nothing to the
// pointer or click track.
std::optional<Point> position(const TakeEvent& e) {
  if (!e.x || !e.y || !std::isfinite(*e.x) || !std::isfinite(*e.y)) return std::nullopt;
  return Point{*e.x, *e.y};
}

// Nothing means a clear, which is how the log marks one: a stroke event without points. A list
// that is present but empty is still a stroke, and entries that aren't pairs are dropped.
std::optional<TimelineStroke> stroke(const TakeEvent& e) {
  if (!e.points) return std::nullopt;
  TimelineStroke s;
  s.t = e.t;
  for (const std::vector<double>& pair : *e.points)
    if (pair.size() == 2) s.points.push_back(Point{pair[0], pair[1]});
  s.fade = e.fade.value_or(0);
  s.laser = e.laser.value_or(false);
  s.color = e.color;
  return s;
}

// The same order as eventsInTimeOrder, by reference: an hour's log is tens of
// megabytes, not worth copying to sort.
std::vector<const TakeEvent*> inTimeOrder(const std::vector<TakeEvent>& events) {
  std::vector<const TakeEvent*> sorted;
  sorted.reserve(events.size());
  // Besides being no usable time, a NaN would break the ordering that the sort requires.
  for (const TakeEvent& e : events)
    if (std::isfinite(e.t)) sorted.push_back(&e);
  // Stable, so events with equal times keep their log order; a spotlight switched on and off at
  // one instant must not be read the other way round.
  std::stable_sort(sorted.begin(), sorted.end(), [](const TakeEvent* a, const TakeEvent* b) { return a->t < b->t; });
  return sorted;
}

// The two overloads let spansOf read lists of events and lists of pointers alike.
const TakeEvent& eventOf(const TakeEvent& e) { return e; }
const TakeEvent& eventOf(const TakeEvent* e) { return *e; }

template <typename Sorted> std::vector<TimelineSpan> spansOf(const Sorted& sorted, double duration) {
  std::vector<TimelineSpan> spans;
  bool open = false;
  double openedAt = 0;
  for (const auto& listed : sorted) {
    const TakeEvent& e = eventOf(listed);
    if (e.kind != Kind::spotlight || !e.on) continue;
    // Repeated switches are ignored: on at 2, on at 3 and off at 5 give one span from 2 to 5. An
    // off with no open span does nothing.
    if (*e.on && !open) {
      open = true;
      openedAt = e.t;
    } else if (!*e.on && open) {
      spans.push_back({openedAt, std::max(openedAt, e.t)});
      open = false;
    }
  }
  // Written so that a duration that isn't a number closes at the start too.
  if (open) spans.push_back({openedAt, duration >= openedAt ? duration : openedAt});
  return spans;
}

}  // namespace

std::vector<TakeEvent> eventsInTimeOrder(std::vector<TakeEvent> events) {
  std::erase_if(events, [](const TakeEvent& e) { return !std::isfinite(e.t); });
  std::stable_sort(events.begin(), events.end(), [](const TakeEvent& a, const TakeEvent& b) { return a.t < b.t; });
  return events;
}

// Expects events already in time order, as eventsInTimeOrder returns them; it doesn't sort.
std::vector<TimelineSpan> spotlightSpans(const std::vector<TakeEvent>& sorted, double duration) {
  return spansOf(sorted, duration);
}

TimelineTracks timelineTracks(const std::vector<TakeEvent>& events, double duration) {
  const std::vector<const TakeEvent*> sorted = inTimeOrder(events);
  TimelineTracks tracks;
  for (const TakeEvent* event : sorted) {
    const TakeEvent& e = *event;
    switch (e.kind) {
      case Kind::cursor:
        if (const auto p = position(e)) tracks.pointer.push_back({e.t, *p});
        break;
      case Kind::click:
        if (const auto p = position(e)) tracks.clicks.push_back({e.t, *p, e.right.value_or(false)});
        break;
      case Kind::keystroke:
        if (e.text) tracks.keystrokes.push_back({e.t, *e.text});
        break;
      case Kind::stroke:
        if (auto s = stroke(e))
          tracks.strokes.push_back(std::move(*s));
        else
          tracks.strokeClears.push_back(e.t);
        break;
      default:
        break;
    }
  }
  // Needs the duration to close a spotlight still on at the end of the log.
  tracks.spotlight = spansOf(sorted, duration);
  return tracks;
}

}  // namespace qv
