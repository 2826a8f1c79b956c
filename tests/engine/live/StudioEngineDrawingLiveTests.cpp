// Drawing and pointing on a captured display of a private X server: strokes
// drawn through a stand-in for the drawing window are mapped onto the captured
// content, composed into the program where they were drawn, fade by their own
// delays or with the clearing of the drawing, and are logged into the take;
// the hot keys and the held laser chord switch the tools from the keyboard.

#include "DrawOverlayStandIn.h"
#include "EngineFixture.h"
#include "ProgramPixels.h"
#include "RecordedTake.h"

#include "../../capture_hotkeys/KeyInput.h"
#include "engine/DesktopInput.h"
#include "engine/DrawingTools.h"
#include "engine/HotkeyCenter.h"
#include "outputs/PreviewOutput.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using Mode = DrawOverlayController::Mode;

constexpr uint32_t pen = 0x00FF00;
constexpr uint32_t laserPen = 0xFF00FF;

// A desktop point (bottom-left origin, y up) from shares of the captured
// display: the first monitor, 960x1080 at the top-left of a 1080-high desktop.
Point desk(double x, double y) { return {x * 960, 1080 - y * 1080}; }

void expectPoints(const std::optional<StrokePoints>& logged, const StrokePoints& expected) {
  ASSERT_TRUE(logged);
  ASSERT_EQ(logged->size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ((*logged)[i].size(), 2u);
    EXPECT_NEAR((*logged)[i][0], expected[i][0], 1e-9) << i;
    EXPECT_NEAR((*logged)[i][1], expected[i][1], 1e-9) << i;
  }
}

class EngineDrawingLiveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine_ = std::make_unique<StudioEngine>(dependencies());
    auto window = std::make_unique<DrawOverlayStandIn>();
    window_ = window.get();
    engine_->drawing().setOverlay(std::move(window));
    StudioSettings s = engine_->settings();
    s.quality = 180;
    s.drawColorHex = pen;
    s.laserColorHex = laserPen;
    s.drawFadeAfter = 0;
    s.laserFadeAfter = 0.1;
    engine_->setSettings(s);
    engine_->document().applyLayout(StageScene::screenOnly);
    engine_->capture().startCapture();
    ASSERT_TRUE(waitFor([&] { return engine_->sourcesRunning(); }))
        << engine_->errorMessage().value_or(QString()).toStdString();
    // Let the first captured frames arrive.
    const auto until = std::chrono::steady_clock::now() + 500ms;
    waitFor([&] { return std::chrono::steady_clock::now() >= until; });
  }
  void TearDown() override {
    engine_.reset();
    EngineTest::TearDown();
  }

  // The program of a tick `seconds` later on the test clock. A tick first at
  // the current time lets what the operations queued for the render side run
  // at the time they happened.
  PixelBuffer tickAfter(double seconds) {
    engine_->renderTick();
    clock_.advance(seconds);
    engine_->renderTick();
    return engine_->previewOutput().latestFrame().frame;
  }
  // How much of `colour` the upper and lower halves of a program show.
  static double upper(const PixelBuffer& f, uint32_t colour = pen) { return penStrength(f, colour, 0, f.height() / 2); }
  static double lower(const PixelBuffer& f, uint32_t colour = pen) {
    return penStrength(f, colour, f.height() / 2, f.height());
  }

  std::unique_ptr<StudioEngine> engine_;
  DrawOverlayStandIn* window_ = nullptr;
};

TEST_F(EngineDrawingLiveTest, StrokesReachTheProgramWhereTheyWereDrawnAndTheTake) {
  RecordedTake take(*engine_, dir_, clock_);
  ASSERT_TRUE(take.ok());
  const PixelBuffer blank = tickAfter(0.1);
  const double background = upper(blank) + lower(blank);

  engine_->drawing().toggle();
  window_->drag({desk(0.1, 0.35), desk(0.5, 0.35)});
  const PixelBuffer drawing = tickAfter(0.1);
  EXPECT_GT(upper(drawing), background + 20) << "the stroke being drawn shows";
  EXPECT_LT(lower(drawing), background + 2);

  window_->drag({desk(0.1, 0.35), desk(0.5, 0.35), desk(0.9, 0.35)});
  window_->mouseUp();
  const PixelBuffer drawn = tickAfter(0.1);
  EXPECT_GT(upper(drawn), upper(drawing) + 10) << "the finished stroke is the whole line";
  EXPECT_LT(lower(drawn), background + 2);
  const PixelBuffer later = tickAfter(30);
  EXPECT_NEAR(upper(later), upper(drawn), upper(drawn) * 0.05) << "a drawn stroke stays while drawing";

  // Only points on the captured content count, and a stroke needs two of them.
  window_->draw({desk(0.2, 0.65), desk(1.5, 0.65)});
  window_->draw({desk(1.2, 0.65), desk(1.8, 0.65)});
  window_->draw({desk(0.2, 0.65), Point{-50, 500}, Point{500, 1100}});
  EXPECT_LT(lower(tickAfter(0.1)), background + 2);
  // A click on the drawing window is no click while drawing; in laser mode it is.
  window_->click(desk(0.5, 0.5));
  engine_->drawing().stop();
  clock_.advance(1);
  engine_->drawing().toggleLaser();
  window_->click(desk(0.25, 0.65));
  window_->draw({desk(0.1, 0.65), desk(0.3, 0.8)});
  EXPECT_GT(lower(tickAfter(0.1), laserPen), lower(blank, laserPen) + 10);

  std::vector<TakeEvent> events = take.finish();
  // The click's own zoom is the composition's business.
  std::erase_if(events, [](const TakeEvent& e) { return e.kind == TakeEvent::Kind::zoom; });
  ASSERT_EQ(kindsOf(events), (std::vector{TakeEvent::Kind::stroke, TakeEvent::Kind::stroke, TakeEvent::Kind::click,
                                          TakeEvent::Kind::stroke}));
  const TakeEvent& line = events[0];
  EXPECT_NEAR(line.t, 0.2, 1e-6);
  expectPoints(line.points, {{0.1, 0.35}, {0.5, 0.35}, {0.9, 0.35}});
  EXPECT_EQ(line.fade, std::nullopt) << "a staying stroke has no fade";
  EXPECT_EQ(line.laser, std::nullopt);
  EXPECT_EQ(line.color, std::optional(pen));
  EXPECT_EQ(events[1].points, std::nullopt) << "ending drawing clears";
  EXPECT_NEAR(events[2].x.value_or(-1), 0.25, 1e-9);
  EXPECT_NEAR(events[2].y.value_or(-1), 0.65, 1e-9);
  const TakeEvent& laser = events[3];
  expectPoints(laser.points, {{0.1, 0.65}, {0.3, 0.8}});
  EXPECT_EQ(laser.fade, std::optional(0.3)) << "a laser stroke fades after 0.3 s at least";
  EXPECT_EQ(laser.laser, std::optional(true));
  EXPECT_EQ(laser.color, std::optional(laserPen));
}

TEST_F(EngineDrawingLiveTest, StayingStrokesFadeWhenDrawingEndsUnlessANewStrokeFollows) {
  // What the captured desktop itself shows of each pen.
  const PixelBuffer blank = tickAfter(0.1);
  const double penBase = upper(blank) + lower(blank);
  const double laserBase = lower(blank, laserPen);

  engine_->drawing().toggle();
  window_->draw({desk(0.1, 0.35), desk(0.9, 0.35)});
  const double full = upper(tickAfter(0.1));
  ASSERT_GT(full, 20);
  engine_->drawing().toggle();
  EXPECT_NEAR(upper(tickAfter(0.2)), full / 2, full * 0.15) << "halfway through the 0.4 s fade-out";

  // A laser stroke within the fade-out keeps the drawing on screen.
  engine_->drawing().toggleLaser();
  window_->draw({desk(0.1, 0.65), desk(0.9, 0.65)});
  const auto laserShown = [&](double seconds) { return lower(tickAfter(seconds), laserPen) - laserBase; };
  const double laserFull = laserShown(0.1);
  ASSERT_GT(laserFull, 20);
  EXPECT_NEAR(upper(engine_->previewOutput().latestFrame().frame), full, full * 0.05);
  // The laser's 0.1 s is raised to 0.3 s, then it fades out in half a second.
  EXPECT_NEAR(laserShown(0.15), laserFull, laserFull * 0.05);  // 0.25 s after its end
  const double fadingLaser = laserShown(0.3);                  // 0.55 s
  EXPECT_LT(fadingLaser, laserFull * 0.85);
  EXPECT_GT(fadingLaser, laserFull * 0.2);
  EXPECT_NEAR(laserShown(0.3), 0, 2) << "gone 0.8 s after its end";
  const PixelBuffer afterLaser = tickAfter(5);
  EXPECT_NEAR(upper(afterLaser), full, full * 0.05) << "the drawing stays until drawing ends again";

  // Ending the next drawing in the middle of a stroke: the window finishes it
  // first, and it fades out with the others.
  engine_->drawing().toggleLaser();
  engine_->drawing().toggle();
  window_->drag({desk(0.1, 0.65), desk(0.9, 0.65)});
  tickAfter(0.1);
  engine_->drawing().toggle();
  const PixelBuffer fading = tickAfter(0.2);
  EXPECT_NEAR(upper(fading), full / 2, full * 0.15);
  EXPECT_NEAR(lower(fading), full / 2, full * 0.15);
  const PixelBuffer gone = tickAfter(0.25);
  EXPECT_NEAR(upper(gone) + lower(gone), penBase, 2);
}

TEST_F(EngineDrawingLiveTest, EndingDrawingMidStrokeLogsTheStrokeBeforeTheClearing) {
  RecordedTake take(*engine_, dir_, clock_);
  ASSERT_TRUE(take.ok());
  engine_->drawing().toggle();
  window_->drag({desk(0.1, 0.5), desk(0.2, 0.5)});
  window_->drag({desk(0.1, 0.5), desk(0.2, 0.5), desk(0.3, 0.6)});
  clock_.advance(1);
  engine_->drawing().toggle();
  const std::vector<TakeEvent> events = take.finish();
  ASSERT_EQ(kindsOf(events), (std::vector{TakeEvent::Kind::stroke, TakeEvent::Kind::stroke}));
  ASSERT_TRUE(events[0].points);
  EXPECT_EQ(events[0].points->size(), 3u);
  EXPECT_EQ(events[1].points, std::nullopt);
}

TEST_F(EngineDrawingLiveTest, TheKeyboardSwitchesTheToolsAndHoldsTheLaser) {
  HotkeyCenter center;
  engine_->desktopInput().setHotkeyCenter(&center);
  StudioSettings s = engine_->settings();
  s.laserKey = LaserKey::off;  // the spotlight and zoom chords share its modifiers
  engine_->setSettings(s);
  engine_->desktopInput().registerHotkeys();

  ASSERT_TRUE(xdotool({"key", "ctrl+shift+d"}));
  ASSERT_TRUE(waitFor([&] { return engine_->drawing().drawOn(); }));
  EXPECT_EQ(window_->open, std::optional(Mode::draw));
  ASSERT_TRUE(xdotool({"key", "ctrl+shift+d"}));
  ASSERT_TRUE(waitFor([&] { return !engine_->drawing().drawOn(); }));
  EXPECT_EQ(window_->open, std::nullopt);

  ASSERT_TRUE(xdotool({"key", "super+alt+s"}));
  ASSERT_TRUE(waitFor([&] { return engine_->drawing().spotlightOn(); }));
  ASSERT_TRUE(xdotool({"key", "super+alt+z"}));
  ASSERT_TRUE(waitFor([&] { return engine_->drawing().zoomLocked(); }));
  ASSERT_TRUE(xdotool({"key", "super+alt+s", "super+alt+z"}));
  ASSERT_TRUE(waitFor([&] { return !engine_->drawing().spotlightOn() && !engine_->drawing().zoomLocked(); }));

  s.laserKey = LaserKey::controlOption;
  engine_->setSettings(s);
  engine_->desktopInput().installEventMonitors();
  ASSERT_TRUE(xdotool({"keydown", "super", "keydown", "alt"}));
  const bool opened = waitFor([&] { return window_->open == Mode::laser; });
  ASSERT_TRUE(xdotool({"keyup", "alt", "keyup", "super"}));
  ASSERT_TRUE(opened) << "holding the chord opens the laser";
  ASSERT_TRUE(waitFor([&] { return !window_->open; })) << "releasing it closes the laser";
  EXPECT_FALSE(engine_->drawing().laserOn());
}

}  // namespace
}  // namespace qv::test
