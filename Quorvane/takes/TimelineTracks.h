#pragma once
// A take's event log turned into time-ordered tracks for the timeline
// evaluator: pointer samples, clicks, keystroke badges, spotlight spans, strokes
// and drawing clears. Scene, layout and zoom events aren't read (the edit
// document's blocks replace them), nor pause and resume (paused spans are
// already cut out of the take's timeline). Pure functions; any thread.

#include "platform/Geometry.h"
#include "takes/PointerTrack.h"
#include "takes/TakeEvent.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

struct TimelineClick {
  double t = 0;
  Point p;
  bool right = false;
  friend bool operator==(const TimelineClick&, const TimelineClick&) = default;
};

struct TimelineKeystroke {
  double t = 0;
  QString text;
  friend bool operator==(const TimelineKeystroke&, const TimelineKeystroke&) = default;
};

// The spotlight is on from `lower` to `upper`, both included.
struct TimelineSpan {
  double lower = 0;
  double upper = 0;
  friend bool operator==(const TimelineSpan&, const TimelineSpan&) = default;
};

struct TimelineStroke {
  double t = 0;  // when the stroke was finished
  std::vector<Point> points;
  double fade = 0;  // seconds it then stays fully visible; 0 or less: until a clear
  bool laser = false;
  std::optional<uint32_t> color;  // 0xRRGGBB, handed on unchanged
  friend bool operator==(const TimelineStroke&, const TimelineStroke&) = default;
};

struct TimelineTracks {
  std::vector<PointerSample> pointer;
  std::vector<TimelineClick> clicks;
  std::vector<TimelineKeystroke> keystrokes;
  std::vector<TimelineSpan> spotlight;
  std::vector<TimelineStroke> strokes;
  std::vector<double> strokeClears;  // ascending
  friend bool operator==(const TimelineTracks&, const TimelineTracks&) = default;
};

// The events by time, ascending; equal times keep their given order. An event
// whose time isn't a finite number has no place on the timeline and is left
// out.
std::vector<TakeEvent> eventsInTimeOrder(std::vector<TakeEvent> events);

// Spans of spotlight events in time order: an "on" opens a span unless one is
// open, an "off" closes the open one; a span still open at the end is closed at
// `duration`, or at its own start when it opened later.
std::vector<TimelineSpan> spotlightSpans(const std::vector<TakeEvent>& sorted, double duration);

// Every track from the events, in any order; events without the payload a
// track needs (a click without x or y, a keystroke without text, ...) are
// skipped, as are positions that aren't finite numbers.
TimelineTracks timelineTracks(const std::vector<TakeEvent>& events, double duration);

}  // namespace qv
