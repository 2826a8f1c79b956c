/*
 * Steps three smoothers through chosen times and compares them with expected values: the cursor
 * position, the look of the camera picture, and the zoom with its centre. No real clock is
 * involved, so a run repeats exactly. The cursor and zoom steps take a point in time and measure
 * the gap since the previous call, while the look step takes elapsed seconds directly. Easing
 * covers a share 1 - exp(-rate × seconds) of the remaining way.
 */
#include "engine/CursorSmoother.h"
#include "engine/LookSmoother.h"
#include "engine/ZoomController.h"
#include "model/StudioSettings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qv;

namespace {

constexpr double tol = 1e-12;

void expectNear(Point a, Point b, double eps = tol) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

// The return lies about 0.07 from the old position, far under the jump limit, so landing on it
// exactly shows that the old position was forgotten.
TEST(CursorSmoother, SnapsFirstForgetsOffContentAndSnapsOnReturn) {
  CursorSmoother c;
  expectNear(*c.step(Point{0.2, 0.3}, 10.0, 22), {0.2, 0.3});
  EXPECT_FALSE(c.step(std::nullopt, 10.05, 22).has_value());
  EXPECT_FALSE(c.position.has_value());
  expectNear(*c.step(Point{0.25, 0.35}, 10.1, 22), {0.25, 0.35});
}

TEST(CursorSmoother, JumpsOverTheLimitSnapAndShorterOnesEase) {
  struct Row { double jump; bool snaps; };
  for (Row row : {Row{0.36, true}, Row{0.34, false}}) {
    CursorSmoother c;
    c.step(Point{0.1, 0.5}, 1.0, 22);
    const Point got = *c.step(Point{0.1 + row.jump, 0.5}, 1.05, 22);
    // 22 × 0.05 = 1.1 gives k ≈ 0.667, so the 0.34 jump ends near 0.327 instead of 0.44.
    const double k = 1 - std::exp(-22 * 0.05);
    const double expected = row.snaps ? 0.1 + row.jump : 0.1 + k * row.jump;
    EXPECT_NEAR(got.x, expected, tol) << "jump " << row.jump;
  }
}

// A gap of 0.5 s counts as 0.1 s, so it lands where the true 0.1 s step does; a time before the
// last one counts as zero and moves nothing.
TEST(CursorSmoother, StepSecondsAreClampedToATenthAndNeverNegative) {
  CursorSmoother late, tenth, backwards;
  for (CursorSmoother* c : {&late, &tenth, &backwards}) c->step(Point{0.1, 0.1}, 5.0, 22);
  const Point a = *late.step(Point{0.3, 0.1}, 5.5, 22);
  const Point b = *tenth.step(Point{0.3, 0.1}, 5.1, 22);
  const Point c = *backwards.step(Point{0.3, 0.1}, 4.0, 22);
  expectNear(a, b);
  expectNear(c, {0.1, 0.1});
  EXPECT_GT(a.x, 0.1);
}

TEST(LookSmoother, FirstStepSnapsEveryFieldToItsTarget) {
  StudioSettings s;
  s.screenShadow = false;
  s.mirrorCamera = false;
  s.removeBackground = true;
  s.cameraBrightness = 0.3;
  s.cameraZoom = 1.4;
  LookSmoother look;
  look.step(s, true, std::nullopt, 0);
  EXPECT_TRUE(look.started);
  EXPECT_EQ(look.shadow, 0);
  EXPECT_EQ(look.flip, 1);
  EXPECT_EQ(look.bgRemoval, 1);
  EXPECT_EQ(look.spotlight, 1);
  EXPECT_EQ(look.brightness, 0.3);
  EXPECT_EQ(look.camZoom, 1.4);
  expectNear(look.focus, {0.5, 0.5});  // no face: focus keeps its value
}

TEST(LookSmoother, EasesWithTheTransitionDurationAndAtLeastPoint15) {
  struct Row { double duration; double dt; };
  for (Row row : {Row{0.55, 0.033}, Row{0.0, 0.02}}) {
    StudioSettings s;
    s.transitionDuration = row.duration;
    LookSmoother look;
    look.step(s, false, std::nullopt, 0);
    s.screenShadow = false;  // shadow 1 → 0
    s.mirrorCamera = false;  // flip −1 → +1
    look.step(s, false, std::nullopt, row.dt);
    // With a duration of 0 the 0.15 floor avoids a division by zero: -3.2 × 0.02 / 0.15 ≈ -0.427,
    // which leaves the shadow near 0.653. The flip uses 0.8 of that exponent and spans 2, from -1
    // to +1.
    const double sExp = -3.2 * row.dt / std::max(row.duration, 0.15);
    EXPECT_NEAR(look.shadow, 1 - (1 - std::exp(sExp)), tol);
    EXPECT_NEAR(look.flip, -1 + 2 * (1 - std::exp(0.8 * sExp)), tol);
  }
}

TEST(LookSmoother, AutoFramingTargets) {
  struct Row { double faceHeight; double userZoom; bool mirror; double faceMidX; double zoomTarget; double focusX; bool frames; };
  const Row rows[] = {
      {0.1, 1.0, false, 0.5, 2.5, 0.5, true},   // 0.3/0.1 = 3 is capped at 2.5
      {0.25, 1.5, false, 0.5, 1.5, 0.5, true},  // never below the user's zoom
      {0.2, 1.0, true, 0.3, 1.5, 0.7, true},    // mirrored: x flips
      {0.02, 1.0, false, 0.5, 1.0, 0.5, false}, // too small: no face
  };
  for (const Row& r : rows) {
    StudioSettings s;
    s.cameraAutoFrame = true;
    s.cameraZoom = r.userZoom;
    s.mirrorCamera = r.mirror;
    const Rect face{r.faceMidX - 0.05, 0.4, 0.1, r.faceHeight};
    LookSmoother look;
    // Being the first step, this snaps, so the targets can be read without easing.
    look.step(s, false, face, 0);
    EXPECT_NEAR(look.camZoom, r.zoomTarget, tol) << r.faceHeight;
    EXPECT_EQ(look.focusAmount, r.frames ? 1 : 0);
    // The focus height is the face's middle less 0.06: a face height of 0.2 gives 0.4 + 0.1 - 0.06
    // = 0.44.
    if (r.frames) expectNear(look.focus, {r.focusX, 0.4 + r.faceHeight / 2 - 0.06});
  }
}

TEST(LookSmoother, FramingHoldsWhileAutoFramingIsOnAndFadesWhenOff) {
  StudioSettings s;
  s.cameraAutoFrame = true;
  LookSmoother look;
  look.step(s, false, Rect{0.4, 0.4, 0.2, 0.2}, 0);
  ASSERT_EQ(look.focusAmount, 1);
  look.step(s, false, std::nullopt, 0.05);
  EXPECT_EQ(look.focusAmount, 1);
  s.cameraAutoFrame = false;
  look.step(s, false, std::nullopt, 0.05);
  EXPECT_LT(look.focusAmount, 1);
}

TEST(ZoomController, ClickZoomsInHoldsThenSnapsBackToExactlyOne) {
  ZoomController z;
  z.step(Point{0.5, 0.5}, 0);
  z.clicked(Point{0.8, 0.2}, 0);
  for (double t = 1.0 / 30; t < 2.0; t += 1.0 / 30) z.step(Point{0.8, 0.2}, t);
  EXPECT_NEAR(z.zoom, 1.8, 1e-3);
  EXPECT_NEAR(z.center.x, 0.8, 1e-3);
  double t = 2.0;
  for (; t < 10; t += 1.0 / 30) z.step(Point{0.8, 0.2}, t);
  EXPECT_EQ(z.zoom, 1.0);  // exactly, never 1.0019
  EXPECT_EQ(z.targetZoom, 1.0);
}

TEST(ZoomController, WithoutAutomaticZoomAClickDoesNothingButOptionZoomsAndReleasesAtOnce) {
  ZoomController z;
  z.enabled = false;
  z.step(Point{0.3, 0.3}, 0);
  z.clicked(Point{0.3, 0.3}, 0);
  z.step(Point{0.3, 0.3}, 0.1);
  EXPECT_EQ(z.zoom, 1.0);
  z.optionHeld = true;
  z.step(Point{0.3, 0.3}, 0.2);
  EXPECT_GT(z.zoom, 1.0);
  // The target jumps at once while the zoom itself is still easing towards it.
  EXPECT_EQ(z.targetZoom, 1.8);
  z.optionHeld = false;
  z.step(Point{0.3, 0.3}, 0.3);
  EXPECT_EQ(z.targetZoom, 1.0);  // no hold
}

TEST(ZoomController, AfterOptionWithAutomaticZoomTheZoomHoldsWithTheDeadZone) {
  ZoomController z;
  z.optionHeld = true;
  z.step(Point{0.5, 0.5}, 0);
  z.optionHeld = false;
  z.step(Point{0.6, 0.5}, 1.0);  // inside the dead zone (0.3/1.8 ≈ 0.167)
  EXPECT_EQ(z.targetZoom, 1.8);
  EXPECT_NEAR(z.targetCenter.x, 0.5, tol);
  z.step(Point{0.9, 0.5}, 2.0);  // outside: the centre follows to the zone's edge
  EXPECT_NEAR(z.targetCenter.x, 0.9 - 0.3 / 1.8, tol);
  // The pointer moves at 1.0 and 2.0 do not count as activity; if the last one did, just 0.6 s
  // would have passed and the zoom would still hold.
  z.step(Point{0.9, 0.5}, 2.6);  // 2.6 s since the last activity
  EXPECT_EQ(z.targetZoom, 1.0);
}

TEST(ZoomController, LockWithThePointerOffTheContent) {
  for (bool automatic : {false, true}) {
    ZoomController z;
    z.enabled = automatic;
    z.manualZoom = true;
    z.step(Point{0.5, 0.5}, 0);
    // Off the content the lock no longer keeps the zoom: it ends at once without automatic zoom,
    // and after the hold with it.
    z.step(std::nullopt, 1.0);
    EXPECT_EQ(z.targetZoom, automatic ? 1.8 : 1.0) << automatic;
    z.step(std::nullopt, 2.6);
    EXPECT_EQ(z.targetZoom, 1.0) << automatic;
  }
}

TEST(ZoomController, TypingKeepsAZoomButNeverStartsOne) {
  ZoomController z;
  z.step(Point{0.5, 0.5}, 0);
  z.keyPressed(0.5);
  EXPECT_EQ(z.lastActivity, -std::numeric_limits<double>::infinity());
  z.clicked(Point{0.5, 0.5}, 1.0);
  z.keyPressed(3.0);
  // This is 4 s after the click but 2 s after the key, so the zoom holds because the key renewed
  // it.
  z.step(Point{0.5, 0.5}, 5.0);
  EXPECT_EQ(z.targetZoom, 1.8);
}

TEST(ZoomController, VelocitiesUseTheClampedWindowAndKeepTheirValueOnAZeroStep) {
  ZoomController z;
  z.step(std::nullopt, 0);
  z.clicked(Point{1.0, 0.5}, 0);
  z.step(std::nullopt, 0.1);
  const double k = 1 - std::exp(-0.1 * 7.5);
  const double zoom = 1 + k * 0.8;
  EXPECT_NEAR(z.zoomVelocity, (zoom - 1) / 0.1, 1e-9);
  const double s = 1 / zoom;
  // The visible window has width s and must stay within 0 to 1. Here zoom ≈ 1.422 and s ≈ 0.703,
  // so the eased centre 0.764 would put the left edge at 0.412; it is held to 1 - s ≈ 0.297, which
  // gives a centre near 0.648.
  const double middle = std::min(1 - s, std::max(0.5 + k * 0.5 - s / 2, 0.0)) + s / 2;
  EXPECT_NEAR(z.panVelocity.x, (middle - 0.5) / 0.1, 1e-9);
  const double kept = z.zoomVelocity;
  // The same time again makes a step of zero seconds, over which no velocity can be worked out, so
  // the earlier one stays.
  z.step(std::nullopt, 0.1);
  EXPECT_EQ(z.zoomVelocity, kept);
}

TEST(ZoomController, FeelTable) {
  EXPECT_EQ(ZoomController::springStrengthFor(ZoomFeel::gentle), 4.5);
  EXPECT_EQ(ZoomController::springStrengthFor(ZoomFeel::smooth), 7.5);
  EXPECT_EQ(ZoomController::springStrengthFor(ZoomFeel::snappy), 13.0);
}
