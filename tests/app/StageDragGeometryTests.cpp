/*
 * Checks the arithmetic between the program's pixels and the preview's view points: where overlays
 * lie, what a point hits, and what a drag does to shifts and overlays. A test first commits
 * settings, layout or selection to the engine, then builds a StageDragGeometry from that state and
 * asks it for a rectangle, a target or the next StageDragState. A drag state is passed in and a
 * new one comes back, so nothing here writes a drag to the engine. Most cases are tables of rows
 * whose numbers assume a 1920 x 1080 output shown at half size, where one view point is two
 * pixels.
 */
#include "app/stage/StageDragGeometry.h"

#include "StageDragFixture.h"
#include "compositor/OverlayRenderer.h"
#include "model/LayoutGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

using Kind = StageDragTarget::Kind;

// The default program is 1920 x 1080; a 960 x 540 preview shows it at half size.
constexpr Size kHalfView{960, 540};

// Each call of geometry() reads the engine anew, so edits have to be committed before it is
// called. currentFrame() and homeFrame() read the engine too and go stale when the layout changes.
class StageDragGeometryTest : public test::StageDragTest {
 protected:
  StageDragGeometry geometry(Size view = kHalfView, std::optional<StageDragState> drag = std::nullopt) const {
    // Without a drag the geometry describes the committed state alone. The callback captures this
    // fixture and uses its engine, so a geometry must not outlive the test.
    return StageDragGeometry(
        engine_->settings(), engine_->layout(), engine_->document().selectedOverlayID(),
        [this](const LayoutFrame& f) { return engine_->visibleCameraRect(f); }, view, std::move(drag));
  }
  // The committed layout's frame with the shifts applied.
  LayoutFrame currentFrame() const {
    const StudioSettings& s = engine_->settings();
    return resolvedLayoutFrame(engine_->layout(), s.layoutParams(), s.outputSize());
  }
  LayoutFrame homeFrame() const {
    const StudioSettings& s = engine_->settings();
    return layoutFrame(engine_->layout(), s.layoutParams(), s.outputSize());
  }
  // A pixel point in view points of the half-size preview.
  static Point view(double px, double py) { return {px / 2, py / 2}; }
};

TEST_F(StageDragGeometryTest, StageScaleIsViewWidthOverOutputWidth) {
  struct Row {
    const char* name;
    StageAspect aspect;
    int64_t quality;
    Size view;
    double scale;
  };
  // The quality is the shorter side of the output: portrait at 1080 is 1080 wide, so a view of 270
  // gives 0.25, and a 720 square in 360 points gives 0.5. A quality of 0 leaves no width to divide
  // by, and the scale falls back to 1.
  const std::vector<Row> rows = {
      {"landscape half size", StageAspect::landscape, 1080, {960, 540}, 0.5},
      {"landscape full size", StageAspect::landscape, 1080, {1920, 1080}, 1.0},
      {"portrait", StageAspect::portrait, 1080, {270, 480}, 0.25},
      {"square", StageAspect::square, 720, {360, 360}, 0.5},
      {"no output width", StageAspect::landscape, 0, {960, 540}, 1.0},
  };
  for (const Row& row : rows) {
    editSettings([&](StudioSettings& s) {
      s.aspect = row.aspect;
      s.quality = row.quality;
    });
    const StageDragGeometry g = geometry(row.view);
    EXPECT_DOUBLE_EQ(g.stageScale(), row.scale) << row.name;
    // One factor serves both axes.
    EXPECT_EQ(g.viewRect({10, 20, 30, 40}), (Rect{10 * row.scale, 20 * row.scale, 30 * row.scale, 40 * row.scale}))
        << row.name;
  }
}

TEST_F(StageDragGeometryTest, OverlayPixelRectsOfShapesAndPictures) {
  struct Row {
    const char* name;
    OverlayKind kind;
    double x, y, width, height;
    std::optional<double> aspect;
    Size canvas;
    Rect expected;
  };
  const Size hd{1920, 1080};
  // Shares are multiplied by the canvas and rounded: 0.1 * 1920 = 192 and 0.15 * 1080 = 162. On
  // the 4 x 4 canvas 0.625 gives 2.5, which becomes 3, and -2.5 becomes -3. A picture with an
  // aspect ignores its stored height: 480 / 2.0 = 240. At an aspect of 1000 that would be 0.48
  // pixels, so the minimum of 2 applies.
  const std::vector<Row> rows = {
      {"shape by its shares", OverlayKind::shape, 0.1, 0.2, 0.25, 0.15, {}, hd, {192, 216, 480, 162}},
      {"shape never under two pixels", OverlayKind::shape, 0, 0, 0.0001, 0.0001, {}, hd, {0, 0, 2, 2}},
      {"halves round away from zero", OverlayKind::shape, 0.625, -0.625, 0.625, 0.375, {}, {4, 4}, {3, -3, 3, 2}},
      {"image without aspect", OverlayKind::image, 0.5, 0.5, 0.25, 0.15, {}, hd, {960, 540, 480, 162}},
      {"image height follows its aspect", OverlayKind::image, 0, 0, 0.25, 0.9, 2.0, hd, {0, 0, 480, 240}},
      {"video aspect rounds its height", OverlayKind::video, 0, 0, 0.1, 0.5, 16.0 / 9.0, hd, {0, 0, 192, 108}},
      {"very wide picture keeps two pixels", OverlayKind::image, 0, 0, 0.25, 0.5, 1000.0, hd, {0, 0, 480, 2}},
      {"narrow picture keeps two pixels", OverlayKind::video, 0, 0, 0.0002, 0.5, {}, hd, {0, 0, 2, 540}},
  };
  for (const Row& row : rows) {
    StageOverlay o = shape(row.x, row.y, row.width, row.height);
    o.kind = row.kind;
    o.aspect = row.aspect;
    o.rotation = 30;  // the box is the unrotated one
    EXPECT_EQ(overlayPixelRect(o, row.canvas), row.expected) << row.name;
  }
}

TEST_F(StageDragGeometryTest, TextOverlaysAreMeasuredAndPaddedByTheirBackground) {
  const Size hd{1920, 1080};
  StageOverlay text(QStringLiteral("Title"), OverlayKind::text);
  text.text = QStringLiteral("Hello stage");
  text.x = 0.25;
  text.y = 0.5;
  text.fontSize = 0.06;
  const Rect plain = overlayPixelRect(text, hd);
  EXPECT_EQ(plain.origin(), (Point{480, 540}));
  EXPECT_GT(plain.width, plain.height);
  EXPECT_EQ(plain.width, std::ceil(plain.width)) << "sides are rounded up to whole pixels";
  EXPECT_EQ(plain.height, std::ceil(plain.height));

  // f = 1080 * 0.06 = 64.8: 2 x R(35.64) wider, 2 x R(19.44) taller.
  text.textBackground = true;
  // The padding is rounded for one side and then doubled: 36 * 2 = 72 and 19 * 2 = 38. Doubling
  // first would give 71.28 and 38.88, hence 71 and 39. The origin stays, so the box grows to the
  // right and downwards.
  const Rect backed = overlayPixelRect(text, hd);
  EXPECT_EQ(backed.width - plain.width, 72);
  EXPECT_EQ(backed.height - plain.height, 38);
  EXPECT_EQ(backed.origin(), plain.origin());

  // Larger letters, larger box.
  text.textBackground = false;
  text.fontSize = 0.12;
  // Twice the font size need not give exactly twice the width, because glyph metrics and the
  // rounding up do not scale evenly; 1.5 leaves room for that.
  EXPECT_GT(overlayPixelRect(text, hd).width, plain.width * 1.5);

  // An empty text is measured as one space, so it still has a box to hit.
  text.text.clear();
  const Rect empty = overlayPixelRect(text, hd);
  text.text = QStringLiteral(" ");
  EXPECT_EQ(empty, overlayPixelRect(text, hd));
  EXPECT_FALSE(empty.isEmpty());
}

TEST_F(StageDragGeometryTest, VisibleOverlaysListSceneThenEverySceneAndTheDragsCopy) {
  const StageOverlay a = shape(0.1, 0.1, 0.1, 0.1);
  StageOverlay hidden = shape(0.2, 0.2, 0.1, 0.1);
  hidden.visible = false;
  const StageOverlay b = shape(0.3, 0.3, 0.1, 0.1);
  const StageOverlay everyScene = shape(0.4, 0.4, 0.1, 0.1);
  editSettings([&](StudioSettings& s) {
    s.overlays = {a, hidden, b};
    s.globalOverlays = {everyScene};
  });
  EXPECT_EQ(geometry().visibleOverlays(), (std::vector{a, b, everyScene}));

  // The fields are the target, the camera and screen shifts at the start, the same two shifts as
  // they are now, and two copies of the overlay. Only the copy named overlay is moved below; it
  // must replace the stored b in its old place in the list, since the order decides which overlay
  // is hit.
  StageDragState drag{StageDragTarget::overlay(b.id), {}, {}, {}, {}, b, b};
  drag.overlay->x = 0.7;
  EXPECT_EQ(geometry(kHalfView, drag).visibleOverlays(), (std::vector{a, *drag.overlay, everyScene}));
}

TEST_F(StageDragGeometryTest, LiveLayoutParamsCarryTheDragsShifts) {
  engine_->document().setShifts({0.1, 0.05}, {-0.02, 0});
  EXPECT_EQ(geometry().liveLayoutParams(), engine_->settings().layoutParams());

  StageDragState drag{StageDragTarget::camera(), {0.1, 0.05}, {-0.02, 0}, {0.2, 0.1}, {-0.02, 0}, {}, {}};
  LayoutParams expected = engine_->settings().layoutParams();
  // A camera drag changes the camera's shift alone; the screen keeps its stored -0.02.
  expected.cameraShift = {0.2, 0.1};
  const StageDragGeometry g = geometry(kHalfView, drag);
  EXPECT_EQ(g.liveLayoutParams(), expected);
  EXPECT_EQ(g.homeFrame(), homeFrame()) << "the home frame ignores every shift";
  EXPECT_EQ(g.currentFrame(), resolvedLayoutFrame(engine_->layout(), expected, {1920, 1080}));
}

TEST_F(StageDragGeometryTest, OutlineRadiiAreInViewPoints) {
  editSettings([](StudioSettings& s) { s.screenCornerRadius = 0.02; });
  const StageDragGeometry g = geometry();
  // The frame gives the camera's radius in pixels, 80 * 0.5 = 40. The screen's radius comes from
  // the settings as a share instead: 0.02 * 1080 = 21.6 pixels, or 10.8 points.
  LayoutFrame f;
  f.cameraRadius = 80;
  EXPECT_DOUBLE_EQ(g.outlineRadius(true, f), 40);
  // 0.02 of the shorter side (1080), at half size.
  EXPECT_DOUBLE_EQ(g.outlineRadius(false, f), 10.8);
}

// The stage for the hit test: a camera in the bottom-left corner over the
// screen, overlays of the scene and of every scene, one selected.
class StageHitTest : public StageDragGeometryTest {
 protected:
  void SetUp() override {
    // The base class creates the engine, so it has to run before the settings are edited.
    StageDragGeometryTest::SetUp();
    editSettings([&](StudioSettings& s) {
      s.overlays = {first_, second_, overCamera_, hidden_};
      s.globalOverlays = {everyScene_};
    });
    engine_->document().setSelectedOverlayID(first_.id);
  }

  // first: 192..480 x 108..270 px, its handle centred on (480, 270).
  StageOverlay first_ = shape(0.1, 0.1, 0.15, 0.15);
  StageOverlay second_ = shape(0.2, 0.2, 0.1, 0.1);       // 384..576 x 216..324: over first's corner
  StageOverlay everyScene_ = shape(0.22, 0.05, 0.1, 0.1);  // 422..614 x 54..162: over first
  // Covers 96..173 x 864..907 pixels, which holds the point (100, 870) used below.
  StageOverlay overCamera_ = shape(0.05, 0.8, 0.04, 0.04);
  StageOverlay hidden_ = [this] {
    StageOverlay o = shape(0.6, 0.1, 0.1, 0.1);
    o.visible = false;
    return o;
  }();
};

TEST_F(StageHitTest, TargetsInTheirOrder) {
  const LayoutFrame frame = currentFrame();
  const Rect camera = engine_->visibleCameraRect(frame);
  const Rect screen = frame.screen;
  // A point where camera and screen overlap, one of the screen alone, one of neither.
  const Point cameraOverScreen{std::max(camera.minX(), screen.minX()) + 1, std::max(camera.minY(), screen.minY()) + 1};
  // These checks guard the premises of the table. If the default layout moves, the test stops here
  // instead of reporting a wrong target.
  ASSERT_TRUE(rectContains(camera, cameraOverScreen) && rectContains(screen, cameraOverScreen));
  const Point screenOnly{screen.maxX() - 2, screen.minY() + 2};
  ASSERT_FALSE(rectContains(camera, screenOnly));
  const Point emptyStage{1, 1};
  ASSERT_FALSE(rectContains(camera, emptyStage) || rectContains(screen, emptyStage));
  ASSERT_TRUE(rectContains(camera, {100, 870})) << "the small overlay must lie on the camera";
  // Under the hidden overlay lies whatever the stage has there.
  const std::optional<StageDragTarget> underHidden =
      rectContains(screen, {1200, 120}) ? std::optional(StageDragTarget::screen()) : std::nullopt;

  struct Row {
    const char* name;
    Point pixel;
    std::optional<StageDragTarget> expected;
  };
  // At half size the handle's 20-point square covers 460..500 x 250..290 pixels.
  const std::vector<Row> rows = {
      {"handle square outside the box", {486, 276}, StageDragTarget::resize(first_.id)},
      {"handle square over another overlay", {470, 262}, StageDragTarget::resize(first_.id)},
      {"just outside the handle square", {502, 292}, StageDragTarget::overlay(second_.id)},
      {"the selected overlay's box", {200, 200}, StageDragTarget::overlay(first_.id)},
      {"later scene overlay wins", {400, 230}, StageDragTarget::overlay(second_.id)},
      {"every-scene overlay wins over the scene's", {430, 120}, StageDragTarget::overlay(everyScene_.id)},
      {"overlay over the camera", {100, 870}, StageDragTarget::overlay(overCamera_.id)},
      {"camera over the screen", cameraOverScreen, StageDragTarget::camera()},
      {"screen", screenOnly, StageDragTarget::screen()},
      {"empty stage", emptyStage, std::nullopt},
      {"a hidden overlay is not there", {1200, 120}, underHidden},
      {"minimum edge belongs to the box", {192, 108}, StageDragTarget::overlay(first_.id)},
  };
  // Several rows lie in more than one box, so they test precedence. (470, 262) is in first, in
  // second and in the handle square, and the handle wins; (502, 292) has left the square and falls
  // to second. (430, 120) is in first and in the every-scene overlay, which comes later in the
  // list and wins.
  const StageDragGeometry g = geometry();
  for (const Row& row : rows) EXPECT_EQ(g.target(view(row.pixel.x, row.pixel.y)), row.expected) << row.name;
}

TEST_F(StageHitTest, MaximumEdgesAndRotationDoNotWidenTheBox) {
  // With nothing selected there is no resize handle to catch the points near the bottom-right
  // corner.
  engine_->document().setSelectedOverlayID(std::nullopt);
  editSettings([&](StudioSettings& s) {
    s.overlays = {shape(0.5, 0.1, 0.1, 0.1)};  // 960..1152 x 108..216
    s.overlays[0].rotation = 45;
    s.globalOverlays.clear();
  });
  const QUuid id = engine_->settings().overlays[0].id;
  const StageDragGeometry g = geometry({1920, 1080});  // one point per pixel
  EXPECT_EQ(g.target({960, 108}), StageDragTarget::overlay(id));
  EXPECT_EQ(g.target({1151.9, 215.9}), StageDragTarget::overlay(id));
  // The box is half open: its left and top edges belong to it, its right edge at 960 + 192 = 1152
  // and its bottom edge at 108 + 108 = 216 do not. EXPECT_NE is used because the screen may lie
  // beneath.
  EXPECT_NE(g.target({1152, 150}), StageDragTarget::overlay(id));
  EXPECT_NE(g.target({1000, 216}), StageDragTarget::overlay(id));
  // The turned box would reach here; the hit test never does.
  EXPECT_NE(g.target({1056, 100}), StageDragTarget::overlay(id));
}

TEST_F(StageHitTest, AHiddenSelectedOverlayHasNoHandle) {
  engine_->document().setSelectedOverlayID(hidden_.id);
  const Rect box = overlayPixelRect(hidden_, {1920, 1080});
  // Three pixels past the corner is well inside the 20 pixels that a handle square reaches at half
  // size, so a handle would be hit if there were one.
  EXPECT_NE(geometry().target(view(box.maxX() + 3, box.maxY() + 3)), StageDragTarget::resize(hidden_.id));
  EXPECT_FALSE(geometry().selectedOverlay().has_value());
}

TEST_F(StageDragGeometryTest, ACameraThatMayNotMoveIsNoTarget) {
  // The camera alone fills the stage: not movable, and there is no screen to hit.
  engine_->document().applyLayout(StageScene::cameraOnly);
  const LayoutFrame frame = currentFrame();
  // States the premise: the unshifted frame decides whether the camera may move. The point below
  // is in the middle of the camera, so a missing target is due to that rule and not to a miss.
  ASSERT_FALSE(movableElements(homeFrame(), {1920, 1080}).camera);
  EXPECT_EQ(geometry().target(view(frame.camera.midX(), frame.camera.midY())), std::nullopt);

  // A hidden camera (screen only) lets the point through to the screen.
  engine_->document().applyLayout(StageScene::screenOnly);
  const LayoutFrame screenOnly = currentFrame();
  ASSERT_LE(screenOnly.cameraOpacity, 0.01);
  EXPECT_EQ(geometry().target(view(screenOnly.screen.midX(), screenOnly.screen.midY())), StageDragTarget::screen());
}

TEST_F(StageDragGeometryTest, HitsFollowTheStoredShiftsNotTheDragsPreview) {
  const LayoutFrame home = currentFrame();
  const Rect camera = engine_->visibleCameraRect(home);
  const Point centre = view(camera.midX(), camera.midY());
  // The start shifts are zero, as stored, while the live shift would put the camera 576 pixels
  // right and 324 up. The hit is still found at the stored place, so the target cannot change
  // under the pointer during a drag.
  StageDragState drag{StageDragTarget::camera(), {}, {}, {0.3, -0.3}, {}, {}, {}};
  EXPECT_EQ(geometry(kHalfView, drag).target(centre), StageDragTarget::camera());
}

TEST_F(StageDragGeometryTest, CentreSnapIsSixViewPointsPerAxis) {
  struct Row {
    const char* name;
    Size view;
    Point proposed;
    Point expected;
  };
  // A 100 x 50 box is centred at (910, 515) on 1920 x 1080.
  const std::vector<Row> rows = {
      {"both axes within six points at half size", {960, 540}, {921, 504}, {910, 515}},
      {"exactly the threshold stays", {960, 540}, {922, 515}, {922, 515}},
      {"only x within reach", {960, 540}, {899, 600}, {910, 600}},
      {"only y within reach", {960, 540}, {700, 526.5}, {700, 515}},
      {"a larger preview means fewer pixels", {1920, 1080}, {916.5, 510}, {916.5, 515}},
      {"far from the centre", {960, 540}, {100, 100}, {100, 100}},
  };
  // Six view points are 12 pixels at half size. 921 is 11 from 910 and snaps, while 922 is exactly
  // 12 away and stays, so the comparison is strict. At full size the reach is 6 pixels: 916.5 is
  // 6.5 away and stays, 510 is 5 away and snaps. The axes are judged separately.
  for (const Row& row : rows)
    EXPECT_EQ(geometry(row.view).snapToCentre(row.proposed.x, row.proposed.y, 100, 50), row.expected) << row.name;
}

TEST_F(StageDragGeometryTest, ShiftRuleClampsAndSnapsHome) {
  const LayoutFrame home = homeFrame();
  const double W = 1920;
  const double H = 1080;
  // The camera sits in the bottom-left corner: it may go right until its slot
  // touches the right edge and up until it touches the top.
  const double furthestRight = (W - home.camera.maxX()) / W;
  const double furthestUp = -home.camera.minY() / H;
  // The rows that move the camera by 0.1 or less need this room, or the clamp would hide the rule
  // they test.
  ASSERT_GT(furthestRight, 0.2);

  struct Row {
    const char* name;
    Size view;
    Point start;
    Size translation;
    Point expected;
  };
  // The translation is divided by the view's size and added to the start shift: 0.1 - 48 / 960 =
  // 0.05. In the third row 0.1 - 91 / 960 = 0.005 and -0.1 + 59 / 540 = 0.009, both within 0.012,
  // so both become 0. A view side below one point is taken as 1, so 0.05 stays 0.05 where dividing
  // by 0.5 would double it.
  const std::vector<Row> rows = {
      {"a tenth of the view is a tenth of the stage", {960, 540}, {0, 0}, {96, 0}, {0.1, 0}},
      {"from the start value", {960, 540}, {0.1, 0}, {-48, -54}, {0.05, -0.1}},
      {"back within 0.012 lands home", {960, 540}, {0.1, -0.1}, {-91, 59}, {0, 0}},
      {"one axis home, the other not", {960, 540}, {0, 0}, {11, -20}, {0, -20.0 / 540}},
      {"kept on the stage", {960, 540}, {0, 0}, {5000, -5000}, {furthestRight, furthestUp}},
      {"a tiny view counts as one point", {0.5, 0.25}, {0, 0}, {0.05, 0}, {0.05, 0}},
  };
  for (const Row& row : rows) {
    StageDragState drag{StageDragTarget::camera(), row.start, {0.02, 0.03}, row.start, {0.02, 0.03}, {}, {}};
    const StageDragState after = geometry(row.view, drag).dragged(drag, row.translation);
    EXPECT_NEAR(after.camera.x, row.expected.x, 1e-12) << row.name;
    EXPECT_NEAR(after.camera.y, row.expected.y, 1e-12) << row.name;
    EXPECT_EQ(after.screen, (Point{0.02, 0.03})) << row.name << ": the screen's shift stays";
  }
  // A snapped component is exactly 0, not merely near it.
  StageDragState drag{StageDragTarget::screen(), {}, {0.005, 0}, {}, {0.005, 0}, {}, {}};
  // 0.005 + 0.5 / 960 is about 0.0055, inside the snap range, so the result is compared with 0
  // exactly.
  const StageDragState after = geometry().dragged(drag, {0.5, 0});
  EXPECT_EQ(after.screen.x, 0.0);
  EXPECT_EQ(after.camera, (Point{}));
}

TEST_F(StageDragGeometryTest, MoveRuleWorksInPixelsFromTheStartBox) {
  const StageOverlay start = shape(0.1, 0.2, 0.1, 0.1);  // 192, 216, 192 x 108
  struct Row {
    const char* name;
    Size translation;
    double x, y;
  };
  // The snapping row moves the box to 192 + 678 = 870 and 216 + 264 = 480. The centred box starts
  // at (864, 486), 6 pixels away on both axes and within the 12 allowed. The last row ends at -208
  // pixels, since overlays, unlike the camera, are not held on the stage.
  const std::vector<Row> rows = {
      {"half-size points are two pixels", {10, 20}, (192 + 20) / 1920.0, (216 + 40) / 1080.0},
      {"no movement keeps the box", {0, 0}, 0.1, 0.2},
      {"near the centre snaps on both axes", {339, 132}, (960 - 96) / 1920.0, (540 - 54) / 1080.0},
      {"past the edge is allowed", {-200, 0}, (192 - 400) / 1920.0, 0.2},
  };
  for (const Row& row : rows) {
    StageDragState drag{StageDragTarget::overlay(start.id), {}, {}, {}, {}, start, start};
    const StageOverlay moved = *geometry().dragged(drag, row.translation).overlay;
    EXPECT_NEAR(moved.x, row.x, 1e-12) << row.name;
    EXPECT_NEAR(moved.y, row.y, 1e-12) << row.name;
    EXPECT_EQ(moved.width, start.width) << row.name;
    EXPECT_EQ(moved.id, start.id) << row.name;
  }
}

TEST_F(StageDragGeometryTest, ResizeRuleScalesFromTheTopLeftWithinLimits) {
  struct Row {
    const char* name;
    OverlayKind kind;
    double width, height, fontSize;
    Size translation;
    double expectedWidth, expectedHeight, expectedFont;
  };
  // Shapes: 0.1 x 0.1 is 192 x 108 px; at half size one point is two pixels.
  const std::vector<Row> rows = {
      {"shape doubles", OverlayKind::shape, 0.1, 0.1, 0.06, {96, 0}, 0.2, 0.2, 0.06},
      {"straight down changes nothing", OverlayKind::shape, 0.1, 0.1, 0.06, {0, 300}, 0.1, 0.1, 0.06},
      {"past the left edge: twelve pixels wide", OverlayKind::shape, 0.1, 1.0, 0.06, {-500, 0}, 0.01, 12.0 / 192,
       0.06},
      {"never below 0.01 of the stage", OverlayKind::shape, 0.02, 0.011, 0.06, {-500, 0}, 0.01, 0.01, 0.06},
      {"never above three stages", OverlayKind::shape, 1.0, 0.5, 0.06, {4000, 0}, 3, 0.5 * 9920 / 1920, 0.06},
      {"factor never under 0.05", OverlayKind::shape, 2.0, 2.0, 0.06, {-5000, 0}, 0.1, 0.1, 0.06},
  };
  // The factor is the new width over the old, and the vertical movement does not count: (192 +
  // 192) / 192 = 2. Past the left edge the width stops at 12 pixels, a factor of 0.0625: the
  // height 1.0 becomes 0.0625, but the width 0.00625 is raised to 0.01. The limits apply to each
  // side separately, so proportions can change there, as when 9920 / 1920 would exceed 3 and only
  // the width is cut.
  for (const Row& row : rows) {
    StageOverlay start = shape(0.3, 0.4, row.width, row.height);
    start.kind = row.kind;
    start.fontSize = row.fontSize;
    StageDragState drag{StageDragTarget::resize(start.id), {}, {}, {}, {}, start, start};
    const StageOverlay resized = *geometry().dragged(drag, row.translation).overlay;
    EXPECT_NEAR(resized.width, row.expectedWidth, 1e-12) << row.name;
    EXPECT_NEAR(resized.height, row.expectedHeight, 1e-12) << row.name;
    EXPECT_EQ(resized.fontSize, row.expectedFont) << row.name;
    EXPECT_EQ(resized.x, start.x) << row.name;
    EXPECT_EQ(resized.y, start.y) << row.name;
  }
}

TEST_F(StageDragGeometryTest, ResizingTextScalesItsLettersWithinLimits) {
  StageOverlay original(QStringLiteral("Title"), OverlayKind::text);
  original.text = QStringLiteral("Resize me");
  const double startWidth = overlayPixelRect(original, {1920, 1080}).width;
  struct Row {
    const char* name;
    double fontSize;
    double translation;  // view points to the right
    double expectedFont;
  };
  const std::vector<Row> rows = {
      {"twice as wide, twice the letters", 0.06, startWidth / 2, 0.12},
      {"letters never above 0.4", 0.3, startWidth / 2, 0.4},
      {"letters never below 0.01", 0.011, -startWidth, 0.01},
  };
  for (const Row& row : rows) {
    original.fontSize = row.fontSize;
    // Each row measures its own start box.
    const double width = overlayPixelRect(original, {1920, 1080}).width;
    // Rescales the row's movement to the box at its own font size. Half the width in view points
    // is the whole width in pixels, so the first two rows ask for a factor of 2: 0.06 becomes
    // 0.12, while 0.3 would become 0.6 and stops at 0.4.
    const double translation = row.translation * width / startWidth;
    StageDragState drag{StageDragTarget::resize(original.id), {}, {}, {}, {}, original, original};
    const StageOverlay resized = *geometry().dragged(drag, {translation, 40}).overlay;
    EXPECT_NEAR(resized.fontSize, row.expectedFont, 1e-12) << row.name;
    EXPECT_EQ(resized.width, original.width) << row.name << ": the box shares stay";
    EXPECT_EQ(resized.height, original.height) << row.name;
  }
}

TEST_F(StageDragGeometryTest, ADragWithoutItsOverlayEditsNothing) {
  // The target names an overlay, but neither copy is present. Moving and resizing must both return
  // the state unchanged instead of reading an empty optional.
  StageDragState drag{StageDragTarget::overlay(QUuid::createUuid()), {}, {}, {}, {}, std::nullopt, std::nullopt};
  EXPECT_EQ(geometry().dragged(drag, {50, 50}), drag);
  drag.target = StageDragTarget::resize(drag.target.id);
  EXPECT_EQ(geometry().dragged(drag, {50, 50}), drag);
}

}  // namespace
}  // namespace qv
