// The screen layer's numbers: the shown part of the content, the device frame's
// share of corners and bezel, the look in force, and the zoom and pan blurs.

#include "compositor/ScreenGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

void expectRectNear(const Rect& actual, const Rect& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

TEST(ShownSourceRect, PlacesTheZoomWindowInsideTheCrop) {
  struct Case {
    const char* name;
    Rect visible;
    Rect crop;
    Rect expected;
  };
  const std::vector<Case> cases{
      {"a whole crop shows the zoom window as it is", {0.2, 0.3, 0.5, 0.5}, {0, 0, 1, 1}, {0.2, 0.3, 0.5, 0.5}},
      {"a crop within a thousandth of whole counts as whole", {0.2, 0.3, 0.5, 0.5}, {0.0008, 0, 0.9992, 1},
       {0.2, 0.3, 0.5, 0.5}},
      {"no zoom shows the crop", {0, 0, 1, 1}, {0.1, 0.1, 0.8, 0.8}, {0.1, 0.1, 0.8, 0.8}},
      {"a centred half window keeps its share of the crop", {0.25, 0.25, 0.5, 0.5}, {0.1, 0.1, 0.8, 0.8},
       {0.3, 0.3, 0.4, 0.4}},
      {"a window near the right edge is moved left to the crop's edge", {0.7, 0.25, 0.5, 0.5}, {0.2, 0, 0.6, 1},
       {0.5, 0.25, 0.3, 0.5}},
      {"a window near the top-left is moved into the crop", {0, 0, 0.25, 0.25}, {0.2, 0.3, 0.6, 0.6},
       {0.2, 0.3, 0.15, 0.15}},
      {"the centre is kept in content terms, not scaled into the crop", {0.35, 0.15, 0.5, 0.5}, {0, 0, 0.8, 0.8},
       {0.4, 0.2, 0.4, 0.4}},
      {"a window over the full width keeps the crop's x", {0, 0.25, 1, 0.5}, {0.1, 0.1, 0.8, 0.8},
       {0.1, 0.3, 0.8, 0.4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect shown = shownSourceRect(c.visible, c.crop);
    expectRectNear(shown, c.expected);
    // Whatever the window, the shown part never leaves the crop.
    EXPECT_GE(shown.minX(), c.crop.minX() - 1e-12);
    EXPECT_LE(shown.maxX(), c.crop.maxX() + 1e-12);
  }
}

TEST(ScreenGeometry, RectanglesAndTheDeviceFramesShare) {
  // A 1000 x 500 stage, the layout's screen rectangle 400 x 300 at (100, 50),
  // a 4:3 frame: the fitted rect is the layout rectangle, T its flip.
  struct Case {
    double deviceAmount;
    double radius;
    double bezel;
  };
  // corner 0.02 x 500 = 10 px; 13 % of T's shorter side = 39 px; 3 % = 9 px.
  const std::vector<Case> cases{{0, 10, 0}, {0.5, 24.5, 4.5}, {1, 39, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deviceAmount);
    ScreenLookValues look;
    look.cornerFraction = 0.02;
    look.deviceAmount = c.deviceAmount;
    const ScreenGeometry g = screenGeometry(look, {0, 0, 1, 1}, {100, 50, 400, 300}, {0, 0, 800, 600}, 1000, 500);
    expectRectNear(g.fitted, {100, 50, 400, 300});
    expectRectNear(g.target, {100, 150, 400, 300});
    expectRectNear(g.sourcePixels, {0, 0, 800, 600});
    EXPECT_NEAR(g.radius, c.radius, 1e-9);
    EXPECT_NEAR(g.bezel, c.bezel, 1e-9);
    expectRectNear(g.outer, {100 - c.bezel, 150 - c.bezel, 400 + 2 * c.bezel, 300 + 2 * c.bezel});
  }
}

TEST(ScreenGeometry, TheCropDecidesTheAspectAndTheSourcePixels) {
  ScreenLookValues look;
  look.crop = {0.5, 0, 0.5, 1};  // the right half of a 1600 x 900 frame: 800 x 900
  const ScreenGeometry g = screenGeometry(look, {0, 0, 1, 1}, {0, 0, 1600, 900}, {0, 0, 1600, 900}, 1600, 900);
  expectRectNear(g.fitted, {0.5 * (1600 - 800), 0, 800, 900});
  expectRectNear(g.sourcePixels, {800, 0, 800, 900});
  // A zoom window in the upper half of the content: in image space (y up) the
  // source pixels are the top rows.
  look.crop = {0, 0, 1, 1};
  const ScreenGeometry top = screenGeometry(look, {0, 0, 0.5, 0.5}, {0, 0, 1600, 900}, {0, 0, 1600, 900}, 1600, 900);
  expectRectNear(top.sourcePixels, {0, 450, 800, 450});
}

TEST(ScreenLook, AnimatedValuesWinOverTheSettings) {
  struct Case {
    CaptureKind kind;
    bool deviceFrame;
    double expected;
  };
  const std::vector<Case> cases{{CaptureKind::display, true, 0},  {CaptureKind::window, true, 0},
                                {CaptureKind::area, true, 0},     {CaptureKind::device, true, 1},
                                {CaptureKind::mirroring, true, 1}, {CaptureKind::device, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(rawValue(c.kind)) + (c.deviceFrame ? " frame on" : " frame off"));
    StudioSettings settings;
    settings.captureKind = c.kind;
    settings.deviceFrame = c.deviceFrame;
    EXPECT_EQ(resolvedScreenLook(settings, {}).deviceAmount, c.expected);
    LookAnimation anim;
    anim.deviceFrame = 0.25;
    EXPECT_EQ(resolvedScreenLook(settings, anim).deviceAmount, 0.25);
  }

  StudioSettings settings;
  settings.screenShadow = false;
  settings.screenCornerRadius = 0.05;
  settings.screenCropLeft = 0.1;
  settings.screenBorderWidth = 0.01;
  settings.screenBorderHex = 0x123456;
  const ScreenLookValues fromSettings = resolvedScreenLook(settings, {});
  EXPECT_EQ(fromSettings.shadowAmount, 0);
  EXPECT_EQ(fromSettings.cornerFraction, 0.05);
  EXPECT_EQ(fromSettings.crop, settings.screenLook().sourceRect());
  EXPECT_EQ(fromSettings.borderWidth, 0.01);
  EXPECT_EQ(fromSettings.borderHex, 0x123456u);
  LookAnimation anim;
  anim.shadow = 0.4;
  anim.screenCornerRadius = 0.1;
  anim.screenCrop = Rect{0.2, 0.2, 0.5, 0.5};
  const ScreenLookValues animated = resolvedScreenLook(settings, anim);
  EXPECT_EQ(animated.shadowAmount, 0.4);
  EXPECT_EQ(animated.cornerFraction, 0.1);
  EXPECT_EQ(animated.crop, (Rect{0.2, 0.2, 0.5, 0.5}));
}

TEST(ScreenLook, ColourControlsOnlyBeyondATenthOfAPercent) {
  struct Case {
    double brightness, contrast, saturation;
    bool expected;
  };
  const std::vector<Case> cases{{0, 1, 1, false},      {0, 1.0005, 1, false}, {0.0009, 1, 1, false},
                                {0, 1, 0.9995, false}, {0.002, 1, 1, true},   {0, 1.002, 1, true},
                                {0, 1, 0.998, true},   {-0.2, 1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.brightness << " " << c.contrast << " " << c.saturation);
    ScreenLookValues look;
    look.brightness = c.brightness;
    look.contrast = c.contrast;
    look.saturation = c.saturation;
    EXPECT_EQ(needsColorControls(look), c.expected);
  }
}

TEST(ScreenBlur, ThresholdsAndCaps) {
  // F is 400 px wide; r is the whole content unless a case narrows it.
  struct Case {
    const char* name;
    double zoomVelocity;
    Point panVelocity;
    double shownWidth;
    double zoomAmount;
    bool zoomActive;
    double panRadius;
    bool panActive;
  };
  const std::vector<Case> cases{
      {"still", 0, {0, 0}, 1, 0, false, 0, false},
      {"zoom 0.1 gives strength 0.6: no blur", 0.1, {0, 0}, 1, 0.6, false, 0, false},
      {"zoom 0.14 gives 0.84: blurred", 0.14, {0, 0}, 1, 0.84, true, 0, false},
      {"a zoom-out counts alike", -0.14, {0, 0}, 1, 0.84, true, 0, false},
      {"zoom 5 is capped at 18", 5, {0, 0}, 1, 18, true, 0, false},
      {"pan 0.2 gives 0.67 px: no blur", 0, {0.2, 0}, 1, 0, false, 0.2 * 400 / 120, false},
      {"pan 0.3 gives 1 px: blurred", 0, {0, 0.3}, 1, 0, false, 1, true},
      {"a zoomed-in window blurs more", 0, {0.06, 0.08}, 0.5, 0, false, 0.1 * 400 / 0.5 / 120, false},
      {"a tiny window counts as 5 %", 0, {0.01, 0}, 0.001, 0, false, 0.01 * 400 / 0.05 / 120, false},
      {"pan is capped at 24", 0, {100, 0}, 1, 0, false, 24, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenGeometry g;
    g.fitted = {100, 50, 400, 300};
    g.shown = {0, 0, c.shownWidth, 1};
    LookAnimation anim;
    anim.zoomVelocity = c.zoomVelocity;
    anim.panVelocity = c.panVelocity;
    const ScreenBlur blur = screenBlur(anim, g, 500);
    EXPECT_NEAR(blur.zoomAmount, c.zoomAmount, 1e-9);
    EXPECT_EQ(blur.zoomActive, c.zoomActive);
    EXPECT_NEAR(blur.panRadius, c.panRadius, 1e-9);
    EXPECT_EQ(blur.panActive, c.panActive);
  }
}

TEST(ScreenBlur, TheZoomCentreAndPanAngleInImageSpace) {
  ScreenGeometry g;
  g.fitted = {100, 50, 400, 300};
  g.shown = {0.5, 0, 0.5, 0.5};
  LookAnimation anim;
  // Absent: the centre of r, i.e. the middle of F, flipped.
  EXPECT_EQ(screenBlur(anim, g, 500).zoomCentre, (Point{300, 500 - 200}));
  // The source point (0.625, 0.125): a quarter into r on both axes.
  anim.zoomCenter = Point{0.625, 0.125};
  EXPECT_EQ(screenBlur(anim, g, 500).zoomCentre, (Point{200, 500 - 125}));
  // The window moving right: the content streaks along the x axis.
  anim.panVelocity = {1, 0};
  EXPECT_NEAR(std::abs(screenBlur(anim, g, 500).panAngle), M_PI, 1e-12);
  // Moving down in source space (y down) is up in image space.
  anim.panVelocity = {0, 1};
  EXPECT_NEAR(screenBlur(anim, g, 500).panAngle, M_PI / 2, 1e-12);
}

}  // namespace
}  // namespace qv
