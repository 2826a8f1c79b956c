/*
 * Tests the arithmetic that turns a document's cuts into kept ranges, maps times between the take
 * and the edited timeline, and trims scene blocks by editing cuts. Small builders make the
 * documents in memory, so the expected numbers can be worked out by hand. Table tests feed literal
 * rows to the functions, while the last test feeds random documents and checks properties instead
 * of values. Cuts may be stored backwards, overlapping or out of order: the reading functions tidy
 * them on the way, and trim and replaceCuts change the document they are given.
 */
#include "editor/EditTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace qv {
namespace {

// Gives the cut a fresh id, so a test about identity has to read the id back from the document.
// The times go in unchecked, which lets a row hold a backwards cut.
CutRange cut(double start, double end, CutReason reason = CutReason::manual) {
  return CutRange{QUuid::createUuid(), start, end, reason};
}

// A block gets only a start: its end is the next block's start or, for the last one, the duration.
// With starts {0, 10} and a duration of 20 the blocks are 0 to 10 and 10 to 20.
EditDocument take(double duration, std::vector<CutRange> cuts = {}, std::vector<double> sceneStarts = {0}) {
  EditDocument d;
  d.duration = duration;
  d.cuts = std::move(cuts);
  d.scenes.clear();
  for (double s : sceneStarts) {
    SceneBlock b;
    b.start = s;
    d.scenes.push_back(b);
  }
  return d;
}

// Drops id and reason but keeps the stored order, so comparisons also pin down where a cut sits in
// the list.
std::vector<TimeRange> rangesOf(const std::vector<CutRange>& cuts) {
  std::vector<TimeRange> out;
  for (const CutRange& c : cuts) out.push_back({c.start, c.end});
  return out;
}

struct KeptRow {
  const char* name;
  EditDocument doc;
  std::vector<TimeRange> normalized;
  std::vector<TimeRange> kept;
};

TEST(EditTimeline, CutsAreTidiedBeforeTheKeptRangesAreFound) {
  // Normalized cuts and kept ranges are not exact complements. Cuts 2 to 4 and 4.005 to 6 stay two
  // cuts, yet the 0.005 s between them is too short to be kept, so the kept ranges jump from 2 to
  // 6.
  const std::vector<KeptRow> rows = {
      {"no cuts", take(10), {}, {{0, 10}}},
      {"a take of 0.01 s has nothing kept", take(0.01), {}, {}},
      {"a backwards cut turns forwards", take(10, {cut(5, 3)}), {{3, 5}}, {{0, 3}, {5, 10}}},
      {"a cut before 0 is clipped and leaves nothing before it", take(10, {cut(-2, 1)}), {{0, 1}}, {{1, 10}}},
      {"a cut past the end is clipped", take(10, {cut(8, 12)}), {{8, 10}}, {{0, 8}}},
      {"touching cuts merge", take(10, {cut(4, 6), cut(2, 4)}), {{2, 6}}, {{0, 2}, {6, 10}}},
      {"a 0.005 s gap stays but keeps nothing", take(10, {cut(2, 4), cut(4.005, 6)}), {{2, 4}, {4.005, 6}},
       {{0, 2}, {6, 10}}},
      {"a cut of 0.01 s is ignored", take(10, {cut(0, 0.01)}), {}, {{0, 10}}},
      {"a gap of 0.005 s at the end keeps nothing", take(10, {cut(1, 9.995)}), {{1, 9.995}}, {{0, 1}}},
      {"a cut inside another disappears", take(10, {cut(2, 8), cut(3, 4)}), {{2, 8}}, {{0, 2}, {8, 10}}},
  };
  for (const KeptRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(rangesOf(normalizedCuts(row.doc)), row.normalized);
    EXPECT_EQ(keptRanges(row.doc), row.kept);
  }
}

TEST(EditTimeline, MergedCutsKeepTheFirstIdAndReason) {
  // The silence cut is second in the list but starts first. The merged cut must follow the order
  // in time, hence cuts[1] below.
  const EditDocument d = take(10, {cut(4, 6, CutReason::filler), cut(2, 4, CutReason::silence)});
  const auto cuts = normalizedCuts(d);
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].id, d.cuts[1].id);
  EXPECT_EQ(cuts[0].reason, CutReason::silence);
}

// One number is read both as a take time and as an edited time, so the columns answer separate
// questions about it.
struct MapRow {
  const char* name;
  double in;
  double edited;      // editedTime(in) when `in` is a take time
  double later;       // takeTime(in) when `in` is an edited time
  double earlier;     // takeTimeEndingAt(in)
  bool cutAt;         // isCut(in)
};

TEST(EditTimeline, TimesMapBothWaysAroundOneCut) {
  // The cut leaves 0 to 2 and 4 to 10, 8 s in all. Edited time 2 is the junction: takeTime gives
  // 4, the start of the later part, and takeTimeEndingAt gives 2, the end of the earlier one.
  // Edited time 3 lies 1 s into the later part, so it maps to 5. A cut includes its start and
  // excludes its end.
  const EditDocument d = take(10, {cut(2, 4)});
  const std::vector<MapRow> rows = {
      {"before the cut", 1, 1, 1, 1, false},
      {"the cut's start", 2, 2, 4, 2, true},
      {"inside the cut", 3, 2, 5, 5, true},
      {"the cut's end", 4, 2, 6, 6, false},
      {"after the cut", 5, 3, 7, 7, false},
      {"the end", 10, 8, 10, 10, false},
      {"past the end", 20, 8, 10, 10, false},
      {"below 0 is not clamped", -1, 0, -1, 0, false},
  };
  for (const MapRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_DOUBLE_EQ(editedTime(d, row.in), row.edited);
    EXPECT_DOUBLE_EQ(takeTime(d, row.in), row.later);
    EXPECT_DOUBLE_EQ(takeTimeEndingAt(d, row.in), row.earlier);
    EXPECT_EQ(isCut(d, row.in), row.cutAt);
  }
  // The end-anchored mapping gives a tenth of a millisecond.
  EXPECT_DOUBLE_EQ(takeTimeEndingAt(d, 2.00005), 2.00005);
  EXPECT_DOUBLE_EQ(takeTime(d, 2.00005), 4.00005);

  const EditDocument noCuts = take(10);
  for (double t : {0.0, 3.3, 10.0}) {
    EXPECT_DOUBLE_EQ(editedTime(noCuts, t), t);
    EXPECT_DOUBLE_EQ(takeTime(noCuts, t), t);
  }
  // Nothing is kept of so short a take, so there is no range to map into and the answer is 0 for
  // whatever time is asked.
  const EditDocument tiny = take(0.01);
  for (double t : {0.0, 0.005, 5.0}) {
    EXPECT_EQ(editedTime(tiny, t), 0);
    EXPECT_EQ(takeTime(tiny, t), 0);
    EXPECT_EQ(takeTimeEndingAt(tiny, t), 0);
  }
}

TEST(EditTimeline, NothingIsCachedBetweenCalls) {
  EditDocument d = take(10);
  EXPECT_DOUBLE_EQ(editedTime(d, 5), 5);
  // The document is changed directly, with no call to announce it. Take time 5 now has 2 s cut
  // before it and becomes 3.
  d.cuts.push_back(cut(1, 3));
  EXPECT_DOUBLE_EQ(editedTime(d, 5), 3);
  d.duration = 4;
  EXPECT_EQ(keptRanges(d), (std::vector<TimeRange>{{0, 1}, {3, 4}}));
}

struct SceneRow {
  const char* name;
  EditDocument doc;
  int index;
  double head, tail;
  TimeRange visible;
};

TEST(EditTimeline, SceneBlocksShowTheirUncutPart) {
  // Head and tail are the lengths that cuts cover at a block's two edges. The cut from 8 to 12
  // covers 2 s of each block. Where 0.04 s or nothing is left, the visible range falls back to the
  // whole block while head and tail still report what is covered.
  const std::vector<SceneRow> rows = {
      {"a tail under a cut", take(20, {cut(8, 12)}, {0, 10}), 0, 0, 2, {0, 8}},
      {"the next block's head under the same cut", take(20, {cut(8, 12)}, {0, 10}), 1, 2, 0, {12, 20}},
      {"a block wholly under a cut is shown whole", take(20, {cut(0, 12)}, {0, 10}), 0, 10, 10, {0, 10}},
      {"nearly all cut: 0.04 s left shows it whole", take(20, {cut(0, 9.96)}, {0, 10}), 0, 9.96, 0, {0, 10}},
      {"0.06 s left shows that part", take(20, {cut(0, 9.94)}, {0, 10}), 0, 9.94, 0, {9.94, 10}},
      {"a cut 0.01 s inside the edge does not cover it", take(20, {cut(0.02, 3)}, {0, 10}), 0, 0, 0, {0, 10}},
      {"a cut in the middle covers neither edge", take(20, {cut(3, 4)}, {0, 10}), 0, 0, 0, {0, 10}},
  };
  for (const SceneRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(headCutLength(row.doc, row.index), row.head, 1e-9);
    EXPECT_NEAR(tailCutLength(row.doc, row.index), row.tail, 1e-9);
    const TimeRange v = visibleRange(row.doc, row.index);
    EXPECT_NEAR(v.lo, row.visible.lo, 1e-9);
    EXPECT_NEAR(v.hi, row.visible.hi, 1e-9);
  }
  const EditDocument d = take(20, {cut(8, 12)}, {0, 10});
  // One below the first index, one past the last and one far off: the queries give empty values,
  // and trim must refuse without touching the document.
  for (int outside : {-1, 2, 99}) {
    EXPECT_EQ(headCutLength(d, outside), 0);
    EXPECT_EQ(tailCutLength(d, outside), 0);
    EXPECT_EQ(visibleRange(d, outside), TimeRange{});
    EXPECT_EQ(trimLimits(d, outside), TrimLimits{});
    EditDocument copy = d;
    EXPECT_FALSE(trim(copy, outside, TrimEdge::right, 5));
    EXPECT_EQ(copy, d);
  }
}

TEST(EditTimeline, TrimLimitsKeepHalfASecond) {
  EXPECT_EQ(trimLimits(take(20, {}, {0, 10}), 0), (TrimLimits{{0, 9.5}, {0.5, 10}}));
  // A block of 0.4 s edited length can only move over what cuts already cover.
  const EditDocument shortBlock = take(20, {cut(0, 0.3)}, {0, 0.7});
  // The cut hides 0 to 0.3 of a block ending at 0.7, which leaves 0.4 s, less than the half second
  // to be kept. So the start may move within 0 to 0.3 and the end cannot move at all.
  const TrimLimits limits = trimLimits(shortBlock, 0);
  EXPECT_NEAR(limits.start.lo, 0, 1e-9);
  EXPECT_NEAR(limits.start.hi, 0.3, 1e-9);
  EXPECT_NEAR(limits.end.lo, 0.7, 1e-9);
  EXPECT_NEAR(limits.end.hi, 0.7, 1e-9);
  // Half a second of edited time, across a cut: the end may come back only to
  // the take time half a second after the start on the edited timeline.
  const EditDocument acrossCut = take(20, {cut(0.2, 5)}, {0, 10});
  // Edited time runs 0.2 s up to the cut and needs another 0.3 s after it, so the earliest end is
  // 5 + 0.3.
  EXPECT_NEAR(trimLimits(acrossCut, 0).end.lo, 5.3, 1e-9);
  EXPECT_NEAR(trimLimits(acrossCut, 0).start.hi, 9.5, 1e-9);
}

TEST(EditTimeline, TrimmingAnEdgeEditsOneCutThatKeepsItsIdentity) {
  EditDocument d = take(20, {}, {0, 10});
  // Moving the right edge to 8 adds a cut from there to the block's own end at 10.
  EXPECT_TRUE(trim(d, 0, TrimEdge::right, 8));
  ASSERT_EQ(d.cuts.size(), 1u);
  EXPECT_EQ(rangesOf(d.cuts), (std::vector<TimeRange>{{8, 10}}));
  EXPECT_EQ(d.cuts[0].reason, CutReason::manual);
  const QUuid id = d.cuts[0].id;

  EXPECT_FALSE(trim(d, 0, TrimEdge::right, 8.005)) << "within 0.01 s changes nothing";
  EXPECT_EQ(rangesOf(d.cuts), (std::vector<TimeRange>{{8, 10}}));

  // Works on a copy, because the steps after it still need the cut from 8 to 10. An edge at 9.995
  // is within 0.01 s of the block's end, so the cut goes altogether.
  EditDocument removed = d;
  EXPECT_TRUE(trim(removed, 0, TrimEdge::right, 9.995));
  EXPECT_TRUE(removed.cuts.empty());

  EXPECT_TRUE(trim(d, 0, TrimEdge::right, 9));
  ASSERT_EQ(d.cuts.size(), 1u);
  EXPECT_EQ(rangesOf(d.cuts), (std::vector<TimeRange>{{9, 10}}));
  EXPECT_EQ(d.cuts[0].id, id);

  // Outside the limits the edge stops at the nearest one.
  EditDocument far = take(20, {}, {0, 10});
  // The target is clamped to 0.5, the earliest end the limits allow, and the call still reports a
  // change.
  EXPECT_TRUE(trim(far, 0, TrimEdge::right, -3));
  EXPECT_EQ(rangesOf(far.cuts), (std::vector<TimeRange>{{0.5, 10}}));
  EditDocument left = take(20, {}, {0, 10});
  EXPECT_TRUE(trim(left, 0, TrimEdge::left, 50));
  EXPECT_EQ(rangesOf(left.cuts), (std::vector<TimeRange>{{0, 9.5}}));
  EXPECT_TRUE(trim(left, 0, TrimEdge::left, 2));
  EXPECT_EQ(rangesOf(left.cuts), (std::vector<TimeRange>{{0, 2}}));

  // A silence cut reaching over the edge is shortened, not replaced.
  EditDocument silence = take(20, {cut(8, 12, CutReason::silence)}, {0, 10});
  const QUuid silenceId = silence.cuts[0].id;
  // The cut also covers 10 to 12 in the next block. Only its start moves, so that part stays
  // covered.
  EXPECT_TRUE(trim(silence, 0, TrimEdge::right, 9));
  ASSERT_EQ(silence.cuts.size(), 1u);
  EXPECT_EQ(rangesOf(silence.cuts), (std::vector<TimeRange>{{9, 12}}));
  EXPECT_EQ(silence.cuts[0].id, silenceId);
  EXPECT_EQ(silence.cuts[0].reason, CutReason::silence);
}

TEST(EditTimeline, ReplacingCutsLeavesTheRemnantsOfAClearedOne) {
  EditDocument d = take(20, {cut(2, 6, CutReason::filler)});
  const QUuid id = d.cuts[0].id;
  // The second argument is the range to clear, the third an optional new cut. Clearing the middle
  // leaves two remnants: the earlier keeps the id, and the later needs a new one so that no two
  // cuts share an id.
  replaceCuts(d, {3, 4}, std::nullopt);
  ASSERT_EQ(d.cuts.size(), 2u);
  EXPECT_EQ(rangesOf(d.cuts), (std::vector<TimeRange>{{2, 3}, {4, 6}}));
  EXPECT_EQ(d.cuts[0].id, id);
  EXPECT_NE(d.cuts[1].id, id);
  EXPECT_EQ(d.cuts[1].reason, CutReason::filler);

  EditDocument head = take(20, {cut(2, 6, CutReason::filler)});
  const QUuid headId = head.cuts[0].id;
  // Clearing from the cut's start leaves one remnant, which keeps the id although it is the later
  // part.
  replaceCuts(head, {2, 4}, std::nullopt);
  ASSERT_EQ(head.cuts.size(), 1u);
  EXPECT_EQ(rangesOf(head.cuts), (std::vector<TimeRange>{{4, 6}}));
  EXPECT_EQ(head.cuts[0].id, headId);
  EXPECT_EQ(head.cuts[0].reason, CutReason::filler);

  // Remnants of a millisecond or less are dropped; a backwards cut is read forwards.
  EditDocument slim = take(20, {cut(6, 2)});
  replaceCuts(slim, {2.0005, 5.9995}, std::nullopt);
  EXPECT_TRUE(slim.cuts.empty());

  // A new cut swallows the cuts within 0.01 s of it and takes the earliest one's identity.
  EditDocument merge = take(20, {cut(1, 2), cut(5.005, 7, CutReason::silence), cut(3, 4, CutReason::filler)});
  const QUuid fillerId = merge.cuts[2].id;
  // The empty range clears nothing. The new cut is 0.005 s from both 3 to 4 and 5.005 to 7, so the
  // three become 3 to 7. The filler cut is last in the list but starts earliest of them.
  replaceCuts(merge, {0, 0}, TimeRange{4.005, 5});
  EXPECT_EQ(rangesOf(merge.cuts), (std::vector<TimeRange>{{1, 2}, {3, 7}}));
  EXPECT_EQ(merge.cuts[1].id, fillerId);
  EXPECT_EQ(merge.cuts[1].reason, CutReason::filler);
  // Far from every cut it is a fresh manual cut.
  replaceCuts(merge, {0, 0}, TimeRange{10, 11});
  ASSERT_EQ(merge.cuts.size(), 3u);
  EXPECT_EQ(merge.cuts[2].reason, CutReason::manual);
}

// Random documents: the mappings never run backwards and round-trip inside
// the kept ranges.
TEST(EditTimeline, RandomCutsKeepTheMappingsMonotonicAndInverse) {
  // The fixed seed makes a failing round repeatable. Adding or removing a draw changes the
  // documents that follow.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const double duration = 0.5 + unit(random) * 60;
    std::vector<CutRange> cuts;
    const int count = static_cast<int>(unit(random) * 8);
    for (int i = 0; i < count; ++i) {
      const double a = (unit(random) * 1.2 - 0.1) * duration;
      // About one cut in five is at most 0.02 s long, to land on both sides of the 0.01 s below
      // which cuts are ignored.
      const double length = unit(random) < 0.2 ? unit(random) * 0.02 : unit(random) * duration * 0.3;
      cuts.push_back(unit(random) < 0.3 ? cut(a + length, a) : cut(a, a + length));
    }
    const EditDocument d = take(duration, cuts);
    const auto kept = keptRanges(d);
    double editedLength = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
      ASSERT_LE(kept[i].lo, kept[i].hi);
      ASSERT_GE(kept[i].lo, 0);
      ASSERT_LE(kept[i].hi, duration);
      if (i > 0) {
        ASSERT_GE(kept[i].lo, kept[i - 1].hi);
      }
      editedLength += kept[i].hi - kept[i].lo;
    }
    // Starts below any expected result, so the first step of the sweep passes the comparison.
    double lastEdited = -1, lastTake = -1, lastEnding = -1;
    for (int step = 0; step <= 400; ++step) {
      const double t = duration * step / 400.0;
      const double e = editedTime(d, t);
      ASSERT_GE(e, lastEdited);
      ASSERT_LE(e, editedLength + 1e-9);
      lastEdited = e;
      const double x = editedLength * step / 400.0;
      const double back = takeTime(d, x);
      const double ending = takeTimeEndingAt(d, x);
      ASSERT_GE(back, lastTake);
      ASSERT_GE(ending, lastEnding);
      ASSERT_LE(ending, back + 1e-9);
      lastTake = back;
      lastEnding = ending;
      if (!kept.empty()) {
        EXPECT_NEAR(editedTime(d, back), x, 1e-9);
        // The end-anchored mapping may reach a tenth of a millisecond past a range.
        EXPECT_NEAR(editedTime(d, ending), x, 1e-4 + 1e-9);
      }
    }
    for (const TimeRange& r : kept) {
      // Stays 1% away from both ends of the range, where a junction could map to either side.
      const double inside = r.lo + (r.hi - r.lo) * (0.01 + 0.98 * unit(random));
      EXPECT_FALSE(isCut(d, inside));
      EXPECT_NEAR(takeTime(d, editedTime(d, inside)), inside, 1e-9);
    }
  }
}

}  // namespace
}  // namespace qv
