// Drawing, the laser, the spotlight and the zoom lock, driven through the
// engine's operations and a stand-in for the drawing window: the modes and the
// window they leave open, the hold-to-laser chord, the style handed to the
// window, the events logged into a take, and the spotlight and zoom lock as the
// composed program shows them. Strokes mapped onto real captured content are
// in the live suite.

#include "DrawOverlayStandIn.h"
#include "EngineFixture.h"
#include "ProgramPixels.h"
#include "RecordedTake.h"

#include "capture/X11KeyGrabber.h"
#include "engine/DrawingTools.h"
#include "engine/ScreenUnderPointer.h"
#include "imaging/Imaging.h"
#include "outputs/PreviewOutput.h"

#include <QSignalSpy>

namespace qv::test {
namespace {

using Mode = DrawOverlayController::Mode;

class EngineDrawingTest : public EngineTest {
 protected:
  // With a `pointer` every reading returns that same point, so the engine sees a mouse that never
  // moves; without one the fixture's own pointer dependency stays in place.
  std::unique_ptr<StudioEngine> engineWithWindow(std::optional<Point> pointer = std::nullopt) {
    auto d = dependencies();
    if (pointer) d.pointer = [p = *pointer] { return PointerReading{p, 320, std::nullopt}; };
    auto engine = std::make_unique<StudioEngine>(d);
    auto window = std::make_unique<DrawOverlayStandIn>();
    // The raw pointer has to be taken before the move, which leaves `window` empty. From then on
    // the engine holds the window, so `window_` is good only while that engine lives, and a second
    // call points it at the newer engine's window.
    window_ = window.get();
    engine->drawing().setOverlay(std::move(window));
    return engine;
  }
  // Ticks every `step` for `seconds` on the test clock.
  void run(StudioEngine& engine, double seconds, double step = 1.0 / 30) {
    // Rounding in the sum can add a tick: ten steps of 0.1 add up to just under 1, so a run of 1 s
    // at that step makes eleven ticks. Checks on event times need a tolerance for this.
    for (double t = 0; t < seconds; t += step) {
      clock_.advance(step);
      engine.renderTick();
    }
  }
  // Not owned; null until engineWithWindow has run.
  DrawOverlayStandIn* window_ = nullptr;
};

// The tests that hold this chord without setting a laser key rely on the default settings
// answering to it.
constexpr KeyModifiers controlOption{.control = true, .option = true};

// One user action each, so that a table row can spell out a whole sequence. The chord actions
// stand for the complete set of modifiers held at that moment, not for a single key going down or
// up.
enum class Act { toggleDrawing, toggleLaser, stopDrawing, chordDown, chordWithShift, chordUp, escape };

// Plays one action through the entry point it would really use. All but Esc go to the engine's
// drawing operations.
void perform(StudioEngine& engine, DrawOverlayStandIn& window, Act act) {
  switch (act) {
    case Act::toggleDrawing: engine.drawing().toggle(); break;
    case Act::toggleLaser: engine.drawing().toggleLaser(); break;
    case Act::stopDrawing: engine.drawing().stop(); break;
    case Act::chordDown: engine.drawing().handleLaserKey(controlOption); break;
    // The chord is still contained in this set, but the match must be exact, so this state counts
    // as a release when the chord was held before.
    case Act::chordWithShift: engine.drawing().handleLaserKey({.control = true, .option = true, .shift = true}); break;
    case Act::chordUp: engine.drawing().handleLaserKey({}); break;
    // Esc is the window's own doing, so the engine learns of it only from the window. This covers
    // the way back, which the engine's own stop and toggle calls don't.
    case Act::escape: window.exit(); break;
  }
}

// Checks the two published modes and the window separately, because they can differ: a laser that
// is merely held opens the window in laser mode while `laserOn` stays false. The rows with a
// release at the end matter most: letting go may close only a laser that the chord itself still
// keeps open, not a drawing or a switched-on laser that took over meanwhile.
TEST_F(EngineDrawingTest, TheModesLeaveTheRightWindowOpen) {
  using enum Act;
  struct Row {
    const char* name;
    std::vector<Act> acts;
    bool drawOn;
    bool laserOn;
    // The mode the window is left open in; nothing means it is closed.
    std::optional<Mode> window;
  };
  const std::vector<Row> rows = {
      {"drawing", {toggleDrawing}, true, false, Mode::draw},
      {"drawing toggled off", {toggleDrawing, toggleDrawing}, false, false, std::nullopt},
      {"Esc ends drawing", {toggleDrawing, escape}, false, false, std::nullopt},
      {"laser", {toggleLaser}, false, true, Mode::laser},
      {"laser toggled off", {toggleLaser, toggleLaser}, false, false, std::nullopt},
      {"stopping ends the laser", {toggleLaser, stopDrawing}, false, false, std::nullopt},
      {"the laser while drawing changes nothing", {toggleDrawing, toggleLaser}, true, false, Mode::draw},
      {"drawing replaces the laser", {toggleLaser, toggleDrawing}, true, false, Mode::draw},
      {"holding the chord", {chordDown}, false, false, Mode::laser},
      {"releasing the chord", {chordDown, chordUp}, false, false, std::nullopt},
      {"the chord with Shift is no chord", {chordWithShift}, false, false, std::nullopt},
      {"adding Shift releases the chord", {chordDown, chordWithShift}, false, false, std::nullopt},
      {"the chord while drawing", {toggleDrawing, chordDown}, true, false, Mode::draw},
      {"the chord pressed and released while drawing", {toggleDrawing, chordDown, chordUp}, true, false, Mode::draw},
      {"the chord while the laser is on", {toggleLaser, chordDown, chordUp}, false, true, Mode::laser},
      {"switching the laser on while holding", {chordDown, toggleLaser, chordUp}, false, true, Mode::laser},
      {"stopping while holding", {chordDown, stopDrawing}, false, false, std::nullopt},
      {"stopping while holding, then releasing", {chordDown, stopDrawing, chordUp}, false, false, std::nullopt},
      {"drawing from the held laser survives the release", {chordDown, toggleDrawing, chordUp}, true, false,
       Mode::draw},
      {"then Esc ends that drawing", {chordDown, toggleDrawing, chordUp, escape}, false, false, std::nullopt},
      {"Esc ends drawing started while holding", {chordDown, toggleDrawing, escape}, false, false, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new engine for each row, so a mode or a held chord can't carry over into the next.
    auto engine = engineWithWindow();
    QSignalSpy changed(engine.get(), &StudioEngine::changed);
    for (Act act : row.acts) perform(*engine, *window_, act);
    EXPECT_EQ(engine->drawing().drawOn(), row.drawOn);
    EXPECT_EQ(engine->drawing().laserOn(), row.laserOn);
    EXPECT_EQ(window_->open, row.window);
    // Only rows that end in a published mode must have signalled a change. The count is a lower
    // bound because a sequence may switch modes more than once.
    if (row.drawOn || row.laserOn) {
      EXPECT_GE(changed.size(), 1);
    }
  }
}

// makeEngine is used here instead of engineWithWindow, so no overlay was ever handed over.
TEST_F(EngineDrawingTest, WithoutADrawingWindowNoModeStarts) {
  auto engine = makeEngine();
  engine->drawing().toggle();
  engine->drawing().handleLaserKey(controlOption);
  EXPECT_FALSE(engine->drawing().drawOn());
  // The release follows a press that could open nothing, and must cope with that.
  engine->drawing().handleLaserKey({});
  // The spotlight and the zoom lock need no window.
  engine->drawing().toggleSpotlight();
  engine->drawing().toggleZoomLock();
  EXPECT_TRUE(engine->drawing().spotlightOn());
  EXPECT_TRUE(engine->drawing().zoomLocked());
}

// The rows fix how X modifiers map to the chord's names: super counts as control, alt as option
// and X's control as command. So super with alt is controlOption, and alt with control is
// optionCommand. Caps Lock and Num Lock are ignored, while any other additional modifier breaks
// the chord.
TEST_F(EngineDrawingTest, TheLaserChordIsExactlyItsModifiersWhateverTheLockKeys) {
  using namespace XModifier;
  // The Mod2 bit, where X keyboards customarily have Num Lock.
  constexpr uint16_t numLock = 0x10;
  struct Row {
    LaserKey key;
    uint16_t state;  // X modifier state of the change
    bool opens;
  };
  const std::vector<Row> rows = {
      {LaserKey::controlOption, super | alt, true},
      {LaserKey::controlOption, super | alt | lock, true},
      {LaserKey::controlOption, super | alt | numLock, true},
      {LaserKey::controlOption, super | alt | shift, false},
      {LaserKey::controlOption, super | alt | control, false},
      {LaserKey::controlOption, super, false},
      {LaserKey::controlOption, alt | control, false},
      {LaserKey::controlCommand, super | control, true},
      {LaserKey::controlCommand, super | alt, false},
      {LaserKey::optionCommand, alt | control, true},
      {LaserKey::optionCommand, alt | control | lock, true},
      {LaserKey::optionCommand, alt | control | super, false},
      {LaserKey::off, super | alt, false},
      {LaserKey::off, 0, false},
  };
  // The row with the key off and no modifiers held guards a special case: "no chord" must not be
  // taken for a chord of zero keys, which would match whenever nothing is pressed.
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "key " << int(row.key) << " state 0x" << std::hex << row.state);
    auto engine = engineWithWindow();
    StudioSettings s = engine->settings();
    s.laserKey = row.key;
    engine->setSettings(s);
    engine->drawing().handleLaserKey(keyModifiersFromX(row.state));
    EXPECT_EQ(window_->open, row.opens ? std::optional(Mode::laser) : std::nullopt);
    EXPECT_FALSE(engine->drawing().laserOn()) << "holding the chord publishes nothing";
    // Letting go of everything closes the window in the rows that opened it, and must open nothing
    // in the others.
    engine->drawing().handleLaserKey(keyModifiersFromX(0));
    EXPECT_EQ(window_->open, std::nullopt);
  }
}

// The two fades have different lower limits. A drawing fade of 0.4 or -1 becomes 0 while 0.5 is
// kept as it is; a laser fade of 0.1 or -1 is raised to 0.3.
TEST_F(EngineDrawingTest, EveryStartHandsTheWindowTheSettingsStyle) {
  struct Row {
    double drawFade;
    double laserFade;
    double windowFade;
    double windowLaserFade;
  };
  const std::vector<Row> rows = {
      {0, 1.2, 0, 1.2},
      {0.4, 0.1, 0, 0.3},  // a short drawing fade means staying strokes; the laser fades after 0.3 s at least
      {0.5, 0.3, 0.5, 0.3},
      {3, 5, 3, 5},
      {-1, -1, 0, 0.3},
  };
  // One engine serves all rows on purpose: each start has to pick up settings changed since the
  // previous one.
  auto engine = engineWithWindow();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.drawFade << " / " << row.laserFade);
    StudioSettings s = engine->settings();
    s.drawFadeAfter = row.drawFade;
    s.laserFadeAfter = row.laserFade;
    s.drawColorHex = 0x123456;
    s.laserColorHex = 0xFEDCBA;
    engine->setSettings(s);
    // Set before each start, so a change between two starts reaches the window.
    window_->fadeAfter = window_->laserFadeAfter = -7;
    // Only the laser is started, yet the pen's fade and colour are checked too: a start hands over
    // both styles whatever its mode.
    engine->drawing().toggleLaser();
    EXPECT_DOUBLE_EQ(window_->fadeAfter, row.windowFade);
    EXPECT_DOUBLE_EQ(window_->laserFadeAfter, row.windowLaserFade);
    EXPECT_EQ(window_->color, QColor(0x12, 0x34, 0x56, 255));
    EXPECT_EQ(window_->laserColor, QColor(0xFE, 0xDC, 0xBA, 255));
    // The engine's own stroke style (false for the pen, true for the laser) must have the same
    // limits applied as the window, or the two would disagree on when a stroke fades.
    EXPECT_EQ(engine->drawing().strokeStyle(false), (StrokeStyle{0x123456, row.windowFade}));
    EXPECT_EQ(engine->drawing().strokeStyle(true), (StrokeStyle{0xFEDCBA, row.windowLaserFade}));
    // Switches the laser off again, so that the next row's toggle is a start and not a stop.
    engine->drawing().toggleLaser();
  }
}

// A screen includes its left and top edges but not its right and bottom ones, so x = 1920 belongs
// to the right screen and 1919 to the left. A point on no screen falls back to the first in the
// list, which is why the reversed list gives 2 for (-5, -5). An empty list gives nothing.
TEST_F(EngineDrawingTest, TheWindowOpensOnTheScreenUnderThePointer) {
  const ScreenDescription left{1, QStringLiteral("left"), 1, Rect{0, 0, 1920, 1080}};
  // Covers x from 1920 to 3200 and y from 0 to 800, so the point (2000, 900) lies below it and on
  // neither screen.
  const ScreenDescription right{2, QStringLiteral("right"), 2, Rect{1920, 0, 1280, 800}};
  struct Row {
    std::vector<ScreenDescription> screens;
    Point pointer;  // top-left origin
    std::optional<uint32_t> chosen;
  };
  const std::vector<Row> rows = {
      {{left, right}, {100, 100}, 1},
      {{left, right}, {2000, 700}, 2},
      {{left, right}, {1920, 0}, 2},       // the left screen's right edge is the right screen's
      {{left, right}, {1919, 1079}, 1},
      {{left, right}, {2000, 900}, 1},     // under the right screen's bottom: the main screen
      {{right, left}, {-5, -5}, 2},
      {{}, {100, 100}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.pointer.x << "," << row.pointer.y);
    const auto screen = screenUnderPointer(row.screens, row.pointer);
    EXPECT_EQ(screen ? std::optional(screen->displayID) : std::nullopt, row.chosen);
  }
  // The engine opens it on one of the toolkit's screens.
  auto engine = engineWithWindow();
  engine->drawing().toggle();
  // Which screens exist depends on the machine running the test, so only a single start with a
  // usable frame is required.
  ASSERT_EQ(window_->starts.size(), 1u);
  EXPECT_EQ(window_->starts[0].mode, Mode::draw);
  EXPECT_FALSE(window_->starts[0].screen.frame.isEmpty());
}

// A stroke event without points, fade, laser or colour is the mark for "drawing cleared". It is
// logged each time drawing ends, but not when the laser ends, be it toggled or held.
TEST_F(EngineDrawingTest, EndingDrawingLogsTheClearingEvenWithNothingDrawn) {
  auto engine = engineWithWindow();
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  clock_.advance(1);
  engine->drawing().toggle();
  clock_.advance(1);
  window_->exit();  // Esc
  clock_.advance(1);
  engine->drawing().toggleLaser();
  engine->drawing().toggleLaser();  // ending the laser clears nothing
  engine->drawing().handleLaserKey(controlOption);
  engine->drawing().handleLaserKey({});
  clock_.advance(1);
  engine->drawing().toggle();
  engine->drawing().toggle();
  const std::vector<TakeEvent> events = take.finish();
  ASSERT_EQ(kindsOf(events), (std::vector{TakeEvent::Kind::stroke, TakeEvent::Kind::stroke}));
  for (const TakeEvent& e : events) {
    EXPECT_EQ(e.points, std::nullopt);
    EXPECT_EQ(e.fade, std::nullopt);
    EXPECT_EQ(e.laser, std::nullopt);
    EXPECT_EQ(e.color, std::nullopt);
  }
  // The clock stood at 2 s at the Esc and at 4 s at the second toggle pair; the laser's turn at 3
  // s left no event.
  EXPECT_NEAR(events[0].t, 2, 1e-6);
  EXPECT_NEAR(events[1].t, 4, 1e-6);
}

TEST_F(EngineDrawingTest, WithoutCapturedContentEveryStrokeIsDropped) {
  auto engine = engineWithWindow();
  useSmallProgram(*engine);
  PixelBuffer screen = PixelBuffer::make(320, 200);
  fill(screen, 0xFFFFFFFF);
  engine->capture().screenFrameArrived(screen, clock_.nanos);
  engine->renderTick();
  // A deep copy, so that later rendering can't alter the picture the comparison starts from.
  const PixelBuffer before = engine->previewOutput().latestFrame().frame.deepCopy();
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());

  StudioSettings s = engine->settings();
  s.drawColorHex = 0x00FF00;
  engine->setSettings(s);
  engine->drawing().toggle();
  // The drag leaves the button down. One tick follows it and another follows the release, so both
  // the stroke in progress and the finished one get a chance to show up.
  window_->drag({{0, 0}, {500, 500}});
  engine->renderTick();
  window_->mouseUp();
  engine->renderTick();
  const PixelBuffer& after = engine->previewOutput().latestFrame().frame;
  EXPECT_DOUBLE_EQ(penStrength(after, 0x00FF00, 0, after.height()), penStrength(before, 0x00FF00, 0, before.height()));
  // Drawing is still on when the take finishes, so not even a clearing event is expected.
  EXPECT_TRUE(kindsOf(take.finish()).empty());
}

TEST_F(EngineDrawingTest, TheSpotlightDimsAllButThePointerAndIsLoggedEachWay) {
  auto engine = engineWithWindow(Point{0.5, 0.5});
  useSmallProgram(*engine);
  // With the screen alone on stage, both sampled spots show the same white picture and differ only
  // by what the spotlight does.
  engine->document().applyLayout(StageScene::screenOnly);
  PixelBuffer screen = PixelBuffer::make(320, 200);
  fill(screen, 0xFFFFFFFF);
  engine->capture().screenFrameArrived(screen, clock_.nanos);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  run(*engine, 1);

  const auto lumas = [&] {
    const PixelBuffer& f = engine->previewOutput().latestFrame().frame;
    // Beside the pointer (clear of the drawn arrow) and a quarter of the frame away.
    return std::pair{rgbAt(f, f.width() / 2 - 8, f.height() / 2 - 8).luma(), rgbAt(f, f.width() / 4, f.height() / 2).luma()};
  };
  // The brightness before the spotlight is the reference for the later checks, and shows that both
  // spots start out equally bright.
  const auto [nearOff, farOff] = lumas();
  EXPECT_GT(nearOff, 200);
  EXPECT_NEAR(farOff, nearOff, 8);

  QSignalSpy changed(engine.get(), &StudioEngine::changed);
  engine->drawing().toggleSpotlight();
  EXPECT_TRUE(engine->drawing().spotlightOn());
  // Counted before the next tick, so the one signal comes from the toggle itself.
  EXPECT_EQ(changed.size(), 1);
  run(*engine, 1.5);
  const auto [nearOn, farOn] = lumas();
  EXPECT_NEAR(nearOn, nearOff, 8);
  // For example, with 250 beside the pointer the far spot must be below 150.
  EXPECT_LT(farOn, nearOn * 6 / 10) << "outside the circle the program is darkened";

  engine->drawing().toggleSpotlight();
  EXPECT_FALSE(engine->drawing().spotlightOn());
  run(*engine, 1.5);
  const auto [nearAgain, farAgain] = lumas();
  EXPECT_NEAR(farAgain, nearAgain, 8);

  std::vector<TakeEvent> events = take.finish();
  // Other kinds of events may be in the take as well; only the spotlight's are counted.
  std::erase_if(events, [](const TakeEvent& e) { return e.kind != TakeEvent::Kind::spotlight; });
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].on, std::optional(true));
  EXPECT_EQ(events[1].on, std::optional(false));
  // The first toggle came after a run of 1 s and the second after another 1.5 s. The tolerance is
  // wider than one tick of 1/30 s.
  EXPECT_NEAR(events[0].t, 1, 0.05);
  EXPECT_NEAR(events[1].t, 2.5, 0.05);
}

// The pointer rests at (0.2, 0.8), away from the middle, so the logged centre shows which way the
// zoom went. A lock logs one event for zooming in and one for zooming out, not one for each tick.
TEST_F(EngineDrawingTest, TheZoomLockZoomsOnThePointerUntilReleased) {
  struct Row {
    const char* name;
    bool lock;
    std::vector<double> zooms;  // of the zoom events logged
  };
  const std::vector<Row> rows = {
      {"no lock: a still pointer never zooms", false, {}},
      {"locked, then released", true, {1.8, 1.0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto engine = engineWithWindow(Point{0.2, 0.8});
    useSmallProgram(*engine);
    RecordedTake take(*engine, dir_, clock_);
    ASSERT_TRUE(take.ok());
    // Coarse ticks: each one also goes into the take's movie.
    constexpr double step = 0.1;
    run(*engine, 0.5, step);
    if (row.lock) engine->drawing().toggleZoomLock();
    EXPECT_EQ(engine->drawing().zoomLocked(), row.lock);
    run(*engine, 1, step);
    if (row.lock) engine->drawing().toggleZoomLock();
    EXPECT_FALSE(engine->drawing().zoomLocked());
    // That leaves about 1.5 s after the hold for the return to 1.0 to be logged before the take
    // ends.
    run(*engine, 4, step);  // the zoom holds 2.5 s after the last activity, then eases out

    std::vector<TakeEvent> events = take.finish();
    std::erase_if(events, [](const TakeEvent& e) { return e.kind != TakeEvent::Kind::zoom; });
    std::vector<double> zooms;
    // A zoom event lacking its value becomes -1, which matches no row and so fails the comparison.
    for (const TakeEvent& e : events) zooms.push_back(e.zoom.value_or(-1));
    EXPECT_EQ(zooms, row.zooms);
    // The fallbacks 1 and 0 lie on the wrong side of 0.5, so a missing coordinate fails the check
    // instead of passing unnoticed.
    if (!events.empty()) {
      // Zooming in, the centre is on its way from the middle to the pointer.
      EXPECT_LT(events[0].x.value_or(1), 0.5);
      EXPECT_GT(events[0].y.value_or(0), 0.5);
    }
  }
}

TEST_F(EngineDrawingTest, TheStreamIsActiveWhileConnectingOrLive) {
  struct Row {
    StreamState state;
    bool active;
  };
  const std::vector<Row> rows = {
      {StreamState::idle(), false},
      {StreamState::connecting(), true},
      {StreamState::live(), true},
      {StreamState::failed(QStringLiteral("gone")), false},
  };
  // The same engine passes through the states in order, so the last row also checks that a failure
  // ends the activity of a stream that was live.
  auto engine = makeEngine();
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.state.kind));
    engine->streamStateChanged(row.state);
    // The state change is delivered by way of the main thread's queue, so the queue has to be
    // emptied before the state can be read.
    drainMainThread();
    ASSERT_EQ(engine->streamState(), row.state);
    EXPECT_EQ(engine->liveStream().isActive(), row.active);
  }
}

}  // namespace
}  // namespace qv::test
