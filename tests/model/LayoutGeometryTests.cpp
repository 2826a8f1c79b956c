// Stage layout geometry: placements per scene, the side-by-side split, shifts and
// their limits, blending and aspect fitting.
#include "model/LayoutGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

// Rows name only the parameters they change and leave the rest at their defaults;
// GCC 12 warns about exactly that in designated initializers.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qv {
namespace {

// Used as input and never as an expected value, since NaN does not equal itself.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The three stages differ in orientation because the side-by-side scene treats each differently:
// panes next to each other when landscape, stacked when portrait or square.
const Size hd{1920, 1080};
const Size portraitStage{1080, 1920};
const Size squareStage{1080, 1080};

// Rows read like the layout tables: screen, camera, radius, the four opacities
// (screen / camera / card / name) and the camera fit.
LayoutFrame F(Rect screen, Rect camera, double radius, double screenOpacity, double cameraOpacity,
              double cardOpacity, double nameOpacity, double fit) {
  // The arguments are in a different order from the members of LayoutFrame, which are filled by
  // position. Most of them are doubles, so a reordered member would still compile and put values
  // in the wrong place.
  return {screen, screenOpacity, camera, radius, cameraOpacity, cardOpacity, nameOpacity, fit};
}

std::string num(double v) {
  std::ostringstream s;
  s.precision(17);
  s << v;
  return s.str();
}

std::string describe(const Rect& r) {
  return "(" + num(r.x) + ", " + num(r.y) + ", " + num(r.width) + ", " + num(r.height) + ")";
}

// Prints in the order of F's arguments, so a failure can be compared directly with its row.
std::string describe(const LayoutFrame& f) {
  return "screen " + describe(f.screen) + " camera " + describe(f.camera) + " radius " + num(f.cameraRadius) +
         " opacities " + num(f.screenOpacity) + " / " + num(f.cameraOpacity) + " / " + num(f.cardOpacity) + " / " +
         num(f.nameOpacity) + " fit " + num(f.cameraFit);
}

std::string describe(const SideBySideSplit& s) { return "split (" + num(s.share) + ", " + num(s.fill) + ")"; }

std::string describe(const Point& p) { return "(" + num(p.x) + ", " + num(p.y) + ")"; }

using Outcome = std::variant<LayoutFrame, SideBySideSplit, Point, Rect>;

// Each type held by Outcome needs its own overload above. Without one, the value would convert
// back to Outcome and this function would call itself without end.
std::string describe(const Outcome& o) {
  return std::visit([](const auto& v) { return describe(v); }, o);
}

// The call is kept as a function so that the geometry runs inside the test loop, under the row's
// name, and not while the table is built.
struct WorkedExample {
  std::string name;
  std::function<Outcome()> compute;
  Outcome expected;
};

// The unshifted frames of the 1920 x 1080 stage with default parameters.
const Rect padded{97, 97, 1726, 886};
// The circle sits 81 units from the left and bottom edges: 1080 - 292 - 81 = 707. In a right-hand
// corner x becomes 1920 - 292 - 81 = 1547.
const Rect corner{81, 707, 292, 292};
// Radius 146 is half of 292, which makes the camera a full circle.
const LayoutFrame hdScreenAndCamera = F(padded, corner, 146, 1, 1, 0, 0, 0);
// Across the stage: margin 77, screen 1139, gap 32, camera 595, margin 77, together 1920. The
// height is 0.7 * 1080 = 756, centred at y = (1080 - 756) / 2 = 162.
const LayoutFrame hdSideBySide = F({77, 162, 1139, 756}, {1248, 162, 595, 756}, 16, 1, 1, 0, 0, 1);
// The hidden screen still has a place, 0.6 of the stage and centred. It is compared too, because
// blending starts from or ends at that rectangle.
const LayoutFrame hdCameraOnly = F({384, 216, 1152, 648}, {0, 0, 1920, 1080}, 0, 0, 1, 0, 1, 1);
// The camera keeps its corner place at opacity 0, so a change of scene can fade it without moving
// it.
const LayoutFrame hdScreenOnly = F({43, 43, 1834, 994}, corner, 146, 1, 0, 0, 0, 0);
// Same places as the screen and camera scene, but both are hidden and the card is shown instead.
const LayoutFrame hdAway = F(padded, corner, 146, 0, 0, 1, 0, 0);

// The arguments are captured by value, since the returned function runs after this one has ended.
// Rows that carry a shift use resolvedOf instead.
std::function<Outcome()> frameOf(StageScene scene, LayoutParams params, Size stage = hd) {
  return [=] { return Outcome{layoutFrame(scene, params, stage)}; };
}

// Adds the limited shifts to the frame. With cameraShift {0.5, -0.9} the corner camera moves to x
// = 81 + 0.5 * 1920 = 1041, while y = 707 - 972 would be negative and stops at 0.
std::function<Outcome()> resolvedOf(StageScene scene, LayoutParams params, Size stage = hd) {
  return [=] { return Outcome{resolvedLayoutFrame(scene, params, stage)}; };
}

// The share is the camera's part of the length left after margins and gap. At 1920 x 1080 that is
// 1920 - 2 * 77 - 32 = 1734, and 0.34325 * 1734 gives the camera's 595.2, rounded to 595.
std::function<Outcome()> splitOf(Size stage) {
  return [=] { return Outcome{defaultSideBySideSplit(stage)}; };
}

// The limits of clampShift in stage units, reached by asking for far more.
std::function<Outcome()> shiftLimitOf(Point ask, Rect rect, Size stage) {
  // clampShift works in fractions of the stage, so its result is scaled back here. For the padded
  // screen, centred at (960, 540), asking for 10 gives 0.5 on both axes, or 960 and 540 units: the
  // centre may travel as far as the stage edge.
  return [=] {
    const Point f = clampShift(ask, rect, stage);
    return Outcome{Point{f.x * stage.width, f.y * stage.height}};
  };
}

// The result is the largest rectangle of that aspect, centred in the given one. Aspect 2 in {100,
// 50, 400, 400} gives height 200 and y = 50 + (400 - 200) / 2 = 150.
std::function<Outcome()> fitOf(double aspect, Rect rect) {
  return [=] { return Outcome{aspectFitRect(aspect, rect)}; };
}

// Rows use this for the two ends of a blend, where the result must equal the given frame exactly.
std::function<Outcome()> blendOf(LayoutFrame a, LayoutFrame b, double t) {
  return [=] { return Outcome{interpolateLayoutFrame(a, b, t)}; };
}

// Fractions of the stage refer to its shorter side, and most results are rounded to whole units:
// paddingY 0.05 gives 54, and sideRadius 0.02 gives 21.6, rounded to 22. Caps come afterwards and
// are not rounded, so sideRadius 1 ends at half the pane width, 297.5. A change to rounding or to
// a default therefore moves many rows at once.
std::vector<WorkedExample> workedExamples() {
  using S = StageScene;
  // Out-of-range values are limited, not refused, and NaN acts as the lowest value.
  // sideCameraShare 0.95 counts as 0.85: the camera gets 0.85 * 1734 = 1474, the screen the
  // remaining 260, and the camera starts at 77 + 260 + 32 = 369. On the portrait stage the same
  // sum runs downwards: 43 + 1111 + 32 + 691 + 43 = 1920. On the square stage the margin is 77,
  // not 43, which leaves panes 926 wide.
  return {
      // The five scenes at 1920 x 1080 with default parameters.
      {"screenAndCamera defaults", frameOf(S::screenAndCamera, {}), hdScreenAndCamera},
      {"sideBySide defaults", frameOf(S::sideBySide, {}), hdSideBySide},
      {"cameraOnly defaults", frameOf(S::cameraOnly, {}), hdCameraOnly},
      {"screenOnly defaults", frameOf(S::screenOnly, {}), hdScreenOnly},
      {"away defaults", frameOf(S::away, {}), hdAway},
      {"default split 1920x1080", splitOf(hd), SideBySideSplit{0.3432525951557094, 0.7}},

      // Corner camera.
      {"rounded in topRight",
       frameOf(S::screenAndCamera, {.cameraShape = CameraShape::rounded, .cameraCorner = CameraCorner::topRight}),
       F(padded, {1547, 81, 292, 292}, 38, 1, 1, 0, 0, 0)},
      {"square in bottomRight",
       frameOf(S::screenAndCamera, {.cameraShape = CameraShape::square, .cameraCorner = CameraCorner::bottomRight}),
       F(padded, {1547, 707, 292, 292}, 0, 1, 1, 0, 0, 0)},
      {"circle in topLeft", frameOf(S::screenAndCamera, {.cameraCorner = CameraCorner::topLeft}),
       F(padded, {81, 81, 292, 292}, 146, 1, 1, 0, 0, 0)},
      {"paddingY apart from padding", frameOf(S::screenAndCamera, {.paddingY = 0.05}),
       F({97, 54, 1726, 972}, corner, 146, 1, 1, 0, 0, 0)},

      // Side by side on a landscape stage.
      {"sideCameraFirst", frameOf(S::sideBySide, {.sideCameraFirst = true}),
       F({704, 162, 1139, 756}, {77, 162, 595, 756}, 16, 1, 1, 0, 0, 1)},
      {"sideRadius with a square shape stays rounded",
       frameOf(S::sideBySide, {.cameraShape = CameraShape::square, .sideRadius = 0.02}),
       F({77, 162, 1139, 756}, {1248, 162, 595, 756}, 22, 1, 1, 0, 0, 1)},
      {"square shape without sideRadius", frameOf(S::sideBySide, {.cameraShape = CameraShape::square}),
       F({77, 162, 1139, 756}, {1248, 162, 595, 756}, 0, 1, 1, 0, 0, 1)},
      {"sideRadius 1 is half the pane's shorter side", frameOf(S::sideBySide, {.sideRadius = 1}),
       F({77, 162, 1139, 756}, {1248, 162, 595, 756}, 297.5, 1, 1, 0, 0, 1)},
      {"sideCameraShare 0.95 behaves as 0.85", frameOf(S::sideBySide, {.sideCameraShare = 0.95}),
       F({77, 162, 260, 756}, {369, 162, 1474, 756}, 16, 1, 1, 0, 0, 1)},
      {"sideCameraShare 0.05 behaves as 0.15", frameOf(S::sideBySide, {.sideCameraShare = 0.05}),
       F({77, 162, 1474, 756}, {1583, 162, 260, 756}, 16, 1, 1, 0, 0, 1)},
      {"sideCameraShare NaN behaves as 0.15", frameOf(S::sideBySide, {.sideCameraShare = nan}),
       F({77, 162, 1474, 756}, {1583, 162, 260, 756}, 16, 1, 1, 0, 0, 1)},
      {"sideFill 0.1 behaves as 0.3", frameOf(S::sideBySide, {.sideFill = 0.1}),
       F({77, 378, 1139, 324}, {1248, 378, 595, 324}, 16, 1, 1, 0, 0, 1)},
      {"sideFill NaN behaves as 0.3", frameOf(S::sideBySide, {.sideFill = nan}),
       F({77, 378, 1139, 324}, {1248, 378, 595, 324}, 16, 1, 1, 0, 0, 1)},
      {"sideFill 0.5 fills both panes", frameOf(S::sideBySide, {.sideFill = 0.5}),
       F({77, 270, 1139, 540}, {1248, 270, 595, 540}, 16, 1, 1, 0, 0, 1)},
      {"sideCameraFill apart from sideFill", frameOf(S::sideBySide, {.sideFill = 0.5, .sideCameraFill = 0.9}),
       F({77, 270, 1139, 540}, {1248, 54, 595, 972}, 16, 1, 1, 0, 0, 1)},

      // Side by side on portrait and square stages.
      {"default split 1080x1920", splitOf(portraitStage), SideBySideSplit{0.38357380688124304, 0.9203703703703704}},
      {"portrait sideBySide", frameOf(S::sideBySide, {}, portraitStage),
       F({43, 43, 994, 1111}, {43, 1186, 994, 691}, 16, 1, 1, 0, 0, 1)},
      {"portrait sideCameraFirst", frameOf(S::sideBySide, {.sideCameraFirst = true}, portraitStage),
       F({43, 766, 994, 1111}, {43, 43, 994, 691}, 16, 1, 1, 0, 0, 1)},
      {"default split 1080x1080", splitOf(squareStage), SideBySideSplit{0.5073825503355704, 0.8574074074074074}},
      {"square sideBySide uses the wide margin", frameOf(S::sideBySide, {}, squareStage),
       F({77, 77, 926, 440}, {77, 549, 926, 454}, 16, 1, 1, 0, 0, 1)},

      // Screen only and camera only limits.
      {"screenOnlyPadding -1 gives the full stage", frameOf(S::screenOnly, {.screenOnlyPadding = -1}),
       F({0, 0, 1920, 1080}, corner, 146, 1, 0, 0, 0, 0)},
      {"screenOnlyPadding NaN gives the full stage", frameOf(S::screenOnly, {.screenOnlyPadding = nan}),
       F({0, 0, 1920, 1080}, corner, 146, 1, 0, 0, 0, 0)},
      {"screenOnlyPadding 0.4 behaves as 0.25", frameOf(S::screenOnly, {.screenOnlyPadding = 0.4}),
       F({270, 270, 1380, 540}, corner, 146, 1, 0, 0, 0, 0)},
      {"cameraOnly inset 0.05 radius 0.04",
       frameOf(S::cameraOnly, {.cameraOnlyInset = 0.05, .cameraOnlyRadius = 0.04}),
       F({384, 216, 1152, 648}, {54, 54, 1812, 972}, 43, 0, 1, 0, 1, 1)},
      {"cameraOnlyInset 0.5 behaves as 0.3", frameOf(S::cameraOnly, {.cameraOnlyInset = 0.5}),
       F({384, 216, 1152, 648}, {324, 324, 1272, 432}, 0, 0, 1, 0, 1, 1)},
      {"cameraOnlyInset NaN fills the stage", frameOf(S::cameraOnly, {.cameraOnlyInset = nan, .cameraOnlyRadius = 0.1}),
       hdCameraOnly},
      {"cameraOnlyRadius without inset has no effect", frameOf(S::cameraOnly, {.cameraOnlyRadius = 0.1}),
       hdCameraOnly},
      {"cameraOnlyRadius capped at half the shorter side",
       frameOf(S::cameraOnly, {.cameraOnlyInset = 0.3, .cameraOnlyRadius = 0.5}),
       F({384, 216, 1152, 648}, {324, 324, 1272, 432}, 216, 0, 1, 0, 1, 1)},

      // Shifts.
      {"cameraShift stopped at the top edge", resolvedOf(S::screenAndCamera, {.cameraShift = {0.5, -0.9}}),
       F(padded, {1041, 0, 292, 292}, 146, 1, 1, 0, 0, 0)},
      {"padded screen shift range, low end", shiftLimitOf({-10, -10}, padded, hd), Point{-960, -540}},
      {"padded screen shift range, high end", shiftLimitOf({10, 10}, padded, hd), Point{960, 540}},
      {"away ignores cameraShift", resolvedOf(S::away, {.cameraShift = {0.2, -0.3}}), hdAway},
      {"screenOnly ignores cameraShift", resolvedOf(S::screenOnly, {.cameraShift = {0.2, -0.3}}), hdScreenOnly},
      {"full-bleed cameraOnly ignores both shifts",
       resolvedOf(S::cameraOnly, {.cameraShift = {0.2, -0.3}, .screenShift = {0.1, 0.1}}), hdCameraOnly},
      {"inset cameraOnly follows cameraShift",
       resolvedOf(S::cameraOnly, {.cameraShift = {0.1, 0}, .cameraOnlyInset = 0.05, .cameraOnlyRadius = 0.04}),
       F({384, 216, 1152, 648}, {246, 54, 1812, 972}, 43, 0, 1, 0, 1, 1)},

      // Aspect fitting.
      {"fit 16/9 in a square", fitOf(16.0 / 9.0, {0, 0, 100, 100}), Rect{0, 21.875, 100, 56.25}},
      {"fit 0.5 in a square", fitOf(0.5, {0, 0, 100, 100}), Rect{25, 0, 50, 100}},
      {"fit aspect 0 returns the rectangle", fitOf(0, {0, 0, 100, 100}), Rect{0, 0, 100, 100}},
      {"fit negative aspect returns the rectangle", fitOf(-2, {5, 6, 100, 100}), Rect{5, 6, 100, 100}},
      {"fit NaN aspect returns the rectangle", fitOf(nan, {5, 6, 100, 100}), Rect{5, 6, 100, 100}},
      {"fit in zero width returns the rectangle", fitOf(16.0 / 9.0, {10, 20, 0, 50}), Rect{10, 20, 0, 50}},
      {"fit in zero height returns the rectangle", fitOf(1, {10, 20, 50, 0}), Rect{10, 20, 50, 0}},
      {"fit keeps an offset rectangle's centre", fitOf(2, {100, 50, 400, 400}), Rect{100, 150, 400, 200}},

      // Blending ends.
      {"blend at 0 is from", blendOf(hdScreenAndCamera, hdCameraOnly, 0), hdScreenAndCamera},
      {"blend at 1 is to", blendOf(hdScreenAndCamera, hdCameraOnly, 1), hdCameraOnly},
  };
}

TEST(LayoutGeometry, WorkedExamples) {
  for (const auto& row : workedExamples()) {
    SCOPED_TRACE(row.name);
    const Outcome actual = row.compute();
    // Variants are equal only if they hold the same type, so a row that computes the wrong kind of
    // result fails too. describe is used for the message because it shows enough digits.
    EXPECT_TRUE(actual == row.expected) << "actual   " << describe(actual) << "\nexpected " << describe(row.expected);
  }
}

// With no shift set, resolving must hand the frame through unchanged. Any extra rounding or
// limiting would show here in one of the scene and stage pairs.
TEST(LayoutGeometry, UnshiftedResolvedFrameEqualsLayoutFrame) {
  for (StageScene scene : allCases<StageScene>()) {
    for (Size stage : {hd, portraitStage, squareStage}) {
      SCOPED_TRACE(std::string(rawValue(scene)) + " " + num(stage.width) + "x" + num(stage.height));
      EXPECT_TRUE(resolvedLayoutFrame(scene, {}, stage) == layoutFrame(scene, {}, stage));
    }
  }
}

TEST(LayoutGeometry, ShiftsKeepSmallElementsWhollyOnTheStage) {
  struct Case {
    const char* name;
    Point shift;
  };
  // With shift 3 the corner camera would land at x = 81 + 5760. It stops at 1920 - 292 = 1628, and
  // at 1080 - 292 = 788 downwards. Infinity has to end at the same limits and may not turn into
  // NaN.
  const std::vector<Case> cases{{"far right and down", {3, 3}}, {"far left and up", {-3, -3}},
                                {"infinite", {INFINITY, -INFINITY}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutFrame f = resolvedLayoutFrame(StageScene::screenAndCamera, {.cameraShift = c.shift}, hd);
    EXPECT_GE(f.camera.minX(), 0);
    EXPECT_GE(f.camera.minY(), 0);
    EXPECT_LE(f.camera.maxX(), hd.width);
    EXPECT_LE(f.camera.maxY(), hd.height);
    // Being on the stage is not enough, since an ignored shift would pass that too. The unshifted
    // camera touches no edge, so this shows that it really moved to the limit.
    EXPECT_TRUE(f.camera.minX() == 0 || f.camera.maxX() == hd.width) << describe(f.camera);
    EXPECT_TRUE(f.camera.minY() == 0 || f.camera.maxY() == hd.height) << describe(f.camera);
  }
}

TEST(LayoutGeometry, LargeElementsMayLeaveHalfOfThemselvesOffStage) {
  const LayoutFrame f = resolvedLayoutFrame(StageScene::screenAndCamera, {.screenShift = {2, -2}}, hd);
  // The screen is limited by its centre and not by its edges. Its centre stops at x = 1920, so it
  // spans 1057 to 2783, and at y = 0, which puts its top at -443.
  EXPECT_EQ(f.screen.midX(), hd.width);
  EXPECT_EQ(f.screen.midY(), 0);
  EXPECT_EQ(f.screen.size(), padded.size());
  EXPECT_EQ(f.camera, corner) << "the camera has no shift of its own";
}

TEST(LayoutGeometry, NotANumberShiftCountsAsShiftedAndIsLimitedToTheLowerBound) {
  // The camera's lowest x shift brings its left edge to the stage's left edge.
  const LayoutFrame f = resolvedLayoutFrame(StageScene::screenAndCamera, {.cameraShift = {nan, 0}}, hd);
  // Only x moves: 81 units to the left, to the edge. The y shift of 0 keeps 707, so NaN in one
  // axis does not spread to the other.
  EXPECT_EQ(f.camera, (Rect{0, 707, 292, 292}));
  EXPECT_EQ(f.screen, padded);
}

TEST(LayoutGeometry, ClampShiftOnAnEmptyStageIsZero) {
  // One unusable side is enough to make both parts zero, even though {0, 1080} has a valid height.
  // Negative and NaN sizes count as empty as well.
  for (Size stage : {Size{0, 1080}, Size{1920, 0}, Size{-5, 100}, Size{nan, 100}}) {
    SCOPED_TRACE(num(stage.width) + "x" + num(stage.height));
    EXPECT_EQ(clampShift({0.3, -0.2}, corner, stage), (Point{0, 0}));
  }
}

TEST(LayoutGeometry, ClampShiftPassesShiftsWithinRange) {
  // 0.1 * 1920 puts the camera at x = 273 and -0.2 * 1080 at y = 491, both clear of the edges, so
  // no limit applies.
  const Point within{0.1, -0.2};
  const Point clamped = clampShift(within, corner, hd);
  // A few last bits of difference are accepted, because limiting may involve scaling by the stage
  // size and back.
  EXPECT_DOUBLE_EQ(clamped.x, within.x);
  EXPECT_DOUBLE_EQ(clamped.y, within.y);
}

TEST(LayoutGeometry, MovableElements) {
  struct Case {
    const char* name;
    LayoutFrame frame;
    // Camera first, then screen: the inset camera-only row is {true, false} because its screen is
    // hidden.
    MovableElements expected;
  };
  auto frame = [](StageScene s, LayoutParams p = {}) { return layoutFrame(s, p, hd); };
  // Gives both elements the same size and opacity, so a row tests one threshold and both flags
  // must change together.
  auto sized = [](double width, double height, double opacity) {
    return F({0, 0, width, height}, {0, 0, width, height}, 0, opacity, opacity, 0, 0, 0);
  };
  // An element cannot be moved when it is hidden or when it fills the stage to within one unit on
  // both sides. So 1919 x 1079 is fixed, while 1918.5 x 1080 can move because one short side is
  // enough. A hidden element stays fixed whatever its size, as in the away scene.
  const std::vector<Case> cases{
      {"screen and corner camera", frame(StageScene::screenAndCamera), {true, true}},
      {"side by side", frame(StageScene::sideBySide), {true, true}},
      {"full-bleed camera only", frame(StageScene::cameraOnly), {false, false}},
      {"inset camera only", frame(StageScene::cameraOnly, {.cameraOnlyInset = 0.05}), {true, false}},
      {"screen only", frame(StageScene::screenOnly), {false, true}},
      {"screen only without padding", frame(StageScene::screenOnly, {.screenOnlyPadding = 0}), {false, false}},
      {"away", frame(StageScene::away), {false, false}},
      {"one unit short of the stage on both sides", sized(1919, 1079, 1), {false, false}},
      {"narrower than W - 1", sized(1918.5, 1080, 1), {true, true}},
      {"shorter than H - 1", sized(1920, 1078.5, 1), {true, true}},
      {"opacity 0.01 is hidden", sized(100, 100, 0.01), {false, false}},
      {"opacity just above 0.01 is shown", sized(100, 100, 0.011), {true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MovableElements m = movableElements(c.frame, hd);
    EXPECT_EQ(m.camera, c.expected.camera);
    EXPECT_EQ(m.screen, c.expected.screen);
  }
}

// On a landscape stage the default split gives the camera pane 31 % of the stage
// width; on portrait and square stages both panes span the width less the margins.
TEST(LayoutGeometry, DefaultSplitAcrossStageSizes) {
  for (Size stage : {Size{1280, 720}, Size{3840, 2160}, Size{2520, 1080}, Size{1440, 1080}}) {
    SCOPED_TRACE(num(stage.width) + "x" + num(stage.height));
    const LayoutFrame f = layoutFrame(StageScene::sideBySide, {}, stage);
    // Panes have whole-number sizes, so they can be up to half a unit off: 0.31 * 1280 = 396.8
    // becomes 397.
    EXPECT_NEAR(f.camera.width, 0.31 * stage.width, 0.5);
    EXPECT_NEAR(f.camera.height, 0.7 * stage.height, 0.5);
  }
  // Square stages belong to this group, because their panes are stacked as well.
  for (Size stage : {Size{720, 1280}, Size{1080, 1440}, Size{720, 720}, Size{2160, 3840}}) {
    SCOPED_TRACE(num(stage.width) + "x" + num(stage.height));
    const LayoutFrame f = layoutFrame(StageScene::sideBySide, {}, stage);
    // Read from the frame because the margin depends on the stage: 43 at 1080 x 1920 but 77 at
    // 1080 x 1080. This works because the screen is the upper pane by default, so its top edge
    // lies on the margin.
    const double margin = f.screen.minY();
    EXPECT_EQ(f.camera.minX(), margin);
    EXPECT_EQ(f.camera.maxX(), stage.width - margin);
    EXPECT_EQ(f.screen.minX(), margin);
    EXPECT_EQ(f.screen.maxX(), stage.width - margin);
    EXPECT_EQ(f.camera.maxY(), stage.height - margin);
  }
}

TEST(LayoutGeometry, SideGapMovesThePanesButNotTheDefaultSplit) {
  const LayoutFrame f = layoutFrame(StageScene::sideBySide, {.sideGap = 0.1}, hd);
  // Gap R(0.1 * 1080) = 108; the share stays the default one over the narrower width.
  const double available = 1920 - 2 * 77 - 108;
  // The width left is 1658, and 0.34325 * 1658 = 569.1 gives 569. A share worked out again for
  // this gap would keep the camera near 595 and fail.
  EXPECT_EQ(f.camera.width, std::round(0.3432525951557094 * available));
  EXPECT_EQ(f.camera.minX() - f.screen.maxX(), 108);
}

TEST(LayoutGeometry, DefaultSplitOfAnEmptyStageIsFinite) {
  // No particular split is promised for an empty stage, just numbers that later arithmetic can
  // use. The length left after margins and gap may be zero here, so dividing by it has to be
  // avoided.
  for (Size stage : {Size{0, 0}, Size{0, 100}, Size{100, 0}}) {
    SCOPED_TRACE(num(stage.width) + "x" + num(stage.height));
    const SideBySideSplit s = defaultSideBySideSplit(stage);
    EXPECT_TRUE(std::isfinite(s.share));
    EXPECT_TRUE(std::isfinite(s.fill));
  }
}

TEST(LayoutGeometry, InterpolationBlendsEveryNumber) {
  // The two frames differ in every number, so a field that was copied instead of blended cannot
  // match at 0.5.
  const LayoutFrame a = F({0, 10, 100, 200}, {20, 30, 40, 50}, 4, 0, 1, 0.5, 0, 0);
  const LayoutFrame b = F({100, 30, 300, 0}, {60, 10, 80, 150}, 8, 1, 0, 1, 1, 1);
  EXPECT_TRUE(interpolateLayoutFrame(a, b, 0.5) ==
              F({50, 20, 200, 100}, {40, 20, 60, 100}, 6, 0.5, 0.5, 0.75, 0.5, 0.5))
      << describe(interpolateLayoutFrame(a, b, 0.5));
  // Progress is not limited: callers may overshoot.
  EXPECT_TRUE(interpolateLayoutFrame(a, b, 2) ==
              F({200, 50, 500, -200}, {100, -10, 120, 250}, 12, 2, -1, 1.5, 2, 2))
      << describe(interpolateLayoutFrame(a, b, 2));
  // A quarter of the way: x = 0 + 25, y = 10 + 5, width = 100 + 50, height = 200 - 50.
  EXPECT_EQ(interpolateRect({0, 10, 100, 200}, {100, 30, 300, 0}, 0.25), (Rect{25, 15, 150, 150}));
  // Negative progress runs past the start, and the width becomes 100 - 200 = -100. Sizes are not
  // held at zero, so a caller that overshoots has to cope with negative ones.
  EXPECT_EQ(interpolateRect({0, 10, 100, 200}, {100, 30, 300, 0}, -1), (Rect{-100, -10, -100, 400}));
}

// 0.03 + (0.3 - 0.03) * 1 is not 0.3 in double arithmetic; a finished transition
// must still equal its target.
TEST(LayoutGeometry, InterpolationLandsExactlyOnItsEnds) {
  // The pair 0.03 and 0.3 appears in both rectangles, the radius, the opacities and the fit, so an
  // exact end is needed in each part of the frame.
  const LayoutFrame a = F({0.05, 0.03, 0.03, 0.05}, {0.03, 0.05, 0.03, 0.05}, 0.03, 0.03, 0.05, 0.03, 0.05, 0.03);
  const LayoutFrame b = F({0.21, 0.3, 0.29, 0.22}, {0.3, 0.21, 0.31, 0.23}, 0.3, 0.3, 0.21, 0.3, 0.22, 0.3);
  EXPECT_TRUE(interpolateLayoutFrame(a, b, 1) == b) << describe(interpolateLayoutFrame(a, b, 1));
  EXPECT_TRUE(interpolateLayoutFrame(a, b, 0) == a) << describe(interpolateLayoutFrame(a, b, 0));
  // interpolateRect is also called on its own, so it has to hit its ends without help from the
  // frame version.
  EXPECT_EQ(interpolateRect(a.screen, b.screen, 1), b.screen);
  EXPECT_EQ(interpolateRect(a.screen, b.screen, 0), a.screen);
}

}  // namespace
}  // namespace qv
