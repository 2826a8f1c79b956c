/*
 * Drives the live composer with hand-made ticks, so layout, fades, click lifetimes and badge
 * timing are checked at exact times without waiting. A harness holds the compositor, the composer
 * and a pointer reading, and builds each tick from one time value. Tests pass the tick to
 * liveInputs to inspect what would be drawn, or to composeLiveFrame when pixels or the composed
 * size matter. Composer state carries over between ticks, so several tests plant clicks, a
 * keystroke or a timer there and then step forward in time. Strokes and stage overlays are tested
 * directly, without a composer.
 */
#include "engine/LiveComposer.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qv;

namespace {

StudioSettings smallStage() {
  StudioSettings s;
  s.quality = 360;  // a small stage keeps composing cheap
  return s;
}

struct Recorded {
  TakeEvent::Kind kind;
  int64_t hostTime;
  Point at;
  std::optional<double> zoom;
};

// The pointer callback captures this and reads the member on each call, so a test can change
// pointer between ticks. That also ties the harness to its address: a copy's composer would still
// read the original. The compositor is declared before the composer because the composer is built
// from it.
struct Harness {
  Compositor compositor;
  PointerReading pointer;
  LiveComposer composer{compositor, nullptr, [this] { return pointer; }};
  std::vector<Recorded> events;

  // Each clock derives from now, so they can't drift apart: tick(10) gives 10,000,000,000 host
  // nanoseconds and date 1010. Without recording, takeEvents stays unset and nothing reaches
  // events.
  LiveTick tick(double now, const StudioSettings& settings = smallStage(), bool recording = false) {
    LiveTick t;
    t.now = now;
    t.hostTimeNanos = static_cast<int64_t>(now * 1e9);
    t.dateSeconds = 1000 + now;
    t.settings = settings;
    if (recording)
      t.takeEvents = [this](TakeEvent::Kind k, int64_t host, Point at, std::optional<double> z) {
        events.push_back({k, host, at, z});
      };
    return t;
  }
};

PixelBuffer solid(int w, int h, uint8_t b, uint8_t g, uint8_t r) { return test::solidFrame(w, h, b, g, r); }

}  // namespace

TEST(LiveComposer, TheScreenAndTheCameraLandWhereTheLayoutPutsThem) {
  Harness h;
  StudioSettings s = smallStage();
  s.mirrorCamera = false;
  LiveTick t = h.tick(0, s);
  t.screen = solid(320, 180, 0, 0, 255);  // red
  t.camera = solid(160, 90, 0, 255, 0);   // green
  const auto frame = h.composer.composeLiveFrame(t);
  ASSERT_TRUE(frame);
  // Composing must come first: the layout frame is an optional filled in by the tick, and it is
  // dereferenced here unchecked.
  const LayoutFrame layout = *h.composer.state().layout.rFrame;
  const Size size = s.outputSize();
  ASSERT_EQ(frame->width(), static_cast<int>(size.width));
  auto pixelAt = [&](Point p) {
    // Four bytes a pixel in blue, green, red order, so index 1 is green (the camera) and index 2
    // is red (the screen).
    const uint8_t* px = frame->row(static_cast<int>(p.y)) + 4 * static_cast<int>(p.x);
    return std::array<int, 3>{px[0], px[1], px[2]};
  };
  // Well inside the camera circle, and a point of the screen away from the camera.
  const auto cam = pixelAt({layout.camera.midX(), layout.camera.midY()});
  EXPECT_GT(cam[1], 200);
  EXPECT_LT(cam[2], 60);
  const auto scr = pixelAt({layout.screen.maxX() - layout.screen.width * 0.1, layout.screen.minY() + layout.screen.height * 0.2});
  EXPECT_GT(scr[2], 200);
  EXPECT_LT(scr[1], 60);
}

TEST(LiveComposer, FirstCompositionAndTheSizeCrossFade) {
  Harness h;
  StudioSettings s = smallStage();
  h.composer.composeLiveFrame(h.tick(0, s));
  EXPECT_EQ(h.composer.state().rLastSize, s.outputSize());
  EXPECT_FALSE(h.composer.state().rFade);
  s.quality = 720;
  CompositeInputs first = h.composer.liveInputs(h.tick(1.0, s));
  EXPECT_TRUE(first.anim.fadeFrom);
  EXPECT_DOUBLE_EQ(first.anim.fadeAmount, 1.0);
  const CompositeInputs later = h.composer.liveInputs(h.tick(1.0 + 0.45 / 2, s));
  // Halfway through the 0.45 s fade, the old picture's share is (1 - 0.5)^4 = 0.0625, an ease-out.
  // The next tick, at 1.5, is 0.5 s after the start and so past the end.
  EXPECT_NEAR(later.anim.fadeAmount, std::pow(0.5, 4), 1e-12);
  const CompositeInputs done = h.composer.liveInputs(h.tick(1.5, s));
  EXPECT_FALSE(done.anim.fadeFrom);
  EXPECT_FALSE(h.composer.state().rFade);
}

TEST(LiveComposer, ALongStallEasesTheLookByATenthOfASecondAtMost) {
  Harness a, b;
  StudioSettings s = smallStage();
  a.composer.liveInputs(a.tick(0, s));
  b.composer.liveInputs(b.tick(0, s));
  s.screenShadow = false;
  a.composer.liveInputs(a.tick(5.0, s));
  b.composer.liveInputs(b.tick(0.1, s));
  // A gap of 5 s must move the shadow exactly as far as one of 0.1 s. The check below 1.0 shows
  // that easing did begin, so two untouched looks can't pass as equal.
  EXPECT_DOUBLE_EQ(a.composer.state().rLook.shadow, b.composer.state().rLook.shadow);
  EXPECT_LT(a.composer.state().rLook.shadow, 1.0);
}

TEST(LiveComposer, ZoomEventsOnlyWhenTheZoomStateFlipsAndCursorEventsAtMostThirtyASecond) {
  Harness h;
  h.pointer = {Point{0.4, 0.6}, 1440, std::nullopt};
  h.composer.liveInputs(h.tick(0, smallStage(), true));
  h.composer.state().rZoom.clicked({0.4, 0.6}, 0);
  for (double t = 1.0 / 60; t < 6; t += 1.0 / 60) h.composer.liveInputs(h.tick(t, smallStage(), true));
  std::vector<Recorded> zooms;
  std::vector<int64_t> cursorTimes;
  for (const auto& e : h.events) {
    if (e.kind == TakeEvent::Kind::zoom) zooms.push_back(e);
    if (e.kind == TakeEvent::Kind::cursor) cursorTimes.push_back(e.hostTime);
  }
  // One click gives two flips: in to 1.8, then back to 1.0 within the six seconds without another
  // click.
  ASSERT_EQ(zooms.size(), 2u);
  EXPECT_EQ(zooms[0].zoom, 1.8);
  EXPECT_EQ(zooms[1].zoom, 1.0);
  // Never closer than 1/30 s, and at least every third tick at 60 ticks a second.
  ASSERT_GE(cursorTimes.size(), 6u * 20 - 2);
  // Two ticks at 60 a second are 33.3 ms, right at the limit, so rounding may push an event to the
  // third tick, at 50 ms. The 1000 ns slack absorbs the conversion to whole nanoseconds.
  for (size_t i = 1; i < cursorTimes.size(); ++i) {
    EXPECT_GT(cursorTimes[i] - cursorTimes[i - 1], 1'000'000'000 / 30 - 1000) << i;
    EXPECT_LT(cursorTimes[i] - cursorTimes[i - 1], 1'000'000'000 / 20 + 1000) << i;
  }
  const size_t before = h.events.size();
  h.pointer = {};
  h.composer.liveInputs(h.tick(6.5, smallStage(), true));
  EXPECT_EQ(h.events.size(), before);  // off the content: no cursor event
  EXPECT_TRUE(h.composer.state().rSpotlightPoint);  // the spotlight stays where it was
}

TEST(LiveComposer, KeystrokeBadgeOpacityAndExpiry) {
  Harness h;
  StudioSettings s = smallStage();
  s.showKeystrokes = true;
  h.composer.state().rKeystroke = LiveComposerState::Keystroke{QStringLiteral("⌘K"), 10.0};
  struct Row { double at; double opacity; bool shown; };
  // Rows must run forward in time, since expiry clears the stored keystroke. Pressed at 10.0, the
  // badge is full at 11.1, half gone at 11.25 and removed by 11.4, where the opacity reads 1 again
  // with no badge.
  for (Row r : {Row{10.5, 1, true}, Row{11.1, 1, true}, Row{11.25, 0.5, true}, Row{11.4, 1, false}}) {
    const CompositeInputs in = h.composer.liveInputs(h.tick(r.at, s));
    EXPECT_NEAR(in.overlays.keystrokeOpacity, r.opacity, 1e-9) << r.at;
    EXPECT_EQ(in.overlays.keystroke.has_value(), r.shown) << r.at;
  }
  EXPECT_FALSE(h.composer.state().rKeystroke);
}

TEST(LiveComposer, StrokesFadeByTheirOwnClockOrTogetherWhenCleared) {
  // The first stroke holds for 0.3 s after its end at 10.0, then fades over 0.5 s: at 10.55 it is
  // halfway. A hold of 0 means no fade of its own, only with a clear.
  std::vector<LiveStroke> strokes{{{Point{0.1, 0.1}}, 10.0, 0.3, true, 0xFF0000},
                                  {{Point{0.2, 0.2}}, 10.0, 0, false, 0x00FF00}};
  std::optional<double> clear;
  struct Row { double at; std::vector<double> opacities; };
  for (const Row& r : {Row{10.3, {1, 1}}, Row{10.55, {0.5, 1}}}) {
    const auto marks = stepStrokes(strokes, clear, std::nullopt, r.at);
    ASSERT_EQ(marks.size(), r.opacities.size()) << r.at;
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_NEAR(marks[i].opacity, r.opacities[i], 1e-9) << r.at;
  }
  clear = 10.6;
  auto marks = stepStrokes(strokes, clear, LiveStroke{{Point{0.3, 0.3}}}, 10.7);
  ASSERT_EQ(marks.size(), 3u);
  // The clear began at 10.6 and lasts 0.4 s, so at 10.7 a quarter is gone.
  EXPECT_NEAR(marks[1].opacity, 0.75, 1e-9);  // the persistent one fades with the clear
  EXPECT_EQ(marks[2].opacity, 1);             // the stroke being drawn
  marks = stepStrokes(strokes, clear, std::nullopt, 10.8);
  ASSERT_EQ(marks.size(), 1u);  // the laser is gone at end + 0.8
  EXPECT_NEAR(marks[0].opacity, 0.5, 1e-9);
  marks = stepStrokes(strokes, clear, std::nullopt, 11.0);
  EXPECT_TRUE(marks.empty());  // the persistent one goes when the clear's 0.4 s are over
  EXPECT_FALSE(clear);
}

TEST(LiveComposer, AnOverlayInBothScenesStaysWhileTheOthersCrossFade) {
  OverlayStage stage;
  // The overlays differ only by id, so default construction has to give each its own, while copies
  // into the lists keep it.
  StageOverlay shared, leaving, arriving;
  stage.rOverlays = {shared, arriving};
  stage.rOverlayFade = OverlayStage::Fade{{shared, leaving}, 1.0, 0.5};
  std::vector<StageOverlay> gone;
  const auto layers = stage.sceneOverlayLayers(1.25, &gone);
  // Overlays that are leaving come first, then the current list in its order.
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].overlay.id, leaving.id);
  EXPECT_NEAR(layers[0].opacity, std::pow(0.5, 4), 1e-12);
  EXPECT_EQ(layers[1].opacity, 1);  // shared
  EXPECT_NEAR(layers[2].opacity, 1 - std::pow(0.5, 4), 1e-12);
  ASSERT_EQ(gone.size(), 1u);
  const auto after = stage.sceneOverlayLayers(1.5);
  EXPECT_EQ(after.size(), 2u);
  EXPECT_FALSE(stage.rOverlayFade);
  stage.forgetAllBut({&stage.rOverlays});
  EXPECT_FALSE(stage.rOverlayAppeared.contains(leaving.id));
  // The arriving overlay was first asked for at 1.25, hence 3.0 - 1.25 = 1.75. Forgetting the
  // others must not restart it.
  EXPECT_DOUBLE_EQ(stage.sceneOverlayLayers(3.0)[1].time, 1.75);  // its clock runs from first sight
}

TEST(LiveComposer, TimerClicksAndTouchPointer) {
  Harness h;
  StudioSettings s = smallStage();
  s.clickDuration = 0.05;
  s.captureKind = CaptureKind::mirroring;
  auto& st = h.composer.state();
  st.rTimer.mode = TimerMode::countdown;
  st.rTimer.total = 5;
  st.rTimer.startedAt = 1000;  // the harness's date is 1000 + now
  st.rClicks = {{Point{0.5, 0.5}, 9.9, false}};
  const CompositeInputs in = h.composer.liveInputs(h.tick(10.0, s));
  EXPECT_FALSE(in.overlays.timerText);  // presenter visibility
  EXPECT_TRUE(in.overlays.timerOvertime);
  EXPECT_EQ(in.clicks.size(), 1u);  // 0.1 s old, within the 0.15 s floor
  EXPECT_TRUE(in.overlays.cursorAsTouch);
  EXPECT_TRUE(h.composer.liveInputs(h.tick(10.2, s)).clicks.empty());
  s.timer.visibility = TimerVisibility::audience;
  // At date 1010.3 the 5 s countdown is 5.3 s over, shown as whole seconds behind a true minus
  // sign (U+2212), not a hyphen.
  EXPECT_EQ(h.composer.liveInputs(h.tick(10.3, s)).overlays.timerText, QString(QChar(0x2212)) + "00:05");
}

// The pointer's own picture goes to the compositor with the pointer, and only
// while there is one to draw.
TEST(LiveComposer, ThePointersPictureTravelsWithThePointer) {
  Harness h;
  const CursorImage shape{solid(16, 16, 0, 0, 0), {3, 2}, 1, 41};
  h.pointer = {Point{0.3, 0.7}, 1280, shape};
  CompositeInputs in = h.composer.liveInputs(h.tick(0));
  EXPECT_EQ(in.overlays.cursor, (std::optional<Point>(Point{0.3, 0.7})));
  EXPECT_EQ(in.overlays.cursorShape, std::optional<CursorImage>(shape));
  EXPECT_EQ(in.overlays.contentPointWidth, 1280);

  // The shape is still supplied but the position is gone, so the position alone decides whether
  // the shape is passed on.
  h.pointer = {std::nullopt, 1280, shape};
  in = h.composer.liveInputs(h.tick(0.1));
  EXPECT_FALSE(in.overlays.cursor);
  EXPECT_FALSE(in.overlays.cursorShape);
}
