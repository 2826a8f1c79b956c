// The marks' rules: mapping source points onto the stage, which click sprite a
// click shows, the pointer's plan, the stroke passes, the keystroke badge's
// place and the arrow picture.

#include "compositor/ArrowCursor.h"
#include "compositor/ClickMarkPlan.h"
#include "compositor/KeystrokeBadge.h"
#include "compositor/MarkMapping.h"
#include "compositor/PointerImages.h"
#include "compositor/PointerMarkLayer.h"
#include "compositor/PointerPlan.h"
#include "compositor/StrokeMarks.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

// r = the right half of the content, F = 400 x 300 at (100, 50) on a 1000 x 500 stage.
ScreenPlacement placement() { return {{0.5, 0, 0.5, 1}, {100, 50, 400, 300}, {100, 150, 400, 300}, 1, 500}; }

TEST(MarkMapping, SourcePointsLandOnTheFittedPicture) {
  struct Case {
    const char* name;
    Point source;
    std::optional<Point> expected;
  };
  const std::vector<Case> cases{
      {"the shown part's top-left is F's top-left, flipped", {0.5, 0}, Point{100, 450}},
      {"its bottom-right", {1, 1}, Point{500, 150}},
      {"an asymmetric point", {0.625, 0.25}, Point{200, 500 - 125}},
      {"just under 2 % beyond the left still maps", {0.5 - 0.0099, 0.5}, Point{100 - 0.0198 * 400, 300}},
      {"2 % beyond the bottom still maps", {0.75, 1.02}, Point{300, 500 - 356}},
      {"3 % beyond does not", {0.5 - 0.03 * 0.5, 0.5}, std::nullopt},
      {"the hidden left half does not", {0.25, 0.5}, std::nullopt},
      {"not a number does not", {NAN, 0.5}, std::nullopt},
  };
  const ScreenPlacement s = placement();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto at = stagePoint(c.source, s.shown, s.fitted, s.stageHeight);
    ASSERT_EQ(at.has_value(), c.expected.has_value());
    if (!at) continue;
    EXPECT_NEAR(at->x, c.expected->x, 1e-9);
    EXPECT_NEAR(at->y, c.expected->y, 1e-9);
  }
  EXPECT_FALSE(stagePoint({0.5, 0.5}, {0.5, 0.5, 0, 0.5}, s.fitted, 500));  // an empty r maps nothing
}

TEST(ClickMarkPlan, RadiusIsTwoPointTwoPercentWithAFloor) {
  struct Case {
    double unit, clickSize;
    int radius;
  };
  const std::vector<Case> cases{
      {1080, 1, 24},     // 23.76 rounded
      {1080, 2, 48},     // 47.52
      {720, 1, 16},      // 15.84
      {100, 1, 6},       // 2.2 lifted to the floor
      {1080, 0, 6},      {1080, -3, 6}, {1080, NAN, 6},
      {1080, 1e9, 1080}, // a stored size out of all range stops at the stage
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " x " << c.clickSize);
    EXPECT_EQ(clickRadius(c.unit, c.clickSize), c.radius);
  }
}

TEST(ClickMarkPlan, LifeFramesStylesAndColours) {
  struct Case {
    const char* name;
    CaptureKind kind;
    double duration;
    double age;
    bool isRight;
    std::optional<ClickMarkPlan> expected;
  };
  auto plan = [](ClickStyle style, uint32_t colour, int frame) { return ClickMarkPlan{style, colour, 24, frame}; };
  const std::vector<Case> cases{
      {"a fresh click is frame 0", CaptureKind::display, 0.55, 0, false, plan(ClickStyle::ripple, 0x6BB3FF, 0)},
      {"halfway is frame 15", CaptureKind::display, 0.5, 0.25, false, plan(ClickStyle::ripple, 0x6BB3FF, 15)},
      {"just before the end is frame 29", CaptureKind::display, 0.5, 0.499, false,
       plan(ClickStyle::ripple, 0x6BB3FF, 29)},
      {"at the duration it is gone", CaptureKind::display, 0.55, 0.55, false, std::nullopt},
      {"past it too", CaptureKind::display, 0.55, 3, false, std::nullopt},
      {"a negative age draws nothing", CaptureKind::display, 0.55, -0.01, false, std::nullopt},
      {"0.1 s lives as 0.15 s", CaptureKind::display, 0.1, 0.12, false, plan(ClickStyle::ripple, 0x6BB3FF, 24)},
      {"0.1 s is not over at 0.1", CaptureKind::display, 0.1, 0.1, false, plan(ClickStyle::ripple, 0x6BB3FF, 20)},
      {"0.1 s is over at 0.15", CaptureKind::display, 0.1, 0.15, false, std::nullopt},
      {"right clicks have their colour", CaptureKind::display, 0.55, 0, true, plan(ClickStyle::ripple, 0xFF8A5B, 0)},
      {"mirroring a phone uses the tap style", CaptureKind::mirroring, 0.55, 0, false,
       plan(ClickStyle::touch, 0x6BB3FF, 0)},
      {"a cabled device keeps the click style", CaptureKind::device, 0.55, 0, false,
       plan(ClickStyle::ripple, 0x6BB3FF, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudioSettings settings;
    settings.captureKind = c.kind;
    settings.clickDuration = c.duration;
    EXPECT_EQ(clickMarkPlan(c.isRight, settings, c.age, 1080), c.expected);
  }
  StudioSettings none;
  none.clickStyle = ClickStyle::none;
  EXPECT_FALSE(clickMarkPlan(false, none, 0, 1080));
  none.captureKind = CaptureKind::mirroring;  // the tap style is still touch
  EXPECT_TRUE(clickMarkPlan(false, none, 0, 1080));
  EXPECT_EQ(plan(ClickStyle::ripple, 0x6BB3FF, 7).key(), QStringLiteral("ripple|7058431|24|7"));
  EXPECT_DOUBLE_EQ(plan(ClickStyle::ring, 0, 15).progress(), 0.5);
}

TEST(ClickMarks, SpriteCacheEmptiesPastSixHundred) {
  PointerMarkLayer marks([](double) { return drawnArrowCursor(); });
  StudioSettings settings;
  settings.clickSize = 0;  // radius 6: small sprites
  auto add = [&](uint32_t colour) {
    settings.clickColorHex = colour;
    return marks.clickImage(false, settings, 0, {50, 50}, 1080);
  };
  for (uint32_t colour = 0; colour < 601; ++colour) ASSERT_TRUE(add(colour));
  EXPECT_EQ(marks.clickCacheCount(), 601u);
  add(0);  // a hit stores nothing
  EXPECT_EQ(marks.clickCacheCount(), 601u);
  add(601);
  EXPECT_EQ(marks.clickCacheCount(), 1u);

  // The sprite is centred on the point: side 18 around (50, 50).
  const auto image = add(601);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->extent(), (IntRect{41, 41, 18, 18}));
  settings.clickStyle = ClickStyle::none;
  EXPECT_FALSE(marks.clickImage(false, settings, 0, {50, 50}, 1080));
}

TEST(PointerPlan, VisibilityPlaceAndScale) {
  const ScreenPlacement s = placement();  // F 400 wide over half the content
  auto inputsWith = [](std::optional<double> alpha, bool showCursor, std::optional<Point> cursor) {
    CompositeInputs inputs;
    inputs.anim.cursorAlpha = alpha;
    inputs.settings.showCursor = showCursor;
    inputs.settings.cursorScale = 1.5;
    inputs.overlays.cursor = cursor;
    inputs.overlays.contentPointWidth = 1600;  // half of it shown: 800 points on 400 px
    return inputs;
  };
  struct Case {
    const char* name;
    CompositeInputs inputs;
    bool drawn;
    double alpha;
  };
  const std::vector<Case> cases{
      {"shown by the settings", inputsWith(std::nullopt, true, Point{0.75, 0.5}), true, 1},
      {"hidden by the settings", inputsWith(std::nullopt, false, Point{0.75, 0.5}), false, 0},
      {"an animated alpha wins over the settings", inputsWith(0.4, false, Point{0.75, 0.5}), true, 0.4},
      {"an alpha of 0.01 hides it", inputsWith(0.01, true, Point{0.75, 0.5}), false, 0},
      {"no position, no pointer", inputsWith(1.0, true, std::nullopt), false, 0},
      // F's left edge is x 100: 0.5 - 0.004 of r's width is 1.6 px left of it.
      {"1.6 px outside the picture is drawn", inputsWith(1.0, true, Point{0.5 - 0.002, 0.5}), true, 1},
      {"3.2 px outside is not", inputsWith(1.0, true, Point{0.5 - 0.004, 0.5}), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plan = pointerPlan(c.inputs, s);
    ASSERT_EQ(plan.has_value(), c.drawn);
    if (!plan) continue;
    EXPECT_NEAR(plan->alpha, c.alpha, 1e-12);
    EXPECT_FALSE(plan->touch);
    EXPECT_NEAR(plan->cursorScale, 400.0 / 800 * 1.5, 1e-12);
  }
  CompositeInputs touch = inputsWith(1.0, true, Point{0.75, 0.5});
  touch.overlays.cursorAsTouch = true;
  ScreenPlacement faded = s;
  faded.opacity = 0.5;
  const auto plan = pointerPlan(touch, faded);
  ASSERT_TRUE(plan);
  EXPECT_TRUE(plan->touch);
  EXPECT_NEAR(plan->touchRadius, 0.5 * 20 * 1.5 / 1.4, 1e-12);
  EXPECT_NEAR(plan->alpha, 0.5, 1e-12);
  EXPECT_EQ(plan->at, (Point{300, 300}));
  // Unknown content width counts as one point per unit: k = F.width.
  touch.overlays.contentPointWidth = 0;
  EXPECT_NEAR(pointerPlan(touch, s)->touchRadius, 400 * 20 * 1.5 / 1.4, 1e-9);
}

// The window system's own picture: 32 x 16 pixels at 2 pixels per point with
// its hot spot 8 px right and 4 px down, drawn at 3 output pixels per point.
TEST(PointerImages, TheSystemsPictureIsScaledFromItsPointsAndHangsFromItsHotSpot) {
  PointerImages images([](double) { return drawnArrowCursor(); });
  CursorImage shape{PixelBuffer::make(32, 16), {8, 4}, 2, 7};
  ASSERT_FALSE(shape.pixels.isNull());
  const PlacedImage drawn = images.cursorImage({300, 200}, 3, shape);
  ASSERT_FALSE(drawn.isEmpty());
  EXPECT_EQ(drawn.pixels.width(), 48);
  EXPECT_EQ(drawn.pixels.height(), 24);
  // Hot spot 12 px in and 6 px down: left edge 288, top edge at 206, bottom 182.
  EXPECT_EQ(drawn.extent(), (IntRect{288, 182, 48, 24}));
  // Kept while serial and scale stay; a new serial is a new picture.
  EXPECT_EQ(images.cursorImage({0, 0}, 3, shape).pixels, drawn.pixels);
  CursorImage other{PixelBuffer::make(32, 16), {8, 4}, 2, 8};
  EXPECT_FALSE(images.cursorImage({0, 0}, 3, other).pixels == drawn.pixels);
  // At its own size the picture is handed on untouched.
  EXPECT_EQ(images.cursorImage({0, 0}, 2, other).pixels, other.pixels);
  // The arrow's cache is not disturbed by the system's picture.
  EXPECT_EQ(images.cursorImage({0, 0}, 2).pixels.width(), 28);
}

TEST(PointerImages, CachesAndPlacesThePictures) {
  int loads = 0;
  PointerImages images([&](double) {
    ++loads;
    return drawnArrowCursor();  // 14 x 22 points, hot spot (1, 1)
  });
  EXPECT_EQ(PointerImages::quarterStep(1.13), 1.25);
  EXPECT_EQ(PointerImages::quarterStep(1.12), 1.0);
  const PlacedImage arrow = images.cursorImage({300, 200}, 2.1);  // q = 2
  ASSERT_FALSE(arrow.isEmpty());
  EXPECT_EQ(arrow.pixels.width(), 28);
  EXPECT_EQ(arrow.pixels.height(), 44);
  // Hot spot 2 px in from the left, 2 px down from the top: the picture hangs below-right.
  EXPECT_EQ(arrow.extent(), (IntRect{298, 200 - 42, 28, 44}));
  images.cursorImage({10, 10}, 1.95);  // the same quarter step
  EXPECT_EQ(loads, 1);
  images.cursorImage({10, 10}, 1.5);
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(images.cursorImage({10, 10}, 0.1).isEmpty());  // rounds to 0
  // A stored scale out of all range is held to a picture of sane size.
  EXPECT_LE(images.cursorImage({10, 10}, 1e9).pixels.width(), int(14 * PointerImages::largestCursorScale));

  const PlacedImage dot = images.touchImage({100, 80}, 10);
  ASSERT_FALSE(dot.isEmpty());
  EXPECT_EQ(dot.pixels.width(), 24);  // ceil(2.4 x 10)
  EXPECT_EQ(dot.extent(), (IntRect{88, 68, 24, 24}));
  EXPECT_EQ(images.touchImage({0, 0}, 10.7).pixels, dot.pixels);  // the same whole radius
  EXPECT_NE(images.touchImage({0, 0}, 11).pixels, dot.pixels);
  EXPECT_TRUE(images.touchImage({0, 0}, NAN).isEmpty());
  EXPECT_LE(images.touchImage({0, 0}, 1e9).pixels.width(), int(std::ceil(2.4 * PointerImages::largestTouchRadius)));
}

TEST(ArrowCursor, TheThemesArrowOrADrawnOne) {
  const ArrowCursor drawn = drawnArrowCursor();
  ASSERT_FALSE(drawn.pixels.isNull());
  EXPECT_FALSE(drawn.fromTheme);
  // The tip at the top-left: the pixel under the hot spot's corner is painted,
  // the opposite corner is clear.
  EXPECT_GT(test::alphaAt(drawn.pixels, 6, 8), 200);
  EXPECT_EQ(test::alphaAt(drawn.pixels, drawn.pixels.width() - 2, 2), 0);

  // The build installs a cursor theme; its arrow is read at the asked size.
  const ArrowCursor themed = loadArrowCursor(2);
  ASSERT_TRUE(themed.fromTheme);
  EXPECT_NEAR(themed.points.width, 24, 1e-9);
  EXPECT_GE(themed.pixels.width(), 48);
  EXPECT_LT(themed.hotSpot.x, themed.points.width / 2);  // the arrow points up-left
  EXPECT_LT(themed.hotSpot.y, themed.points.height / 2);
}

TEST(StrokeMarks, WidthsAndLaserLayers) {
  EXPECT_DOUBLE_EQ(strokeBaseWidth(1080), 1080 * 0.006);
  EXPECT_DOUBLE_EQ(strokeBaseWidth(300), 3);  // 1.8 lifted to 3
  const double w0 = 6;
  StrokeMark pen{{{0, 0}, {1, 1}}, 0.5, 0x112233, false};
  const auto penPasses = strokePasses(pen, 0x6BB3FF, w0);
  ASSERT_EQ(penPasses.size(), 1u);
  EXPECT_DOUBLE_EQ(penPasses[0].width, w0);
  EXPECT_EQ(penPasses[0].glowBlur, 0);
  EXPECT_EQ(penPasses[0].color.rgb() & 0xFFFFFF, 0x112233u);
  EXPECT_NEAR(penPasses[0].color.alphaF(), 0.5, 1e-4);

  StrokeMark laser{{{0, 0}, {1, 1}}, 0.8, std::nullopt, true};
  const auto laserPasses = strokePasses(laser, 0xFF0000, w0);
  ASSERT_EQ(laserPasses.size(), 2u);
  // The glowing line in the drawing colour (the stroke has none of its own)...
  EXPECT_DOUBLE_EQ(laserPasses[0].width, 1.1 * w0);
  EXPECT_DOUBLE_EQ(laserPasses[0].glowBlur, 3 * w0);
  EXPECT_EQ(laserPasses[0].color.rgb() & 0xFFFFFF, 0xFF0000u);
  EXPECT_NEAR(laserPasses[0].color.alphaF(), 0.8, 1e-4);
  EXPECT_EQ(laserPasses[0].glowColor.rgb() & 0xFFFFFF, 0xFF0000u);
  EXPECT_NEAR(laserPasses[0].glowColor.alphaF(), 0.72, 1e-4);
  // ...then a white core without glow.
  EXPECT_DOUBLE_EQ(laserPasses[1].width, 0.4 * w0);
  EXPECT_EQ(laserPasses[1].glowBlur, 0);
  EXPECT_EQ(laserPasses[1].color.rgb() & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_NEAR(laserPasses[1].color.alphaF(), 0.68, 1e-4);
}

TEST(StrokeMarks, StrokesOutsideTheShownPartDrawNothing) {
  const ScreenPlacement s = placement();  // only the right half of the content is shown
  struct Case {
    const char* name;
    std::vector<Point> points;
    std::size_t kept;
  };
  const std::vector<Case> cases{
      {"one point", {{0.75, 0.5}}, 1},
      {"all in the hidden half", {{0.1, 0.1}, {0.3, 0.9}}, 0},
      {"one of two shown", {{0.1, 0.1}, {0.75, 0.5}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeMark stroke{c.points, 1, std::nullopt, false};
    EXPECT_EQ(mappedStroke(stroke, s).size(), c.kept);
    EXPECT_TRUE(strokesImage({stroke}, 0xFF0000, s, 1000, 500).isEmpty());
  }
}

TEST(KeystrokeBadge, CentredAFifthOfTheHeightUp) {
  struct Case {
    double width, height;
    Size text;
  };
  for (const Case& c : std::vector<Case>{{1920, 1080, {200, 40}}, {1080, 1920, {90, 30}}, {640, 360, {33, 17}}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const PillText pill = keystrokePill(QStringLiteral("Ctrl+K"), c.width, c.height);
    const double s = std::min(c.width, c.height) * 0.034;
    EXPECT_DOUBLE_EQ(pill.size, s);
    EXPECT_EQ(pill.weight, QFont::DemiBold);
    EXPECT_FALSE(pill.monospacedDigits);
    EXPECT_FALSE(pill.colorHex);
    EXPECT_TRUE(pill.background);
    const KeystrokeBadge badge = keystrokeBadge(pill, c.text, c.width, c.height);
    EXPECT_NEAR(badge.box.width, c.text.width + 1.4 * s, 1e-9);
    EXPECT_NEAR(badge.box.height, c.text.height + 0.8 * s, 1e-9);
    EXPECT_NEAR(badge.box.midX(), 0.5 * c.width, 1e-9);
    EXPECT_NEAR(badge.box.midY(), 0.2 * c.height, 1e-9);  // image space: above the bottom edge
    EXPECT_NEAR(badge.textOrigin.x, badge.box.x + 0.7 * s, 1e-9);
    EXPECT_NEAR(badge.textOrigin.y, badge.box.y + 0.4 * s, 1e-9);
  }
}

}  // namespace
}  // namespace qv
