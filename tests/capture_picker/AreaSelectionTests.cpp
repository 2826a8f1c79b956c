/*
 * Exercises the selection logic with plain method calls, without a window or an X server. Each
 * test feeds presses, drags, shape choices or a preselected rectangle into a selection on a 1920 ×
 * 1080 screen and compares the rectangle that results. The selection keeps its state between
 * drags, so several tests build one first and then resize or move it. The last test covers the
 * free functions that round the result and place its size label.
 */
#include "capture/picker/AreaSelection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

constexpr Size screen{1920, 1080};

// The same three calls draw, resize or move, depending on where `from` lies relative to the
// selection already in `s`.
void drag(AreaSelection& s, Point from, Point to) {
  s.mouseDown(from, 1);
  s.mouseDragged(to);
  s.mouseUp();
}

void expectRect(const std::optional<Rect>& actual, const Rect& expected, double tolerance = 1e-9) {
  // A failed ASSERT returns from this helper, so an empty optional is never dereferenced below;
  // the calling test carries on.
  ASSERT_TRUE(actual.has_value());
  EXPECT_NEAR(actual->x, expected.x, tolerance);
  EXPECT_NEAR(actual->y, expected.y, tolerance);
  EXPECT_NEAR(actual->width, expected.width, tolerance);
  EXPECT_NEAR(actual->height, expected.height, tolerance);
}

TEST(AreaSelection, DraggingEitherWayGivesTheSameRectangle) {
  AreaSelection forward(screen, 16.0 / 9.0), backward(screen, 16.0 / 9.0);
  drag(forward, {100, 200}, {500, 450});
  drag(backward, {500, 450}, {100, 200});
  // 400 × 250 isn't 16:9, so the aspect passed to the constructor doesn't bind a drag while no
  // shape is chosen.
  expectRect(forward.selection(), {100, 200, 400, 250});
  EXPECT_EQ(forward.selection(), backward.selection());
}

TEST(AreaSelection, FixedShapesFollowTheShorterDirection) {
  struct Row {
    const char* name;
    Point to;
    Rect expected;
  };
  // Too wide: 300 across and 100 down keeps the 100 and gives 177.8 across. Too tall: 160 across
  // gives 160 × 9 / 16 = 90 down. Going up and left, the start point stays the bottom-right
  // corner, so y is 100 - 56.25 = 43.75.
  const std::vector<Row> rows = {
      {"too wide: width follows height", {400, 200}, {100, 100, 100 * 16.0 / 9.0, 100}},
      {"too tall: height follows width", {260, 400}, {100, 100, 160, 90}},
      // The pointer is first held on the screen: (0, 0), a box of 100 × 100.
      {"up and left, beyond the screen", {-200, -200}, {0, 43.75, 100, 56.25}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    AreaSelection s(screen, 1.0);
    s.chooseShape(2);  // 16:9
    s.mouseDown({100, 100}, 1);
    s.mouseDragged(row.to);
    expectRect(s.selection(), row.expected, 1e-6);
  }
}

TEST(AreaSelection, SelectionsUnderSixteenPointsAreDroppedAndReturnBeeps) {
  AreaSelection flat(screen, 1.0);
  flat.chooseShape(2);
  drag(flat, {100, 100}, {600, 101});  // 1 point high: at most 1.78 wide
  EXPECT_FALSE(flat.selection().has_value());
  EXPECT_EQ(flat.accept(), AreaSelection::Outcome::beep);

  AreaSelection narrow(screen, 1.0);
  // 15 points wide and 300 high: one short side is enough to drop the selection.
  drag(narrow, {100, 100}, {115, 400});
  EXPECT_FALSE(narrow.selection().has_value());

  AreaSelection fine(screen, 1.0);
  // Exactly 16 × 16 is kept, so the limit itself is allowed.
  drag(fine, {100, 100}, {116, 116});
  EXPECT_TRUE(fine.selection().has_value());
  EXPECT_EQ(fine.accept(), AreaSelection::Outcome::accept);
}

TEST(AreaSelection, CornersResizeFromTheOppositeCornerAndMovesStayOnScreen) {
  AreaSelection s(screen, 1.0);
  drag(s, {100, 100}, {500, 400});
  drag(s, {509, 405}, {700, 600});  // within 12 points of the bottom-right corner
  // The corner jumps to the pointer: the press was 9 and 5 points off, yet the corner ends at
  // exactly (700, 600).
  expectRect(s.selection(), {100, 100, 600, 500});
  drag(s, {95, 95}, {50, 60});  // top-left corner: the bottom-right stays
  expectRect(s.selection(), {50, 60, 650, 540});

  drag(s, {300, 300}, {5000, -5000});  // a move, stopped at the edges without shrinking
  // The size stays 650 × 540, so the left edge can go no further than 1920 - 650 = 1270.
  expectRect(s.selection(), {1920 - 650, 0, 650, 540});
}

TEST(AreaSelection, ResizingKeepsTheChosenShape) {
  AreaSelection s(screen, 1.0);
  drag(s, {100, 100}, {400, 400});
  s.chooseShape(6);  // 1:1 keeps a square
  drag(s, {400, 400}, {700, 500});
  // The pointer asks for 600 × 400 from the fixed corner; the shorter side wins and gives a 400
  // square.
  expectRect(s.selection(), {100, 100, 400, 400});
}

TEST(AreaSelection, ChoosingAShapeResizesAroundTheCentre) {
  struct Row {
    Rect start;
    int preset;
    Rect expected;
  };
  // A new shape keeps the width if the height then fits. A 1600 square doesn't, so it shrinks to
  // 1080 around the centre (960, 540), which puts x at 960 - 540 = 420. The 400 wide row fits and
  // keeps its centre at (700, 540).
  const std::vector<Row> rows = {
      {{160, 90, 1600, 900}, 2, {160, 90, 1600, 900}},   // 16:9 already
      {{160, 90, 1600, 900}, 6, {420, 0, 1080, 1080}},   // 1:1 higher than the screen
      {{500, 90, 400, 900}, 6, {500, 340, 400, 400}},    // 1:1 keeps the width
      {{160, 90, 1600, 900}, 0, {160, 90, 1600, 900}},   // any shape never changes it
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.preset);
    AreaSelection s(screen, 1.0);
    s.preselect(row.start);
    s.chooseShape(row.preset);
    expectRect(s.selection(), row.expected);
  }
  AreaSelection empty(screen, 0.5);
  // Without a selection the choice is only remembered as an aspect; no rectangle is made up.
  empty.chooseShape(1);
  EXPECT_FALSE(empty.selection().has_value());
  EXPECT_EQ(empty.aspect(), 0.5);  // "Match stage" takes the stage's aspect
}

TEST(AreaSelection, DoubleClickInsideAcceptsWholeScreenSelectsAll) {
  AreaSelection s(screen, 1.0);
  drag(s, {100, 100}, {300, 300});
  EXPECT_EQ(s.mouseDown({200, 200}, 2), AreaSelection::Outcome::accept);
  s.wholeScreen();
  expectRect(s.selection(), {0, 0, 1920, 1080});
  AreaSelection off(screen, 1.0);
  off.preselect({3000, 3000, 100, 100});
  EXPECT_FALSE(off.selection().has_value());
}

TEST(AreaSelection, ResultsAreWholePointsAndTheLabelTruncates) {
  // The edges are rounded outwards, not the size: the right edge 110.1 becomes 111, and 111 - 10
  // gives 101, where rounding the width 99.9 up would give 100.
  EXPECT_EQ(integralRect({10.2, 20.7, 99.9, 50.1}), (Rect{10, 20, 101, 51}));
  EXPECT_EQ(sizeLabelText({0, 0, 99.9, 720.4}), QString::fromUtf8("99 \u00D7 720"));
  // Below the selection, or above it near the bottom of the screen.
  EXPECT_EQ(sizeLabelBackground({100, 100, 200, 200}, {60, 14}, 1080), (Rect{100, 308, 72, 20}));
  // Below, the label would end at 1070 + 8 + 20 = 1098, past the screen's 1080, so it goes above
  // and ends at 794, 6 points short of the selection.
  EXPECT_EQ(sizeLabelBackground({100, 800, 200, 270}, {60, 14}, 1080), (Rect{100, 774, 72, 20}));
}

}  // namespace
}  // namespace qv
