/*
 * Checks the functions that turn a take's lists into what is visible at one moment: zoom level and
 * centre, the visible part of the content, click marks, the keystroke badge and drawn strokes.
 * They get their lists and the time as arguments, so the tests call them directly with hand-made
 * values and need no evaluator. Tables of times sit around the points where something starts,
 * fades or ends, and levels, ages and opacities are compared within 1e-9 to allow for rounding.
 */
#include "takes/TimelineMarks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qv {
namespace {

ZoomBlock zoomBlock(double start, double end, double level, ZoomMotion motion = ZoomMotion::smooth,
                    Point center = {0.5, 0.5}, bool follow = false) {
  ZoomBlock z;
  z.start = start;
  z.end = end;
  z.level = level;
  z.motion = motion;
  z.centerX = center.x;
  z.centerY = center.y;
  z.follow = follow;
  return z;
}

TEST(TimelineMarks, ZoomEasesInAndOutOverItsRamp) {
  const std::vector<ZoomBlock> zooms = {zoomBlock(2, 6, 2, ZoomMotion::smooth, {0.3, 0.7})};
  struct Row {
    double t;
    double level;
  };
  // Ramp 0.6 s: 1 − (1 − 0.5)⁴ = 0.9375 of the way at half the ramp.
  for (const Row row : {Row{2, 1}, Row{2.3, 1.9375}, Row{2.6, 2}, Row{4, 2}, Row{5.4, 2}, Row{5.7, 1.9375},
                        Row{6, 1}}) {
    SCOPED_TRACE(row.t);
    // The ramp out mirrors the ramp in: 5.7 s is 0.3 s before the end and gives the same level as
    // 2.3 s. The end itself still belongs to the block, so at 6 s the level is 1 but the centre is
    // still the block's.
    const ZoomState z = zoomAt(zooms, {}, row.t);
    EXPECT_NEAR(z.level, row.level, 1e-9);
    EXPECT_EQ(z.center, (Point{0.3, 0.7}));
  }
  // Outside every block: no zoom, centred.
  EXPECT_EQ(zoomAt(zooms, {}, 6.01), (ZoomState{1, {0.5, 0.5}}));
  EXPECT_EQ(zoomAt({}, {}, 3), (ZoomState{1, {0.5, 0.5}}));
}

TEST(TimelineMarks, ZoomRampsByMotionAndBlockLength) {
  struct Row {
    const char* name;
    ZoomBlock block;
    double t;
    double level;
  };
  // A smooth ramp of 0.6 s doesn't fit twice into a block of 0.5 s, so it is cut to 0.25 s. At 0.2
  // s it is 0.8 done, which gives 1 + (1 - 0.2^4) = 1.9984. No time lies inside a block from 3 to
  // 1, so that one leaves the level at 1.
  const std::vector<Row> rows = {
      {"a short smooth block ramps over half its length", zoomBlock(0, 0.5, 2), 0.25, 2},
      {"... and is below its level elsewhere", zoomBlock(0, 0.5, 2), 0.2, 1 + (1 - 0.2 * 0.2 * 0.2 * 0.2)},
      {"snappy: full after 0.25 s", zoomBlock(0, 4, 3, ZoomMotion::snappy), 0.25, 3},
      {"snappy: half way at 0.125 s", zoomBlock(0, 4, 3, ZoomMotion::snappy), 0.125, 1 + 2 * 0.9375},
      {"cut: full after a millisecond", zoomBlock(0, 4, 3, ZoomMotion::cut), 0.001, 3},
      {"an empty block has no ramp", zoomBlock(1, 1, 2.5), 1, 2.5},
      {"a block ending before it starts has none either", zoomBlock(3, 1, 2.5), 2, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(zoomAt({row.block}, {}, row.t).level, row.level, 1e-9);
  }
}

TEST(TimelineMarks, TheFirstOfOverlappingZoomsWinsAndFollowingAimsAtThePointer) {
  const std::vector<ZoomBlock> zooms = {zoomBlock(0, 4, 2, ZoomMotion::cut, {0.2, 0.2}),
                                        zoomBlock(2, 8, 3, ZoomMotion::cut, {0.8, 0.8}, true)};
  EXPECT_NEAR(zoomAt(zooms, {}, 3).level, 2, 1e-9);
  EXPECT_EQ(zoomAt(zooms, {}, 3).center, (Point{0.2, 0.2}));
  // The following block: the pointer where known, else its own centre.
  PointerTrack camera(pointerTrackLength(8));
  // Entry 720 is the one for 6 s and the rest stay empty, so at 7 s the lookup finds no pointer
  // and the block's own centre is used.
  camera[static_cast<std::size_t>(6 * 120)] = Point{0.4, 0.6};
  EXPECT_EQ(zoomAt(zooms, camera, 6).center, (Point{0.4, 0.6}));
  EXPECT_EQ(zoomAt(zooms, camera, 7).center, (Point{0.8, 0.8}));
  EXPECT_NEAR(zoomAt(zooms, camera, 6).level, 3, 1e-9);
}

TEST(TimelineMarks, TheVisibleRectangleStaysOnTheContent) {
  struct Row {
    ZoomState zoom;
    Rect rect;
  };
  // The side is 1 / level, and the rectangle is moved, not shrunk, to stay within 0 to 1. Level 4
  // centred on (0, 1) would start at -0.125 and 0.875; it is moved to 0 and 0.75.
  for (const Row& row : {Row{{2, {0.9, 0.1}}, {0.5, 0, 0.5, 0.5}}, Row{{2, {0.5, 0.5}}, {0.25, 0.25, 0.5, 0.5}},
                         Row{{1, {0.9, 0.1}}, {0, 0, 1, 1}}, Row{{0.5, {0.2, 0.2}}, {0, 0, 1, 1}} /* below 1: none */,
                         Row{{4, {0, 1}}, {0, 0.75, 0.25, 0.25}}}) {
    SCOPED_TRACE(row.zoom.level);
    EXPECT_EQ(visibleRectFor(row.zoom), row.rect);
  }
}

TEST(TimelineMarks, ClicksShowForTheirWindowAndAtLeast015Seconds) {
  const std::vector<TimelineClick> clicks = {{1, {0.1, 0.2}, false}, {1.1, {0.3, 0.4}, true}};
  struct Row {
    double clickSeconds;
    double t;
    std::vector<ClickMark> marks;
  };
  // With a window of 0.55 s the first click, at 1.6 s, is 0.6 s old and gone, while the second is
  // 0.5 s old and still shows.
  const std::vector<Row> rows = {
      {0.55, 0.99, {}},
      {0.55, 1, {{{0.1, 0.2}, 0, false}}},
      {0.55, 1.2, {{{0.1, 0.2}, 0.2, false}, {{0.3, 0.4}, 0.1, true}}},
      {0.55, 1.6, {{{0.3, 0.4}, 0.5, true}}},
      {0.55, 1.66, {}},  // (1.65 s itself lands either side by rounding)
      {0.05, 1.14, {{{0.1, 0.2}, 0.14, false}, {{0.3, 0.4}, 0.04, true}}},  // 0.15 s, not 0.05
      {0.05, 1.2, {{{0.3, 0.4}, 0.1, true}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.t);
    const auto marks = clickMarksAt(clicks, row.clickSeconds, row.t);
    ASSERT_EQ(marks.size(), row.marks.size());
    for (size_t i = 0; i < marks.size(); ++i) {
      EXPECT_EQ(marks[i].point, row.marks[i].point);
      EXPECT_NEAR(marks[i].age, row.marks[i].age, 1e-9);
      EXPECT_EQ(marks[i].isRight, row.marks[i].isRight);
    }
  }
}

TEST(TimelineMarks, TheKeystrokeBadgeHoldsThenFades) {
  const std::vector<TimelineKeystroke> keys = {{2, QStringLiteral("A")}, {10, QStringLiteral("B")}};
  struct Row {
    double t;
    std::optional<QString> text;
    double opacity;
  };
  // The badge holds for 1.1 s, then fades over 0.3 s: at 3.25 s half of the fade is left. Without
  // a badge the text is absent and the opacity reads 1, not 0.
  for (const Row& row : {Row{1, std::nullopt, 1}, Row{2, QStringLiteral("A"), 1}, Row{3.1, QStringLiteral("A"), 1},
                         Row{3.25, QStringLiteral("A"), 0.5}, Row{3.4, std::nullopt, 1}, Row{9, std::nullopt, 1},
                         Row{10.5, QStringLiteral("B"), 1}}) {
    SCOPED_TRACE(row.t);
    const KeystrokeBadge badge = keystrokeBadgeAt(keys, row.t);
    EXPECT_EQ(badge.text, row.text);
    EXPECT_NEAR(badge.opacity, row.opacity, 1e-9);
  }
}

struct StrokeRow {
  double t;
  std::vector<double> opacities;  // of the marks, in order
};

void expectStrokes(const std::vector<TimelineStroke>& strokes, const std::vector<double>& clears,
                   const std::vector<StrokeRow>& rows) {
  for (const StrokeRow& row : rows) {
    SCOPED_TRACE(row.t);
    const auto marks = strokeMarksAt(strokes, clears, row.t);
    ASSERT_EQ(marks.size(), row.opacities.size());
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_NEAR(marks[i].opacity, row.opacities[i], 1e-9) << i;
  }
}

TEST(TimelineMarks, AStrokeWithAFadeStaysThenFadesOverHalfASecond) {
  // Finished at 5 s, it stays for 0.3 s and then fades for 0.5 s: at 5.55 s 0.25 s of the fade has
  // passed, which leaves 0.5.
  const std::vector<TimelineStroke> strokes = {{5, {{0.1, 0.1}, {0.2, 0.2}}, 0.3, true, 0x00FF00u}};
  // (At 5.8 s itself the opacity reaches 0 only up to rounding.)
  expectStrokes(strokes, {}, {{4.9, {}}, {5, {1}}, {5.29, {1}}, {5.55, {0.5}}, {5.79, {0.02}}, {5.81, {}}, {9, {}}});
  const auto marks = strokeMarksAt(strokes, {}, 5.1);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].points, (std::vector<Point>{{0.1, 0.1}, {0.2, 0.2}}));
  EXPECT_EQ(marks[0].colorHex, 0x00FF00u);
  EXPECT_TRUE(marks[0].laser);
}

TEST(TimelineMarks, AClearFadesOutTheStrokesThatStayed) {
  // A stroke with fade 0 waits for the clear at 8 s and then fades over 0.4 s, so at 8.39 s 0.01 /
  // 0.4 = 0.025 is left.
  const std::vector<TimelineStroke> strokes = {
      {2, {{0.1, 0.1}}, 0, true, 0xFF0000u},   // stays until cleared
      {3, {{0.2, 0.2}}, 0, false, std::nullopt},
      {7.9, {{0.3, 0.3}}, 0.5, false, std::nullopt},  // its own fade: gone at the clear
  };
  expectStrokes(strokes, {8},
                {{7.95, {1, 1, 1}}, {8, {1, 1}}, {8.2, {0.5, 0.5}}, {8.39, {0.025, 0.025}}, {8.4, {}}, {12, {}}});
  // The fading strokes are drawn as pen lines, with their colour.
  const auto fading = strokeMarksAt(strokes, {8}, 8.1);
  ASSERT_EQ(fading.size(), 2u);
  EXPECT_FALSE(fading[0].laser);
  EXPECT_EQ(fading[0].colorHex, 0xFF0000u);

  // A stroke finished after the clear replaces the fade-out at once.
  std::vector<TimelineStroke> withNew = strokes;
  // At 8.05 s the old strokes are at 1 - 0.05 / 0.4 = 0.875; from 8.1 s on this one is the only
  // mark.
  withNew.push_back({8.1, {{0.4, 0.4}}, 0, false, std::nullopt});
  expectStrokes(withNew, {8}, {{8.05, {0.875, 0.875}}, {8.1, {1}}, {8.2, {1}}});
}

TEST(TimelineMarks, OnlyTheStrokesSinceThePreviousClearFadeAtAClear) {
  const std::vector<TimelineStroke> strokes = {{1, {}, 0, false, std::nullopt},  // wiped by the clear at 2
                                               {3, {}, 0, false, std::nullopt}};
  expectStrokes(strokes, {2, 4}, {{1.5, {1}}, {2.2, {0.5}}, {3, {1}}, {4.1, {0.75}}, {4.5, {}}});
  // Two clears at one time: the earlier clear before them still bounds the fade.
  expectStrokes(strokes, {2, 4, 4}, {{4.1, {0.75}}});
}

TEST(TimelineMarks, StrokesBeforeTheTakeAreWithinItsReach) {
  // Without a clear, a stroke counts when finished later than -1 s.
  const std::vector<TimelineStroke> strokes = {{-2, {}, 0, false, std::nullopt}, {-0.5, {}, 0, false, std::nullopt}};
  // The stroke at -0.5 s is the one that shows; with a fade of 0 and no clear it stays at full
  // opacity.
  expectStrokes(strokes, {}, {{0, {1}}});
}

}  // namespace
}  // namespace qv
