/*
 * Converts between take seconds and edited seconds, and changes the cuts behind that conversion.
 * Questions about time start from normalizedCuts: keptRanges takes what lies between the tidied
 * cuts, and the mappings walk those ranges adding up their lengths. Trimming builds on both:
 * trimLimits turns half a second of edited length back into take times, and trim measures the cut
 * now at the edge, then names one span to clear and one to add. Only replaceCuts writes to the
 * document, and it works on the stored cuts, not the tidied ones.
 */
#include "editor/EditTimeline.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double sliver = 0.01;        // cuts, gaps and trims this small change nothing
constexpr double endSlack = 0.0001;    // boundary give of the end-anchored mapping
constexpr double remnant = 0.001;      // what a cleared range leaves must be longer
constexpr double wholeBelow = 0.05;    // a block this nearly cut away is shown whole
constexpr double keptAtLeast = 0.5;    // edited length a trimmed block keeps
// Slightly above keptAtLeast, so rounding can't offer more trimming to a block that is already
// down to half a second.
constexpr double trimBeyondAbove = 0.501;

// The take time where block `index` begins and ends.
TimeRange extent(const EditDocument& doc, int index) {
  // The index is used unchecked, so callers test validIndex first. A block has no end of its own:
  // it lasts until the next scene starts, which relies on the scenes being in start order.
  const auto i = static_cast<size_t>(index);
  const double start = doc.scenes[i].start;
  const double end = i + 1 < doc.scenes.size() ? doc.scenes[i + 1].start : doc.duration;
  return {start, end};
}

bool validIndex(const EditDocument& doc, int index) {
  return index >= 0 && static_cast<size_t>(index) < doc.scenes.size();
}

void sortByStart(std::vector<CutRange>& cuts) {
  // Stable, so of two cuts with the same start the one stored first stays first and lends its id
  // when they are merged.
  std::stable_sort(cuts.begin(), cuts.end(), [](const CutRange& a, const CutRange& b) { return a.start < b.start; });
}

}  // namespace

std::vector<CutRange> normalizedCuts(const EditDocument& doc) {
  std::vector<CutRange> cuts;
  for (const CutRange& c : doc.cuts) {
    CutRange n = c;
    n.start = std::max(std::min(c.start, c.end), 0.0);
    n.end = std::min(std::max(c.start, c.end), doc.duration);
    if (n.end - n.start > sliver) cuts.push_back(n);  // NaN ends fail here too
  }
  sortByStart(cuts);
  std::vector<CutRange> merged;
  for (const CutRange& c : cuts) {
    if (!merged.empty() && c.start <= merged.back().end)
      merged.back().end = std::max(merged.back().end, c.end);
    else
      merged.push_back(c);
  }
  return merged;
}

std::vector<TimeRange> keptRanges(const EditDocument& doc) {
  std::vector<TimeRange> kept;
  double cursor = 0;
  for (const CutRange& c : normalizedCuts(doc)) {
    // Dropping tiny gaps here keeps both directions of the time mapping in step, since they add up
    // the same ranges.
    if (c.start > cursor + sliver) kept.push_back({cursor, c.start});
    cursor = std::max(cursor, c.end);
  }
  if (doc.duration > cursor + sliver) kept.push_back({cursor, doc.duration});
  return kept;
}

double editedTime(const EditDocument& doc, double t) {
  double sum = 0;
  for (const TimeRange& r : keptRanges(doc)) {
    // A time before this range but after the previous one lies in a cut, so it gets the sum so
    // far. With a 10 s take cut at 2–4, 3 gives 2 and 5 gives 2 + (5 − 4) = 3.
    if (t < r.lo) break;
    if (t <= r.hi) return sum + (t - r.lo);
    sum += r.hi - r.lo;
  }
  return sum;
}

double takeTime(const EditDocument& doc, double x) {
  const std::vector<TimeRange> kept = keptRanges(doc);
  double accumulated = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    const double end = accumulated + (kept[i].hi - kept[i].lo);
    // The strict comparison sends a boundary onwards: with the cut 2–4, edited 2 isn't below the
    // first range's end and becomes 4. Only the last range accepts its own end, as no later one
    // could take it.
    if (x < end || (i + 1 == kept.size() && x <= end)) return kept[i].lo + (x - accumulated);
    accumulated = end;
  }
  return kept.empty() ? 0 : kept.back().hi;
}

double takeTimeEndingAt(const EditDocument& doc, double x) {
  const std::vector<TimeRange> kept = keptRanges(doc);
  double accumulated = 0;
  for (const TimeRange& r : kept) {
    const double end = accumulated + (r.hi - r.lo);
    // The slack absorbs rounding in the running sum, which could otherwise push a boundary over
    // the cut. With the cut 2–4, edited 2 stays at 2 where takeTime answers 4. The max holds a
    // negative time at the first range's start.
    if (x <= end + endSlack) return r.lo + std::max(x - accumulated, 0.0);
    accumulated = end;
  }
  return kept.empty() ? 0 : kept.back().hi;
}

bool isCut(const EditDocument& doc, double t) {
  const auto cuts = normalizedCuts(doc);
  // The end of a cut counts as kept, matching takeTime, which resumes exactly there.
  return std::any_of(cuts.begin(), cuts.end(), [t](const CutRange& c) { return c.start <= t && t < c.end; });
}

double headCutLength(const EditDocument& doc, int index) {
  if (!validIndex(doc, index)) return 0;
  const TimeRange block = extent(doc, index);
  // Probing slightly inside the block finds a cut that starts up to 0.01 s late, while the length
  // is still measured from the block's own start. For a block 4–10 and a cut 4.005–6 the answer is
  // 2.
  const double p = block.lo + sliver;
  for (const CutRange& c : normalizedCuts(doc))
    if (c.start <= p && p < c.end) return std::max(std::min(block.hi, c.end) - block.lo, 0.0);
  return 0;
}

double tailCutLength(const EditDocument& doc, int index) {
  if (!validIndex(doc, index)) return 0;
  const TimeRange block = extent(doc, index);
  // Mirror of the head probe, with the comparisons turned round so that a cut ending exactly at
  // the probe counts.
  const double p = block.hi - sliver;
  for (const CutRange& c : normalizedCuts(doc))
    if (c.start < p && p <= c.end) return std::max(block.hi - std::max(block.lo, c.start), 0.0);
  return 0;
}

TimeRange visibleRange(const EditDocument& doc, int index) {
  if (!validIndex(doc, index)) return {};
  const TimeRange block = extent(doc, index);
  const double lo = block.lo + headCutLength(doc, index);
  const double hi = block.hi - tailCutLength(doc, index);
  // When one cut covers the block, head and tail are both its full length and hi falls below lo,
  // so this test also catches that case.
  if (hi - lo > wholeBelow) return {lo, hi};
  return {block.lo, std::max(block.lo, block.hi)};
}

TrimLimits trimLimits(const EditDocument& doc, int index) {
  if (!validIndex(doc, index)) return {};
  const TimeRange block = extent(doc, index);
  const TimeRange visible = visibleRange(doc, index);
  const double editedStart = editedTime(doc, block.lo);
  const double editedEnd = editedTime(doc, block.hi);
  double startMax = visible.lo;
  double endMin = visible.hi;
  // At or below the threshold the limits stay at the visible edges, so an edge can only move
  // outwards and give back what was cut.
  if (editedEnd - editedStart > trimBeyondAbove) {
    // The start uses takeTime and the end takeTimeEndingAt, so that a boundary falls on the kept
    // side of each edge. In a block 0–10 with a cut at 0.5–4, the end may come back to 0.5;
    // takeTime would have said 4.
    const double latestStart = takeTime(doc, editedEnd - keptAtLeast);
    startMax = std::max(visible.lo, std::min(latestStart, block.hi));
    const double earliestEnd = takeTimeEndingAt(doc, editedStart + keptAtLeast);
    endMin = std::min(std::max(block.lo, earliestEnd), visible.hi);
  }
  return {{block.lo, std::max(block.lo, startMax)}, {std::min(block.hi, endMin), block.hi}};
}

bool trim(EditDocument& doc, int index, TrimEdge edge, double t) {
  if (!validIndex(doc, index)) return false;
  const TrimLimits limits = trimLimits(doc, index);
  const TimeRange block = extent(doc, index);
  const std::vector<CutRange> before = doc.cuts;
  if (edge == TrimEdge::right) {
    const double newEnd = std::min(limits.end.hi, std::max(t, limits.end.lo));
    const double wanted = block.hi - newEnd;
    const double current = tailCutLength(doc, index);
    // Compares cut lengths rather than positions, so a tiny drag leaves the stored cuts untouched.
    if (std::abs(wanted - current) <= sliver) return false;
    // Clears the longer of the old and new cuts, so that shrinking leaves nothing of the old one.
    // In a block 0–10 with its tail cut from 8, dragging to 9 clears 8–10 and adds 9–10; dragging
    // to 10 adds nothing and restores the tail.
    replaceCuts(doc, {block.hi - std::max(wanted, current), block.hi},
                wanted > sliver ? std::optional<TimeRange>({block.hi - wanted, block.hi}) : std::nullopt);
  } else {
    const double newStart = std::min(limits.start.hi, std::max(t, limits.start.lo));
    const double wanted = newStart - block.lo;
    const double current = headCutLength(doc, index);
    if (std::abs(wanted - current) <= sliver) return false;
    replaceCuts(doc, {block.lo, block.lo + std::max(wanted, current)},
                wanted > sliver ? std::optional<TimeRange>({block.lo, block.lo + wanted}) : std::nullopt);
  }
  return doc.cuts != before;
}

namespace {

// The stored cuts with `cleared` taken out of them; the cuts it reached are
// noted in `touched`.
std::vector<CutRange> clearOut(const std::vector<CutRange>& cuts, TimeRange cleared, std::vector<CutRange>& touched) {
  std::vector<CutRange> out;
  for (const CutRange& c : cuts) {
    const double a = std::min(c.start, c.end);
    const double b = std::max(c.start, c.end);
    // A cut that merely touches the cleared span is not reached and passes through as stored.
    if (cleared.lo >= b || cleared.hi <= a) {
      out.push_back(c);
      continue;
    }
    touched.push_back(c);
    const bool before = cleared.lo - remnant > a;
    const bool after = cleared.hi + remnant < b;
    if (before) out.push_back({c.id, a, cleared.lo, c.reason});
    // When a cut is split, the left piece keeps the id and the right one needs a new one, because
    // replaceCuts tells cuts apart by id. Clearing 4–5 from a cut 2–8 leaves 2–4 and 5–8.
    if (after) out.push_back({before ? QUuid::createUuid() : c.id, cleared.hi, b, c.reason});
  }
  return out;
}

}  // namespace

void replaceCuts(EditDocument& doc, TimeRange cleared, std::optional<TimeRange> added) {
  std::vector<CutRange> touched;
  std::vector<CutRange> cuts = clearOut(doc.cuts, cleared, touched);
  if (added) {
    CutRange grown{QUuid::createUuid(), added->lo, added->hi, CutReason::manual};
    std::vector<CutRange> rest;
    for (const CutRange& c : cuts) {
      // Cuts closer than 0.01 s are joined as well, since keptRanges would drop the gap between
      // them anyway.
      if (c.start <= grown.end + sliver && c.end >= grown.start - sliver) {
        grown.start = std::min(grown.start, c.start);
        grown.end = std::max(grown.end, c.end);
        touched.push_back(c);
      } else {
        rest.push_back(c);
      }
    }
    // The earliest cut that no longer exists hands on its identity.
    const CutRange* heir = nullptr;
    for (const CutRange& t : touched) {
      // A cut whose left piece survived in rest still owns its id, so it can't hand it on; doing
      // so would give two cuts the same one.
      const bool gone = std::none_of(rest.begin(), rest.end(), [&](const CutRange& r) { return r.id == t.id; });
      if (gone && (!heir || std::min(t.start, t.end) < std::min(heir->start, heir->end))) heir = &t;
    }
    if (heir) {
      grown.id = heir->id;
      // The reason goes along with the id, so the result is marked manual only when it replaces no
      // earlier cut.
      grown.reason = heir->reason;
    }
    rest.push_back(grown);
    cuts = std::move(rest);
  }
  sortByStart(cuts);
  doc.cuts = std::move(cuts);
}

}  // namespace qv
