#pragma once
// Arithmetic between a take's own timeline and the edited one, where the kept
// parts follow one another without the cut spans: tidied cuts, kept ranges,
// the two-way time mapping, the visible part of a scene block and how far its
// edges may be trimmed. Everything is worked out afresh from the stored cuts on
// each call (nothing is cached, so a changed document never answers stale).
// Pure functions over a document value; any thread.

#include "takes/EditDocument.h"

#include <optional>
#include <vector>

namespace qv {

// A closed range of seconds, lo ≤ hi.
struct TimeRange {
  double lo = 0;
  double hi = 0;
  friend bool operator==(const TimeRange&, const TimeRange&) = default;
};

enum class TrimEdge { left, right };

// Where a scene block's start and end edges may be placed.
struct TrimLimits {
  TimeRange start;
  TimeRange end;
  friend bool operator==(const TrimLimits&, const TrimLimits&) = default;
};

// The stored cuts turned forwards, clipped to the take, slivers of 0.01 s or
// less dropped, sorted by start (stably) and overlapping or touching ones
// merged into the first, which keeps its id and reason.
std::vector<CutRange> normalizedCuts(const EditDocument& doc);
// The take's parts outside the cuts, each longer than 0.01 s, in order.
std::vector<TimeRange> keptRanges(const EditDocument& doc);
// Edited seconds of a take time; inside a cut: where the cut's span begins.
double editedTime(const EditDocument& doc, double takeTime);
// Take seconds of an edited time; a boundary between kept ranges goes to the
// start of the later range. Past the end: the last range's end (0 without one).
double takeTime(const EditDocument& doc, double editedTime);
// The same, but a boundary goes to the end of the earlier range.
double takeTimeEndingAt(const EditDocument& doc, double editedTime);
bool isCut(const EditDocument& doc, double takeTime);

// Seconds at the start / end of scene block `index` that lie under a cut; 0
// for an index outside the list.
double headCutLength(const EditDocument& doc, int index);
double tailCutLength(const EditDocument& doc, int index);
// The uncut part of block `index`, or the whole block when that part would be
// 0.05 s or shorter. Callers pass a block they show; another index gives an
// empty range at 0 rather than reading past the list.
TimeRange visibleRange(const EditDocument& doc, int index);
// Where the edges of block `index` may go; empty ranges at 0 for another index.
TrimLimits trimLimits(const EditDocument& doc, int index);

// Trims one edge of block `index` to take time `t` (kept within the limits) by
// placing one cut over the trimmed-off part. True when the cuts changed.
bool trim(EditDocument& doc, int index, TrimEdge edge, double t);
// Clears `cleared` out of the stored cuts and, when given, adds a manual cut
// over `added` merged with the cuts it meets. A cut cleared or merged away
// hands its id and reason on, so dragging an edge back and forth edits one cut.
void replaceCuts(EditDocument& doc, TimeRange cleared, std::optional<TimeRange> added);

}  // namespace qv
