/*
 * Builds timeline evaluators from small hand-made takes and checks what they report, above all the
 * inputs for the frame at a time t. A test fills an edit document, an optional manifest and an
 * event list, constructs the evaluator, and then calls inputs() with a time and up to three
 * pictures: screen, camera and mask. Frames are expected to depend on nothing but the time asked
 * for, so they may be requested in any order and from several threads. Extreme numbers, such as a
 * NaN duration or positions of 1e300, must still give a usable evaluator.
 */
#include "takes/TimelineEvaluator.h"

#include "model/LayoutGeometry.h"
#include "takes/TakeFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace qv {
namespace {

using K = TakeEvent::Kind;
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The duration goes in unchecked, so NaN, infinite and negative lengths can be tried. Quality is
// fixed at 360 because the canvas size follows from it: the portrait test expects 360 x 640.
EditDocument takeOf(double duration) {
  EditDocument d;
  d.duration = duration;
  d.settings.quality = 360;
  return d;
}

TakeManifest manifestWith(std::optional<double> pointWidth, std::optional<bool> cursorDrawn) {
  TakeManifest m;
  m.duration = 10;
  m.screenPointWidth = pointWidth;
  m.screenPointHeight = pointWidth ? std::optional<double>(900) : std::nullopt;
  m.cursorDrawnByApp = cursorDrawn;
  return m;
}

TakeEvent cursorAt(double t, double x, double y) {
  TakeEvent e(t, K::cursor);
  e.x = x;
  e.y = y;
  return e;
}

TakeEvent spotlightAt(double t, bool on) {
  TakeEvent e(t, K::spotlight);
  e.on = on;
  return e;
}

// The pointer still at (x, y) from `from` to `to`, logged 30 times a second.
std::vector<TakeEvent> pointerHeld(double from, double to, double x, double y) {
  // The time is built up by adding 1/30, so rounding decides whether a sample lands on `to`
  // itself; the last one may be up to a step earlier. Don't rely on a sample at exactly `to`.
  std::vector<TakeEvent> events;
  for (double t = from; t <= to; t += 1.0 / 30) events.push_back(cursorAt(t, x, y));
  return events;
}

PixelBuffer picture() { return PixelBuffer::make(8, 8); }

// A width counts when it is finite and above zero; otherwise 1512 is used. The answer about
// drawing the pointer is taken separately, so a bad width doesn't switch it off, and a manifest
// without that answer, or no manifest, means it isn't drawn.
TEST(TimelineEvaluator, TheManifestGivesTheContentWidthAndPointerDrawing) {
  struct Row {
    const char* name;
    std::optional<TakeManifest> manifest;
    double width;
    bool drawCursor;
  };
  const std::vector<Row> rows = {
      {"no manifest", std::nullopt, 1512, false},
      {"no values", manifestWith(std::nullopt, std::nullopt), 1512, false},
      {"measured", manifestWith(1440, true), 1440, true},
      {"pointer in the picture", manifestWith(1728, false), 1728, false},
      // A window not measured yet reports 0: no width to divide by.
      {"zero width", manifestWith(0, true), 1512, true},
      {"negative width", manifestWith(-1440, true), 1512, true},
      {"width not a number", manifestWith(nan, true), 1512, true},
      {"endless width", manifestWith(inf, true), 1512, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TimelineEvaluator ev(takeOf(10), row.manifest, {});
    EXPECT_EQ(ev.contentPointWidth(), row.width);
    EXPECT_EQ(ev.drawCursor(), row.drawCursor);
    EXPECT_EQ(ev.inputs(1, std::nullopt, std::nullopt, std::nullopt).overlays.contentPointWidth, row.width);
  }
}

TEST(TimelineEvaluator, BuildsTracksForTheWholeTake) {
  EditDocument d = takeOf(10);
  d.settings.aspect = StageAspect::portrait;
  const TimelineEvaluator ev(d, std::nullopt, {cursorAt(4, 0.5, 0.5)});
  EXPECT_EQ(ev.canvas(), d.settings.outputSize());
  EXPECT_EQ(ev.canvas(), (Size{360, 640}));
  EXPECT_EQ(ev.step(), 1.0 / 120);
  // Track entry i belongs to the time i / 120 s. Ten seconds make 1200 steps, and the tracks hold
  // two entries more, 1202.
  EXPECT_EQ(ev.cursorRaw().size(), 1202u);
  EXPECT_EQ(ev.cursorSmooth().size(), 1202u);
  EXPECT_EQ(ev.cursorCamera().size(), 1202u);
  EXPECT_EQ(ev.doc(), d);

  const TimelineEvaluator empty(takeOf(10), std::nullopt, {});
  ASSERT_EQ(empty.cursorRaw().size(), 1202u);
  for (const PointerTrack* track : {&empty.cursorRaw(), &empty.cursorSmooth(), &empty.cursorCamera()})
    for (const auto& entry : *track) EXPECT_FALSE(entry);
}

// A duration read from a file may be anything; building must neither fail nor
// ask for memory without limit, and frames still evaluate.
TEST(TimelineEvaluator, AnyDurationBuildsWithBoundedTracks) {
  const std::size_t cap = pointerTrackLength(kPointerTrackSeconds);
  struct Row {
    double duration;
    std::size_t entries;
  };
  // NaN, both infinities and a negative length give no track at all, while a finite length,
  // however huge, is cut to the cap. Infinity is thus not treated as a very long take.
  for (const Row row : {Row{nan, 0}, Row{inf, 0}, Row{-inf, 0}, Row{-3, 0}, Row{1e300, cap},
                        Row{std::numeric_limits<double>::max(), cap}, Row{1e12, cap}}) {
    SCOPED_TRACE(row.duration);
    std::vector<TakeEvent> events = pointerHeld(1, 2, 0.25, 0.75);
    events.push_back(spotlightAt(1.5, true));
    TakeEvent click(1.2, K::click);
    click.x = 0.3;
    click.y = 0.4;
    events.push_back(click);
    const TimelineEvaluator ev(takeOf(row.duration), manifestWith(1440, true), events);
    EXPECT_EQ(ev.cursorRaw().size(), row.entries);
    EXPECT_EQ(ev.cursorSmooth().size(), row.entries);
    EXPECT_EQ(ev.cursorCamera().size(), row.entries);
    EXPECT_EQ(ev.clicks().size(), 1u);
    ASSERT_EQ(ev.spotlight().size(), 1u);
    EXPECT_EQ(ev.spotlight()[0].lower, 1.5);
    // At 1.25 s the click from 1.2 s is 0.05 s old, inside the 0.15 s that clicks stay at the
    // least, so it shows whatever the click duration setting is. The pointer is held from 1 s to 2
    // s, so it is missing just when there is no track to look it up in.
    const CompositeInputs in = ev.inputs(1.25, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(in.clicks.size(), 1u);
    EXPECT_EQ(in.overlays.cursor.has_value(), row.entries > 0);
  }
}

// The same through a take folder: the largest numbers its JSON files can hold,
// as a manifest's duration and as event times and positions.
TEST(TimelineEvaluator, ATakeFolderWithExtremeNumbersBuildsAndEvaluates) {
  QTemporaryDir folder;
  TakeManifest written = manifestWith(0, true);  // saved before the window was measured
  written.duration = std::numeric_limits<double>::max();
  written.settings.quality = 360;
  std::vector<TakeEvent> events = pointerHeld(0, 1, 0.5, 0.5);
  // The index of the first event with numbers out of range. The pointer samples before it are
  // ordinary, so the reader's message has to name this one, counted from 0.
  const std::size_t firstFar = events.size();
  events.push_back(cursorAt(1e300, 1e300, -1e300));
  TakeEvent farClick(1e300, K::click);
  farClick.x = 1e300;
  farClick.y = 1e300;
  events.push_back(farClick);
  events.push_back(spotlightAt(1e300, true));
  TakeEvent farStroke(1e300, K::stroke);
  farStroke.points = StrokePoints{{1e300, -1e300}};
  farStroke.fade = 1e300;
  events.push_back(farStroke);
  ASSERT_FALSE(writeTakeManifest(folder.path(), written));
  ASSERT_FALSE(writeTakeEvents(folder.path(), events));

  // Such files are refused where they are read, saying which number is wrong.
  EXPECT_EQ(loadTakeManifest(folder.path()).problem,
            std::optional<QString>("“take.json” holds a number no take can have at “duration”."));
  EXPECT_EQ(loadTakeEvents(folder.path()).problem,
            std::optional<QString>(QStringLiteral("“events.json” holds a number no take can have at “[%1].t”.")
                                       .arg(firstFar)));
  // The evaluator still copes with the same numbers handed to it.
  const std::optional<TakeManifest> manifest = written;
  const std::optional<std::vector<TakeEvent>> read = events;
  EXPECT_EQ(manifest->screenPointWidth, 0.0);  // the evaluator reads it as absent
  EditDocument d;
  d.duration = manifest->duration;
  d.settings = manifest->settings;
  const TimelineEvaluator ev(d, manifest, *read);
  EXPECT_EQ(ev.cursorRaw().size(), pointerTrackLength(kPointerTrackSeconds));
  EXPECT_EQ(ev.contentPointWidth(), 1512);
  ASSERT_EQ(ev.spotlight().size(), 1u);
  EXPECT_EQ(ev.spotlight()[0].upper, std::numeric_limits<double>::max());
  // A huge time can't be turned into an index unchecked: 1e300 * 120 fits no built-in integer
  // type, and at the largest double the product is infinite.
  for (const double t : {0.5, 1e300, std::numeric_limits<double>::max(), -1e300}) {
    SCOPED_TRACE(t);
    const CompositeInputs in = ev.inputs(t, std::nullopt, std::nullopt, std::nullopt);
    // Before the take the lookup clamps at the first entry; far beyond it there is none.
    EXPECT_EQ(in.overlays.cursor.has_value(), t < 1);
  }
  const CompositeInputs far = ev.inputs(1e300, std::nullopt, std::nullopt, std::nullopt);
  ASSERT_EQ(far.clicks.size(), 1u);
  EXPECT_EQ(far.clicks[0].point, (Point{1e300, 1e300}));
  ASSERT_EQ(far.overlays.strokes.size(), 1u);
  EXPECT_FALSE(far.overlays.spotlight);  // on, but no pointer to centre it on
}

TEST(TimelineEvaluator, ThePointerIsTheRawOrSmoothedGridEntry) {
  std::vector<TakeEvent> events = pointerHeld(0, 1, 0.2, 0.5);
  const std::vector<TakeEvent> moved = pointerHeld(1 + 1.0 / 30, 2, 0.3, 0.5);
  events.insert(events.end(), moved.begin(), moved.end());
  EditDocument d = takeOf(3);
  const TimelineEvaluator ev(d, manifestWith(1440, true), events);
  // 1.1 s * 120 steps a second = entry 132, about 0.07 s after the pointer has jumped from 0.2 to
  // 0.3.
  const double t = 1.1;
  const auto raw = ev.cursor(t, false);
  const auto smooth = ev.cursor(t, true);
  ASSERT_TRUE(raw && smooth);
  EXPECT_EQ(raw, ev.cursorRaw()[132]);
  EXPECT_EQ(smooth, ev.cursorSmooth()[132]);
  EXPECT_NEAR(raw->x, 0.3, 1e-9);
  EXPECT_GT(smooth->x, 0.2);
  EXPECT_LT(smooth->x, raw->x);
  // The document's choice decides which one is drawn.
  EXPECT_EQ(ev.inputs(t, std::nullopt, std::nullopt, std::nullopt).overlays.cursor, smooth);
  d.smoothCursor = false;
  const TimelineEvaluator rawEv(d, manifestWith(1440, true), events);
  EXPECT_EQ(rawEv.inputs(t, std::nullopt, std::nullopt, std::nullopt).overlays.cursor, raw);
  // 2.5 s is inside the 3 s take, so the track has an entry for it; the entry is empty because the
  // last sample was about half a second before.
  EXPECT_FALSE(ev.cursor(2.5, true));  // gone 0.3 s after the last sample
}

TEST(TimelineEvaluator, TheSpotlightFollowsThePointerEvenWhenItIsntDrawn) {
  std::vector<TakeEvent> events = pointerHeld(0, 2, 0.6, 0.4);
  events.push_back(spotlightAt(1, true));
  events.push_back(spotlightAt(1.5, false));
  events.push_back(spotlightAt(2.8, true));  // no pointer there: no spotlight
  struct Row {
    std::optional<bool> drawn;
    double t;
    bool cursor;
    bool spot;
  };
  // The pointer samples stop at about 2 s, and the spotlight is on from 1 s to 1.5 s and again
  // from 2.8 s. So 1.2 s has both, 0.5 s and 1.6 s have a pointer but no spotlight, and at 2.9 s
  // the pointer is long gone, which leaves the spotlight without a centre.
  for (const Row row : {Row{false, 1.2, false, true}, Row{std::nullopt, 1.2, false, true}, Row{true, 1.2, true, true},
                        Row{false, 0.5, false, false}, Row{true, 1.6, true, false}, Row{true, 2.9, false, false}}) {
    SCOPED_TRACE(row.t);
    const TimelineEvaluator ev(takeOf(3), manifestWith(1440, row.drawn), events);
    const OverlayInputs o = ev.inputs(row.t, std::nullopt, std::nullopt, std::nullopt).overlays;
    EXPECT_EQ(o.cursor.has_value(), row.cursor);
    ASSERT_EQ(o.spotlight.has_value(), row.spot);
    if (row.spot) {
      EXPECT_EQ(o.spotlight, ev.cursor(row.t, true));
    }
  }
}

TEST(TimelineEvaluator, TheMaskIsPassedOnOnlyForACutOut) {
  struct Row {
    bool remove;
    bool blur;
    bool passed;
  };
  // Either setting needs the mask, so one of the two is enough; with both off it is held back
  // although the caller supplied it.
  for (const Row row : {Row{false, false, false}, Row{true, false, true}, Row{false, true, true}, Row{true, true, true}}) {
    EditDocument d = takeOf(5);
    d.settings.removeBackground = row.remove;
    d.settings.blurBackground = row.blur;
    const TimelineEvaluator ev(d, std::nullopt, {});
    const CompositeInputs in = ev.inputs(1, picture(), picture(), picture());
    EXPECT_EQ(in.cameraMask.has_value(), row.passed) << row.remove << row.blur;
    EXPECT_TRUE(in.screen && in.camera);
    EXPECT_TRUE(in.outgoingCameras.empty());
    EXPECT_EQ(in.cameraBlend, 1);
  }
}

TEST(TimelineEvaluator, CaptionsShowFromTheirStartUntilJustBeforeTheirEnd) {
  EditDocument d = takeOf(10);
  CaptionLine first;
  first.start = 3;
  first.end = 5;
  first.text = QStringLiteral("one two three");
  CaptionLine second;
  second.start = 5;
  second.end = 7;
  second.text = QStringLiteral("next");
  d.captions = {first, second};
  d.showCaptions = true;
  const TimelineEvaluator ev(d, std::nullopt, {});
  struct Row {
    double t;
    std::optional<QString> caption;
    std::optional<int> word;
  };
  // At 4.9 s the first line is 1.9 s into its 2 s, which falls in the last of its three words,
  // index 2. At 7 s no line follows, so text and word index are both absent.
  for (const Row& row : {Row{2.99, std::nullopt, std::nullopt}, Row{3, QStringLiteral("one two three"), 0},
                         Row{4.9, QStringLiteral("one two three"), 2}, Row{5, QStringLiteral("next"), 0},
                         Row{7, std::nullopt, std::nullopt}}) {
    SCOPED_TRACE(row.t);
    const OverlayInputs o = ev.inputs(row.t, std::nullopt, std::nullopt, std::nullopt).overlays;
    EXPECT_EQ(o.caption, row.caption);
    EXPECT_EQ(o.captionWord, row.word);
  }
  d.showCaptions = false;
  const TimelineEvaluator hidden(d, std::nullopt, {});
  const OverlayInputs o = hidden.inputs(3, std::nullopt, std::nullopt, std::nullopt).overlays;
  EXPECT_FALSE(o.caption);
  EXPECT_FALSE(o.captionWord);
}

TEST(TimelineEvaluator, KeystrokesShowOnlyWhenTurnedOn) {
  TakeEventExtras typed;
  typed.text = QStringLiteral("⌘K");
  const TakeEvent key(2, K::keystroke, std::nullopt, std::nullopt, std::nullopt, std::nullopt, typed);
  for (const bool shown : {false, true}) {
    EditDocument d = takeOf(5);
    d.settings.showKeystrokes = shown;
    const TimelineEvaluator ev(d, std::nullopt, {key});
    const OverlayInputs o = ev.inputs(3.25, std::nullopt, std::nullopt, std::nullopt).overlays;
    EXPECT_EQ(o.keystroke, shown ? std::optional(QStringLiteral("⌘K")) : std::nullopt);
    // The badge is 1.25 s old. It holds for 1.1 s and fades over the next 0.3 s, so (1.4 - 1.25) /
    // 0.3 = 0.5 is left. The opacity is worked out even when the setting withholds the text.
    EXPECT_NEAR(o.keystrokeOpacity, 0.5, 1e-9);
  }
}

TEST(TimelineEvaluator, TheFrameCarriesTheBlocksLookLayoutZoomAndOverlays) {
  EditDocument d = takeOf(20);
  d.settings.captureKind = CaptureKind::mirroring;
  d.settings.overlays = {StageOverlay{}};
  ScreenLook look;
  look.cornerRadius = 0.08;
  look.cropTop = 0.1;
  SceneBlock first;
  first.start = 0;
  SceneBlock second;
  second.start = 10;
  second.scene = StageScene::screenOnly;
  second.screenLook = look;
  d.scenes = {first, second};
  ZoomBlock zoom;
  zoom.start = 12;
  zoom.end = 18;
  zoom.level = 2;
  zoom.centerX = 0.9;
  zoom.centerY = 0.1;
  d.zooms = {zoom};
  const TimelineEvaluator ev(d, manifestWith(1440, true), {});

  const CompositeInputs before = ev.inputs(5, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(before.settings, d.settings);
  EXPECT_EQ(before.frame, resolvedLayoutFrame(StageScene::screenAndCamera, d.settings.layoutParams(), ev.canvas()));
  EXPECT_EQ(before.visibleRect, (Rect{0, 0, 1, 1}));
  EXPECT_TRUE(before.overlays.cursorAsTouch);

  // 15 s is well inside the second block and the zoom, clear of the changes at 10 s, 12 s and 18
  // s, so there is no transition left in the frame.
  const CompositeInputs after = ev.inputs(15, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(after.settings.screenLook(), look);
  EXPECT_EQ(after.settings.captureKind, CaptureKind::mirroring);  // the rest as the document has it
  EXPECT_EQ(after.frame, resolvedLayoutFrame(StageScene::screenOnly, d.settings.layoutParams(), ev.canvas()));
  // Level 2 shows half the content each way. Centred on (0.9, 0.1) the rectangle would run from
  // 0.65 to 1.15 and from -0.15 to 0.35, so it is pushed back to start at 0.5 and 0.
  EXPECT_EQ(after.visibleRect, (Rect{0.5, 0, 0.5, 0.5}));
  ASSERT_EQ(after.sceneOverlays.size(), 1u);
  EXPECT_EQ(after.sceneOverlays[0].time, 15);  // running since the take began
  EXPECT_FALSE(after.overlays.timerText);
  EXPECT_FALSE(after.overlays.timerOvertime);
  EXPECT_EQ(after.overlays.timerStyle, TimerSettings{});
  EXPECT_EQ(after.anim.spotlight, 1);
  EXPECT_EQ(after.anim.fadeAmount, 0);
  EXPECT_FALSE(after.anim.fadeFrom);
  EXPECT_FALSE(after.anim.time);
}

// The velocities feed the motion blur: the zoom's change over the last 1/60 s.
TEST(TimelineEvaluator, MotionBlurVelocitiesComeFromTheZoomASixtiethEarlier) {
  EditDocument d = takeOf(10);
  ZoomBlock zoom;
  zoom.start = 2;
  zoom.end = 6;
  zoom.level = 2;
  zoom.follow = true;
  d.zooms = {zoom};
  // The pointer moves right at 0.2 of the content per second from 3 s on.
  std::vector<TakeEvent> events;
  for (double t = 0; t <= 8; t += 1.0 / 30) events.push_back(cursorAt(t, t < 3 ? 0.3 : 0.3 + 0.2 * (t - 3), 0.5));
  // Repeats the smooth zoom's easing independently: b runs from 0 to 1 over 0.6 s at either end of
  // the block, and the level gains 1 - (1 - b)^4. At 2.3 s b is 0.5 and the level 1.9375.
  const auto levelAt = [](double t) {
    const double b = std::clamp(std::min((t - 2) / 0.6, (6 - t) / 0.6), 0.0, 1.0);
    return 1 + (1 - std::pow(1 - b, 4));
  };
  {
    const TimelineEvaluator ev(d, std::nullopt, events);
    const LookAnimation ramp = ev.inputs(2.3, std::nullopt, std::nullopt, std::nullopt).anim;
    // The difference over 1/60 s is multiplied by 60 to give a rate per second: (1.9375 - 1.9224)
    // * 60 is about 0.91.
    EXPECT_NEAR(ramp.zoomVelocity, (levelAt(2.3) - levelAt(2.3 - 1.0 / 60)) * 60, 1e-9);
    EXPECT_GT(ramp.zoomVelocity, 0);
    ASSERT_TRUE(ramp.zoomCenter);
    EXPECT_EQ(*ramp.zoomCenter, *pointerAt(ev.cursorCamera(), 2.3));

    // 5 s is past the ramp in, which ends at 2.6 s, and before the ramp out at 5.4 s. The level
    // stands still, so what moves is the view's position alone.
    const LookAnimation panning = ev.inputs(5, std::nullopt, std::nullopt, std::nullopt).anim;
    EXPECT_NEAR(panning.zoomVelocity, 0, 1e-9);
    EXPECT_GT(panning.panVelocity.x, 0.01);  // following the pointer rightwards
    EXPECT_NEAR(panning.panVelocity.y, 0, 1e-9);
    const ZoomState now = ev.zoom(5);
    const ZoomState then = ev.zoom(5 - 1.0 / 60);
    // Panning is measured on the middle of the visible rectangle rather than on the pointer, so a
    // view held at the edge of the content counts as not moving even if the pointer goes on.
    EXPECT_NEAR(panning.panVelocity.x, (visibleRectFor(now).midX() - visibleRectFor(then).midX()) * 60, 1e-9);

    // Not zoomed: no pan; before the take: measured against time 0.
    EXPECT_EQ(ev.inputs(8, std::nullopt, std::nullopt, std::nullopt).anim.panVelocity, (Point{}));
    EXPECT_EQ(ev.inputs(0, std::nullopt, std::nullopt, std::nullopt).anim.zoomVelocity, 0);
  }
  // Turning motion blur off clears the velocities and the zoom centre, at a time when the
  // evaluator above was panning; the spotlight value isn't part of the blur and stays 1.
  d.settings.zoomMotionBlur = false;
  const TimelineEvaluator still(d, std::nullopt, events);
  const LookAnimation a = still.inputs(5, std::nullopt, std::nullopt, std::nullopt).anim;
  EXPECT_EQ(a.zoomVelocity, 0);
  EXPECT_EQ(a.panVelocity, (Point{}));
  EXPECT_FALSE(a.zoomCenter);
  EXPECT_EQ(a.spotlight, 1);
}

// Nothing is carried from one frame to the next: any order, same answers.
TEST(TimelineEvaluator, FramesDontDependOnTheOrderTheyAreAskedFor) {
  EditDocument d = takeOf(6);
  d.settings.showKeystrokes = true;
  ZoomBlock zoom;
  zoom.start = 1;
  zoom.end = 4;
  zoom.level = 2.5;
  zoom.follow = true;
  d.zooms = {zoom};
  std::vector<TakeEvent> events = pointerHeld(0, 5, 0.4, 0.6);
  for (double t : {1.0, 2.5, 4.0}) {
    TakeEvent click(t, K::click);
    click.x = t / 5;
    click.y = 0.5;
    events.push_back(click);
    TakeEvent key(t + 0.1, K::keystroke);
    key.text = QString::number(t);
    events.push_back(key);
    TakeEvent stroke(t + 0.2, K::stroke);
    stroke.points = StrokePoints{{0.1, 0.1}, {0.2, 0.2}};
    stroke.fade = 0.5;
    events.push_back(stroke);
  }
  const TimelineEvaluator ev(d, manifestWith(1440, true), events);
  std::vector<double> times;
  for (int i = 0; i <= 180; ++i) times.push_back(i / 30.0);
  std::vector<CompositeInputs> forward;
  for (double t : times) forward.push_back(ev.inputs(t, std::nullopt, std::nullopt, std::nullopt));
  // The index is unsigned, so it is tested before it is lowered: the loop runs from 180 down to 0
  // and stops without using a wrapped-around index.
  for (size_t k = times.size(); k-- > 0;) {
    SCOPED_TRACE(times[k]);
    const CompositeInputs again = ev.inputs(times[k], std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(again.overlays, forward[k].overlays);
    EXPECT_EQ(again.clicks, forward[k].clicks);
    EXPECT_EQ(again.anim, forward[k].anim);
    EXPECT_EQ(again.visibleRect, forward[k].visibleRect);
    EXPECT_EQ(again.frame, forward[k].frame);
  }
}

TEST(TimelineEvaluator, VideoOverlayFramesComeFromTheEvaluatorsOwnCache) {
  const TimelineEvaluator ev(takeOf(5), std::nullopt, {});
  const CompositeInputs in = ev.inputs(1, std::nullopt, std::nullopt, std::nullopt);
  // The frame hands out a function for fetching video frames; it has to be set before the calls
  // below can be made.
  ASSERT_TRUE(in.videoFrames);
  StageOverlay video;
  video.kind = OverlayKind::video;
  EXPECT_FALSE(in.videoFrames(video, 0.5));  // no file: no frame
  video.path = QStringLiteral("/nonexistent/clip.mov");
  EXPECT_FALSE(in.videoFrames(video, 0.5));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Built once, then read from several queues at once without a lock.
TEST(TimelineEvaluatorThreads, FramesEvaluatedOnSeveralThreadsMatchTheSameFramesOnOne) {
  EditDocument d = takeOf(4);
  d.settings.showKeystrokes = true;
  d.showCaptions = true;
  CaptionLine line;
  line.start = 1;
  line.end = 3;
  line.text = QStringLiteral("several threads read");
  d.captions = {line};
  ZoomBlock zoom;
  zoom.start = 0.5;
  zoom.end = 3.5;
  zoom.level = 2;
  zoom.follow = true;
  d.zooms = {zoom};
  std::vector<TakeEvent> events = pointerHeld(0, 4, 0.3, 0.6);
  for (double t : {0.5, 1.5, 2.5}) {
    TakeEvent click(t, K::click);
    click.x = 0.5;
    click.y = 0.5;
    events.push_back(click);
    TakeEventExtras typed;
    typed.text = QString::number(t);
    events.emplace_back(t, K::keystroke, std::nullopt, std::nullopt, std::nullopt, std::nullopt, typed);
  }
  const TimelineEvaluator ev(d, manifestWith(1440, true), events);
  std::vector<OverlayInputs> expected;
  for (int f = 0; f < 120; ++f) expected.push_back(ev.inputs(f / 30.0, std::nullopt, std::nullopt, std::nullopt).overlays);

  // Sized in full beforehand: each thread writes to its own row, and no vector grows while the
  // threads are running.
  std::vector<std::vector<OverlayInputs>> seen(4, std::vector<OverlayInputs>(expected.size()));
  std::vector<std::thread> threads;
  // A stride visits all 120 frames when it shares no factor with 120 = 2 * 2 * 2 * 3 * 5; a stride
  // of 6, say, would come back to its start after 20 frames and leave the rest unfilled.
  const int strides[] = {1, 7, 11, 13};  // each a permutation of the 120 frames
  // k and the stride are captured by value, because the loop changes k while the threads run; the
  // evaluator and the results are shared by reference.
  for (size_t k = 0; k < seen.size(); ++k)
    threads.emplace_back([&ev, &seen, k, stride = strides[k]] {
      // Each thread walks the frames in its own order.
      for (int i = 0; i < 120; ++i) {
        // The offset sets the threads off at frames 0, 17, 34 and 51. Thread 1 with stride 7 goes
        // 17, 24, 31 and so on.
        const int f = (i * stride + static_cast<int>(k) * 17) % 120;
        seen[k][static_cast<size_t>(f)] = ev.inputs(f / 30.0, std::nullopt, std::nullopt, std::nullopt).overlays;
      }
    });
  // The threads must be done before the results are read, and before ev and seen go out of scope.
  for (std::thread& t : threads) t.join();
  for (size_t k = 0; k < seen.size(); ++k)
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(seen[k][i], expected[i]) << k << " " << i;
}

}  // namespace
}  // namespace qv
