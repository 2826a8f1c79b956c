// The meeting timer through the engine: the published copy and running flag
// following each change in order, the panel shown and ordered out, the links'
// toggle, and the running timer drawn into the program only for the audience.

#include "EngineFixture.h"
#include "ProgramPixels.h"

#include "engine/LinkHandler.h"
#include "engine/MeetingTimer.h"
#include "engine/TimerPanelController.h"
#include "imaging/Imaging.h"
#include "outputs/PreviewOutput.h"
#include "platform/UserDefaults.h"

namespace qv::test {
namespace {

// Counts of the panel's calls. The engine takes ownership of the panel itself, so the counts live
// in the fixture, where a test can still read them.
struct PanelLog {
  int shown = 0;
  int hidden = 0;
};

// Stands in for the floating panel, which is a window of the views.
class PanelStandIn : public TimerPanelController {
 public:
  explicit PanelStandIn(PanelLog& log) : log_(log) {}
  void show() override { ++log_.shown; }
  void hide() override { ++log_.hidden; }

 private:
  // Refers into the fixture, which has to outlive the panel. It does: each test's engine is a
  // local of the test body and goes before the fixture's members.
  PanelLog& log_;
};

class EngineTimerTest : public EngineTest {
 protected:
  // Replaces just the timer part of the engine's settings; the rest goes back as it was read. The
  // panel is in place before a test can start the timer, so the first show() is counted.
  std::unique_ptr<StudioEngine> engineWithPanel(TimerSettings timer = {}) {
    auto engine = makeEngine();
    engine->timer().setPanel(std::make_unique<PanelStandIn>(panel_));
    StudioSettings s = engine->settings();
    s.timer = timer;
    engine->setSettings(s);
    return engine;
  }
  // Lets the render queue's changes reach the published copy.
  static void settle(StudioEngine& engine) {
    // The tick comes before the drain, so that what it posts to the main thread is delivered
    // before a test reads state().
    engine.renderTick();
    drainMainThread();
  }
  PanelLog panel_;
};

TEST_F(EngineTimerTest, StartingPublishesARunningCountdownOfTheSettingsAndShowsThePanel) {
  TimerSettings timer;
  timer.durationSeconds = 300;
  auto engine = engineWithPanel(timer);
  // Taken from the timer's own clock before start(), which gives startedAt a lower bound without a
  // tolerance.
  const double before = MeetingTimer::date();
  engine->timer().start();
  EXPECT_TRUE(engine->timer().isRunning());  // at once, before the render side answers
  EXPECT_EQ(panel_.shown, 1);
  settle(*engine);
  const CountdownTimer& t = engine->timer().state();
  ASSERT_TRUE(t.isRunning());
  EXPECT_FALSE(t.isPaused());
  EXPECT_EQ(t.mode, TimerMode::countdown);
  EXPECT_DOUBLE_EQ(t.total, 300);
  EXPECT_GE(*t.startedAt, before);
  // Half a second in, no whole second has passed, so the countdown still shows 300, not 299.
  EXPECT_EQ(t.displaySeconds(*t.startedAt + 0.5), 300);
}

TEST_F(EngineTimerTest, PauseAdjustAndStopKeepModeAndLengthAndOrderThePanelOut) {
  TimerSettings timer;
  timer.mode = TimerMode::countUp;
  auto engine = engineWithPanel(timer);
  // Three changes with no tick between them, which must take effect in this order: the minute then
  // lands on a paused timer, whose banked time is the moment it ran plus 60.
  engine->timer().start();
  engine->timer().pauseOrResume();
  engine->timer().addMinute();
  settle(*engine);
  CountdownTimer t = engine->timer().state();
  ASSERT_TRUE(t.isPaused());
  EXPECT_GE(t.banked, 60);  // a count-up is lengthened through its banked time
  EXPECT_LT(t.banked, 61);
  EXPECT_EQ(t.displaySeconds(*t.pausedAt + 100), int64_t(std::floor(t.banked)));  // paused: frozen

  engine->timer().pauseOrResume();
  settle(*engine);
  EXPECT_FALSE(engine->timer().state().isPaused());
  EXPECT_TRUE(engine->timer().isRunning());

  engine->timer().stop();
  EXPECT_FALSE(engine->timer().isRunning());
  EXPECT_EQ(panel_.hidden, 1);
  settle(*engine);
  // A copy, so the last check compares the stopped state with what addMinute() leaves. A reference
  // would compare the state with itself.
  t = engine->timer().state();
  EXPECT_FALSE(t.isRunning());
  EXPECT_EQ(t.banked, 0);
  EXPECT_EQ(t.mode, TimerMode::countUp);
  engine->timer().addMinute();  // a stopped timer isn't adjusted
  settle(*engine);
  EXPECT_EQ(engine->timer().state(), t);
}

// No tick runs between the two calls, so the second toggle has to go by the running flag, which
// start and stop change at once. The published copy still says stopped at that point; going by it
// would start the timer again and leave the panel shown.
TEST_F(EngineTimerTest, TogglingTwiceQuicklyEndsStopped) {
  auto engine = engineWithPanel();
  engine->timer().toggle();
  engine->timer().toggle();
  settle(*engine);
  EXPECT_FALSE(engine->timer().isRunning());
  EXPECT_FALSE(engine->timer().state().isRunning());
  EXPECT_EQ(panel_.shown, 1);
  EXPECT_EQ(panel_.hidden, 1);
}

TEST_F(EngineTimerTest, TheTimerLinkTogglesItWhenLinksMayControl) {
  UserDefaults::standard().setBool(QStringLiteral("allowLinkControl"), true);
  auto engine = engineWithPanel();
  engine->links().handle(QStringLiteral("quorvane://timer"));
  settle(*engine);
  EXPECT_TRUE(engine->timer().isRunning());
  engine->links().handle(QStringLiteral("quorvane://timer"));
  settle(*engine);
  EXPECT_FALSE(engine->timer().isRunning());
}

TEST_F(EngineTimerTest, OnlyAnAudienceTimerIsDrawnIntoTheProgram) {
  constexpr uint32_t ink = 0x20D040;
  for (TimerVisibility visibility : {TimerVisibility::presenter, TimerVisibility::audience}) {
    SCOPED_TRACE(int(visibility));
    TimerSettings timer;
    timer.visibility = visibility;
    timer.colorHex = ink;
    // Without a background the digits are all the timer adds, so a change in ink comes from them.
    timer.showBackground = false;
    timer.size = TimerSize::large;
    auto engine = engineWithPanel(timer);
    useSmallProgram(*engine);
    PixelBuffer screen = PixelBuffer::make(320, 200);
    fill(screen, 0xFF808080);
    engine->capture().screenFrameArrived(screen, clock_.nanos);
    engine->renderTick();
    const auto inkNow = [&] {
      const PixelBuffer& f = engine->previewOutput().latestFrame().frame;
      return penStrength(f, ink, 0, f.height() / 3);  // the timer sits top centre
    };
    // The baseline for this round. No further screen frame arrives, so a later difference is the
    // timer's.
    const double stopped = inkNow();
    engine->timer().start();
    settle(*engine);
    const double running = inkNow();
    if (visibility == TimerVisibility::audience)
      EXPECT_GT(running, stopped + 20);
    else
      EXPECT_DOUBLE_EQ(running, stopped);
    engine->timer().stop();
    settle(*engine);
    EXPECT_DOUBLE_EQ(inkNow(), stopped);
  }
}

}  // namespace
}  // namespace qv::test
