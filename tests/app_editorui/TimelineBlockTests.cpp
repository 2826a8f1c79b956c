// The timeline's small parts as arithmetic: a block's gestures (what a click or
// a drag of its body or an edge reports, and where it stops), the ruler's steps,
// ticks and labels, and the voice lane's bars.
#include "app/editorui/Ruler.h"
#include "app/editorui/TimelineBlock.h"
#include "app/editorui/Waveform.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace qv {
namespace {

using Grip = TimelineBlock::Grip;
using Release = TimelineBlock::Release;

// A block from 2 s to 4 s at 10 points a second, free between 0 and 10 s.
TimelineBlock plainBlock() {
  TimelineBlock b;
  b.start = 2;
  b.end = 4;
  // At 10 points a second the block is drawn from x = 20 to x = 40, and a drag of 15 points is
  // worth 1.5 s. The expected times in the gesture table follow from this scale.
  b.pps = 10;
  b.minStart = 0;
  b.maxEnd = 10;
  return b;
}

// The same with trim limits, as a scene block gets them.
TimelineBlock trimmedBlock(bool optionMovesBoundary) {
  TimelineBlock b = plainBlock();
  // The first pair bounds the head and the second the tail, both as absolute times: the head may
  // land between 1 and 3.5 s, the tail no later than 6 s. The head's upper limit lies inside the
  // block and the tail's lies past it, so the two can be told apart in the results.
  b.trim = TrimLimits{{1, 3.5}, {2.5, 6}};
  b.optionMovesBoundary = optionMovesBoundary;
  return b;
}

// One pointer move. dx counts from the point of the press, not from the step before, so {30},
// {-12}, {0} ends exactly where it began.
struct Step {
  double dx;
  bool alt = false;
};

// A move or a resize reports the new times and selects the block as well. A trim, built by the
// next helper, reports its edge and time with select false.
Release commitOf(double start, double end) { return {true, std::pair{start, end}, std::nullopt}; }
Release trimOf(TrimEdge edge, double t) { return {false, std::nullopt, std::pair{edge, t}}; }
const Release selectOnly{true, std::nullopt, std::nullopt};

// One row of the table: the steps are played on a copy of the block between a press on the grip
// and the release, and an empty list of steps is a plain click.
struct GestureCase {
  std::string what;
  TimelineBlock block;
  Grip grip;
  std::vector<Step> steps;
  Release expected;
};

TEST(TimelineBlockGesture, EachPressEndsAsTheTableSays) {
  TimelineBlock fixed = plainBlock();
  fixed.movable = false;
  // The block is 2 s long, so an end of 3.5 s at the latest allows a start of 1.5 s at the latest,
  // which is before minStart. The 40 points ask for a start at 6 s and the result is 1.5 to 3.5 s.
  TimelineBlock crossing = plainBlock();
  crossing.minStart = 3;  // later than the latest start maxEnd allows
  crossing.maxEnd = 3.5;
  // The block ends at 4 s, so the shortest length puts the head at 3.9 s at the latest, earlier
  // than this minStart. The head ends at 3.9 s: the minimum length is applied after the bound.
  TimelineBlock tight = plainBlock();
  tight.minStart = 3.95;
  // The mirror case: 0.1 s after the start is 2.1 s, past this maxEnd of 2.05 s, and the tail
  // still ends at 2.1 s.
  TimelineBlock tightEnd = plainBlock();
  tightEnd.maxEnd = 2.05;
  const std::vector<GestureCase> cases{
      {"a click selects once and commits nothing", plainBlock(), Grip::body, {}, selectOnly},
      {"a click on an edge selects too", trimmedBlock(true), Grip::leading, {}, selectOnly},
      {"a 2-point jiggle is still a click", plainBlock(), Grip::body, {{2}, {-2}, {1.9}}, selectOnly},
      {"3 points start a move", plainBlock(), Grip::body, {{3}}, commitOf(2.3, 4.3)},
      {"a move right", plainBlock(), Grip::body, {{15}}, commitOf(3.5, 5.5)},
      {"a move left stops at minStart", plainBlock(), Grip::body, {{-100}}, commitOf(0, 2)},
      {"a move right stops at maxEnd", plainBlock(), Grip::body, {{200}}, commitOf(8, 10)},
      {"crossing bounds: the upper one wins", crossing, Grip::body, {{40}}, commitOf(1.5, 3.5)},
      {"away and back still commits, unchanged", plainBlock(), Grip::body, {{30}, {-12}, {0}}, commitOf(2, 4)},
      {"a block that can't move only selects", fixed, Grip::body, {{30}}, selectOnly},
      {"a leading resize", plainBlock(), Grip::leading, {{-5}}, commitOf(1.5, 4)},
      {"a leading resize past the end stops 0.1 s before it", plainBlock(), Grip::leading, {{100}}, commitOf(3.9, 4)},
      {"a leading resize stops at minStart", plainBlock(), Grip::leading, {{-100}}, commitOf(0, 4)},
      {"a trailing resize past the start stops 0.1 s after it", plainBlock(), Grip::trailing, {{-100}},
       commitOf(2, 2.1)},
      {"a trailing resize stops at maxEnd", plainBlock(), Grip::trailing, {{100}}, commitOf(2, 10)},
      {"the 0.1 s stop beats minStart", tight, Grip::leading, {{-100}}, commitOf(3.9, 4)},
      {"the 0.1 s stop beats maxEnd", tightEnd, Grip::trailing, {{100}}, commitOf(2, 2.1)},
      {"a trim of the head stops at its lower limit", trimmedBlock(false), Grip::leading, {{-50}},
       trimOf(TrimEdge::left, 1)},
      {"a trim of the head may pass the block's end up to its limit", trimmedBlock(false), Grip::leading, {{100}},
       trimOf(TrimEdge::left, 3.5)},
      {"a trim of the tail stops at its upper limit", trimmedBlock(false), Grip::trailing, {{100}},
       trimOf(TrimEdge::right, 6)},
      {"a trim ignores minStart and maxEnd", [] {
         TimelineBlock b = trimmedBlock(false);
         // A drag of -50 points asks for 2 - 5 = -3 s. The trim limit stops it at 1 s, though
         // minStart would have stopped a resize at 1.8 s.
         b.minStart = 1.8;
         return b;
       }(), Grip::leading, {{-50}}, trimOf(TrimEdge::left, 1)},
      {"Alt at the first change: a plain resize", trimmedBlock(true), Grip::leading, {{-5, true}, {-8, false}},
       commitOf(1.2, 4)},
      {"Alt pressed later changes nothing", trimmedBlock(true), Grip::leading, {{-5, false}, {-8, true}},
       trimOf(TrimEdge::left, 1.2)},
      {"Alt held before the first change but released at it", trimmedBlock(true), Grip::leading,
       {{1, true}, {-5, false}}, trimOf(TrimEdge::left, 1.5)},
      {"Alt on the trailing edge: still a trim", trimmedBlock(true), Grip::trailing, {{10, true}},
       trimOf(TrimEdge::right, 5)},
      {"Alt without optionMovesBoundary: still a trim", trimmedBlock(false), Grip::leading, {{-5, true}},
       trimOf(TrimEdge::left, 1.5)},
      {"Alt on a block without trim: a resize either way", plainBlock(), Grip::leading, {{-5, true}},
       commitOf(1.5, 4)},
  };
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.what);
    TimelineBlock b = c.block;
    // The press lies one point inside the left edge even for the trailing grip. That does no harm,
    // because the grip is passed in and the drag counts the distance from this origin.
    const QPointF origin(b.left() + 1, 14);
    b.press(c.grip, origin);
    for (const Step& s : c.steps) b.drag(origin + QPointF(s.dx, 0), s.alt);
    const Release r = b.release();
    EXPECT_EQ(r.select, c.expected.select);
    // Both sides must agree on whether there is a commit before either is read. ASSERT leaves the
    // whole test, so a mismatch here also skips the cases after it.
    ASSERT_EQ(r.commit.has_value(), c.expected.commit.has_value());
    if (r.commit) {
      // Times come from points divided by the scale, so they are compared with a tolerance and not
      // bit for bit.
      EXPECT_NEAR(r.commit->first, c.expected.commit->first, 1e-9);
      EXPECT_NEAR(r.commit->second, c.expected.commit->second, 1e-9);
    }
    ASSERT_EQ(r.trim.has_value(), c.expected.trim.has_value());
    if (r.trim) {
      EXPECT_EQ(r.trim->first, c.expected.trim->first);
      EXPECT_NEAR(r.trim->second, c.expected.trim->second, 1e-9);
    }
    // At rest again: offsets 0, undecided, not pressed.
    EXPECT_EQ(b.dStart, 0);
    EXPECT_EQ(b.dEnd, 0);
    EXPECT_FALSE(b.trimming.has_value());
    EXPECT_FALSE(b.pressed());
  }
}

TEST(TimelineBlockGesture, WhileDraggingOnlyTheShownTimesChange) {
  TimelineBlock b = plainBlock();
  b.press(Grip::body, {25, 10});
  EXPECT_FALSE(b.drag({27, 10}, false)) << "under 3 points nothing moves";
  EXPECT_FALSE(b.dragging());
  // The distance to the press point counts in both directions, so a vertical pull passes the
  // threshold too. drag() reports whether the shown times changed, which is why it returns false
  // here although dragging() turns true.
  EXPECT_FALSE(b.drag({25, 13}, false)) << "3 points straight down start the drag, moving nothing yet";
  EXPECT_TRUE(b.dragging());
  EXPECT_TRUE(b.drag({45, 10}, false));
  // The 20 points are 2 s, but they stay in the offsets: start keeps its value while shownStart(),
  // shownEnd() and left() already follow the pointer. The new times reach the caller through
  // release().
  EXPECT_DOUBLE_EQ(b.start, 2);
  EXPECT_DOUBLE_EQ(b.shownStart(), 4);
  EXPECT_DOUBLE_EQ(b.shownEnd(), 6);
  EXPECT_DOUBLE_EQ(b.left(), 40);
}

TEST(TimelineBlockGeometry, WidthHandlesAndHits) {
  struct Case {
    std::string what;
    double start, end, pps;
    bool resizeLeft, resizeRight;
    double x;
    std::optional<Grip> grip;
    double width;
  };
  // At 20 points a second the block from 2 to 4 s covers x = 40 to 80, so its handles reach from
  // 40 to 50 and from 70 to 80. The block of 0.01 s would be 0.1 points wide; it is widened to 4
  // and covers 10 to 14, where both handles overlap.
  const std::vector<Case> cases{
      {"the body", 2, 4, 20, true, true, 60, Grip::body, 40},
      {"the leading handle's 10 points", 2, 4, 20, true, true, 49.5, Grip::leading, 40},
      {"the trailing handle's 10 points", 2, 4, 20, true, true, 70.5, Grip::trailing, 40},
      {"without handles, an edge is body", 2, 4, 20, false, false, 41, Grip::body, 40},
      {"left of the block: nothing", 2, 4, 20, true, true, 39, std::nullopt, 40},
      {"a short block is 4 points wide", 1, 1.01, 10, false, false, 13.5, Grip::body, 4},
      {"its trailing handle lies over the leading one", 1, 1.01, 10, true, true, 12, Grip::trailing, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimelineBlock b;
    b.start = c.start;
    b.end = c.end;
    b.pps = c.pps;
    b.resizeLeft = c.resizeLeft;
    b.resizeRight = c.resizeRight;
    EXPECT_DOUBLE_EQ(b.width(), c.width);
    EXPECT_EQ(b.gripAt(c.x), c.grip);
  }
}

TEST(TimelineBlockGeometry, AFourPointBlockStillMovesByItsRealTimes) {
  TimelineBlock b;
  b.start = 1;
  b.end = 1.01;
  b.pps = 10;
  b.maxEnd = 10;
  // The drag is 20 points, thus 2 s. The length stays 0.01 s: the 4 points drawn would be 0.4 s,
  // and a move worked out from the drawn width would commit an end of 3.4 s.
  b.press(Grip::body, {11, 5});
  b.drag({31, 5}, false);
  const Release r = b.release();
  ASSERT_TRUE(r.commit);
  EXPECT_NEAR(r.commit->first, 3, 1e-9);
  EXPECT_NEAR(r.commit->second, 3.01, 1e-9);
}

TEST(TimelineRuler, StepsTicksAndLabels) {
  struct Case {
    std::string what;
    double duration, pps, step;
    std::vector<QString> labels;  // of the first ticks
    std::size_t tickCount;
  };
  // A step has to span at least 70 points: at 0.12 points a second 300 s give 36 points and 600 s
  // give 72. At 0.05 even 900 s give just 45, yet 900 is taken, as the largest step. Ticks include
  // both ends, so 60 s in steps of 10 make 7.
  const std::vector<Case> cases{
      {"10 points a second: every 10 s", 60, 10, 10, {"0:00", "0:10", "0:20"}, 7},
      {"the last tick of an exact multiple is drawn", 30, 10, 10, {"0:00", "0:10", "0:20", "0:30"}, 4},
      {"70 points exactly is wide enough", 10, 70, 1, {"0:00", "0:01"}, 11},
      {"0.05 points a second: every 900 s", 3600, 0.05, 900, {"0:00", "15:00", "30:00", "45:00", "60:00"}, 5},
      {"600 s when 300 s is too narrow", 1200, 0.12, 600, {"0:00", "10:00", "20:00"}, 3},
      {"a negative duration draws nothing", -1, 10, 10, {}, 0},
      {"a duration no take has stops at the most ticks drawn", 1e308, 800 / 1e308, 900, {"0:00", "15:00"},
       std::size_t(Ruler::maximumTicks)},
      {"a duration that is no number draws nothing", std::nan(""), 10, 10, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(Ruler::step(c.pps), c.step);
    const std::vector<double> ticks = Ruler{c.duration, c.pps}.ticks();
    EXPECT_EQ(ticks.size(), c.tickCount);
    // The count above is checked with EXPECT, so the loop goes on after a mismatch and has to stop
    // at the shorter of the two lists.
    for (std::size_t i = 0; i < c.labels.size() && i < ticks.size(); ++i)
      EXPECT_EQ(Ruler::label(ticks[i]), c.labels[i]) << i;
  }
  EXPECT_EQ(Ruler::label(3600), QStringLiteral("60:00")) << "minutes never fold into hours";
  EXPECT_EQ(Ruler::label(59.99), QStringLiteral("0:59"));
  // 122 minutes are 7320 s, which leaves 5 s.
  EXPECT_EQ(Ruler::label(7325), QStringLiteral("122:05"));
}

// Painting loops over the ticks in the painted range only, however long the
// take and however tiny its scale: each case comes back, with its ticks.
TEST(TimelineRuler, PaintsOnlyTheTicksItCanShow) {
  QWidget on;
  QImage canvas(800, 60, QImage::Format_ARGB32_Premultiplied);
  struct Case {
    std::string what;
    double duration, pps, fromX;
    int columns;  // tick marks in the 800 points painted
  };
  // At 10 points a second the step is 10 s, or 100 points, so the stretch from 1e6 to 1e6 + 800
  // shows marks at 0, 100 and so on up to 700, which makes 8. With 1e9 s fitted into 800 points,
  // ticks lie 0.00072 points apart and run together into one mark.
  const std::vector<Case> cases{
      {"1e308 s fitted into 800 points: all at the start", 1e308, 800 / 1e308, 0, 1},
      {"1e9 s fitted into 800 points: all at the start", 1e9, 800 / 1e9, 0, 1},
      {"1e9 s at 10 points a second, painted far along", 1e9, 10, 1e6, 8},
      {"no scale at all: nothing", 1e9, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // Moves the painted stretch onto the canvas: the ruler's x = fromX lands in column 0.
    painter.translate(-c.fromX, 0);
    Ruler{c.duration, c.pps}.paint(painter, on, QRectF(0, 0, 1e12, 60), c.fromX, c.fromX + 800);
    painter.end();
    int columns = 0;
    // Counts where a run of drawn pixels begins along row 58, so a mark two pixels wide counts
    // once. Column 0 has no left neighbour and is tested by itself.
    for (int x = 0; x < canvas.width(); ++x) columns += qAlpha(canvas.pixel(x, 58)) > 0 && (x == 0 || qAlpha(canvas.pixel(x - 1, 58)) == 0);
    EXPECT_EQ(columns, c.columns);
  }
}

TEST(TimelineWaveform, BarsTakeTheLoudestOfTheirShare) {
  std::vector<float> hundred(100);
  std::iota(hundred.begin(), hundred.end(), 0.0f);
  // The levels rise from 0 to 0.99, so the loudest of each ten is its last one: 0.09 for the first
  // bar, 0.19 for the second.
  for (float& v : hundred) v = v / 100.0f;
  struct Case {
    std::string what;
    std::vector<float> levels;
    double duration, width;
    std::vector<double> peaks;
  };
  // A bar takes 3 points of width. 24 points hold 8 bars for 4 levels, so each level serves two;
  // 30 points hold 10 bars for 100 levels, so each bar stands for ten; 5 points or 3 hold one bar
  // for them all.
  const std::vector<Case> cases{
      {"4 levels over 24 points: each twice", {0.1f, 0.4f, 0.2f, 0.9f}, 5, 24,
       {0.1, 0.1, 0.4, 0.4, 0.2, 0.2, 0.9, 0.9}},
      {"100 levels over 30 points: the top of each ten", hundred, 5, 30,
       {0.09, 0.19, 0.29, 0.39, 0.49, 0.59, 0.69, 0.79, 0.89, 0.99}},
      {"narrower than 6 points: one bar from all", {0.1f, 0.7f, 0.3f}, 5, 5, {0.7}},
      {"near silence stays negative", {-1.0f, -0.5f}, 5, 3, {-0.5}},
      {"no levels: nothing", {}, 5, 30, {}},
      {"no duration: nothing", {0.5f}, 0, 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Waveform::Bar> bars = Waveform::bars(c.levels, c.duration, c.width);
    ASSERT_EQ(bars.size(), c.peaks.size());
    for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_NEAR(bars[i].peak, c.peaks[i], 1e-6) << i;
  }
}

TEST(TimelineWaveform, LoudnessColourAndBarShape) {
  struct Case {
    double peak;
    bool loud;
    QRectF rect;  // in a 28-point lane
  };
  // The third bar, index 2, starts at 2 × 3 = 6 points. Its height is the peak times 22, at least
  // 2, and it is centred: a full peak leaves (28 - 22) / 2 = 3 points above and below. A peak of 0
  // or less gets the 2-point bar, and loud begins at exactly 0.3.
  const std::vector<Case> cases{
      {0.3, true, {6, (28 - 0.3 * 22) / 2, 2, 0.3 * 22}},
      {0.29, false, {6, (28 - 0.29 * 22) / 2, 2, 0.29 * 22}},
      {0, false, {6, 13, 2, 2}},
      {-0.8, false, {6, 13, 2, 2}},
      {1, true, {6, 3, 2, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.peak);
    const Waveform::Bar bar{c.peak};
    EXPECT_EQ(bar.loud(), c.loud);
    const QRectF r = Waveform::barRect(2, bar, 28);
    EXPECT_NEAR(r.x(), c.rect.x(), 1e-9);
    EXPECT_NEAR(r.y(), c.rect.y(), 1e-9);
    EXPECT_NEAR(r.width(), c.rect.width(), 1e-9);
    EXPECT_NEAR(r.height(), c.rect.height(), 1e-9);
  }
}

}  // namespace
}  // namespace qv
