// The drawing window on the private X server, over an engine that captures the
// first monitor (here without a compositing manager, so the window is shaped
// to its strokes), driven with xdotool: a drag gives one stroke where it was
// drawn, on the desktop and in the program; "c" clears and Shift+C doesn't;
// Escape leaves once, from the window or with another client focused; the
// laser's strokes linger with clicks passing through, then the window goes;
// the crosshair is popped as often as it was pushed.
#include "EventPump.h"
#include "Spawned.h"
#include "StudioApp.h"
#include "support/TestSupport.h"
#include "app/presenter/DrawOverlay.h"
#include "app/presenter/DrawToolbar.h"
#include "engine/DrawingTools.h"
#include "engine/HotkeyCenter.h"
#include "engine/PrivateHome.h"
#include "engine/StudioEngine.h"
#include "engine/TakeControl.h"
#include "takes/TakeFiles.h"
#include "outputs/PreviewOutput.h"
#include "platform/UserDefaults.h"
#include "presenter/StrokeCanvas.h"
#include "presenter/Teleprompter.h"
#include "support/QuietEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::outputOf;
using test::pump;
using test::pumpUntil;
using test::start;

constexpr uint32_t desk = 0x2050D0;  // the window filling the captured monitor
constexpr uint32_t pen = 0x00FF00;
constexpr uint32_t laserPen = 0xFF00FF;

bool xdo(const std::vector<std::string>& args) { return run("xdotool", args, 30s); }


bool near(QRgb c, uint32_t hex, int within = 40) {
  return std::abs(qRed(c) - int(hex >> 16 & 0xFF)) <= within && std::abs(qGreen(c) - int(hex >> 8 & 0xFF)) <= within &&
         std::abs(qBlue(c) - int(hex & 0xFF)) <= within;
}

// Pixels of the pen colour in the newest program frame.
int penPixelsInProgram(StudioEngine& engine, uint32_t colour) {
  const PreviewOutput::Shown shown = engine.previewOutput().latestFrame();
  const PixelBuffer& f = shown.frame;
  int n = 0;
  for (int y = 0; y < f.height(); ++y) {
    const uint8_t* row = f.row(y);
    for (int x = 0; x < f.width(); ++x)
      if (near(qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]), colour, 50)) ++n;
  }
  return n;
}

QImage desktopShot(const QString& path) {
  if (!run("import", {"-window", "root", path.toStdString()}, 30s)) return {};
  return QImage(path);
}

bool windowTreeHolds(const std::string& title) {
  auto tree = start("xwininfo", {"-root", "-tree"});
  bool found = false;
  while (auto line = tree->readLine(10s))
    if (line->find("\"" + title + "\"") != std::string::npos) found = true;
  tree->wait(10s);
  return found;
}

class DrawOverlayX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    windows_ = new test::Spawned(QV_COLOUR_WINDOWS, {"desk:1280x1080+0+0:2050D0:2050D0"});
    ASSERT_EQ(windows_->readLine(20s), std::optional<std::string>("ready"));
  }
  static void TearDownTestSuite() {
    delete windows_;
    windows_ = nullptr;
  }
  void SetUp() override {
    HotkeyCenter::shared().unregisterAll();
    ASSERT_TRUE(dir_.isValid());
    home_ = std::make_unique<test::PrivateHome>(dir_.filePath(QStringLiteral("home")));
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    engine_ = test::makeQuietEngine();
    StudioSettings s = engine_->settings();
    s.drawColorHex = pen;
    s.laserColorHex = laserPen;
    s.drawFadeAfter = 0;
    s.laserFadeAfter = 1.2;
    engine_->setSettings(s);
    engine_->document().applyLayout(StageScene::screenOnly);
    auto overlay = std::make_unique<DrawOverlay>(Teleprompter::monotonicSeconds);
    overlay_ = overlay.get();
    engine_->drawing().setOverlay(std::move(overlay));
    // Counted on the way to the engine.
    overlay_->onStroke = [this, next = overlay_->onStroke](const std::vector<Point>& p, bool laser) {
      strokes_.push_back(p);
      next(p, laser);
    };
    overlay_->onExit = [this, next = overlay_->onExit] {
      ++exits_;
      next();
    };
    overlay_->onClick = [this, next = overlay_->onClick](Point at) {
      ++clicks_;
      next(at);
    };
    engine_->start();
    ASSERT_TRUE(test::pollUntil([&] { return engine_->sourcesRunning(); }, 60s));
    ASSERT_TRUE(xdo({"mousemove", "--sync", "640", "540"}));
  }
  void TearDown() override {
    engine_.reset();
    home_.reset();
  }
  // A left-button drag through window pixels of the first monitor.
  void drag(const std::vector<QPoint>& points) {
    ASSERT_TRUE(xdo({"mousemove", "--sync", std::to_string(points[0].x()), std::to_string(points[0].y())}));
    ASSERT_TRUE(xdo({"mousedown", "1"}));
    for (size_t i = 1; i < points.size(); ++i) {
      pump(60ms);
      ASSERT_TRUE(xdo({"mousemove", "--sync", std::to_string(points[i].x()), std::to_string(points[i].y())}));
    }
    pump(60ms);
    ASSERT_TRUE(xdo({"mouseup", "1"}));
  }

  static inline test::Spawned* windows_ = nullptr;
  QTemporaryDir dir_;
  std::unique_ptr<test::PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
  DrawOverlay* overlay_ = nullptr;
  std::vector<std::vector<Point>> strokes_;
  int exits_ = 0;
  int clicks_ = 0;
};

TEST_F(DrawOverlayX11, ADrawnStrokeShowsOnTheDesktopAndInTheProgramAndLeavesOnce) {
  ASSERT_FALSE(DrawOverlay::desktopComposites()) << "this server runs no compositing manager";
  engine_->drawing().toggle();
  ASSERT_TRUE(engine_->drawing().drawOn());
  ASSERT_NE(overlay_->window(), nullptr);
  EXPECT_EQ(overlay_->window()->geometry(), QRect(0, 0, 1280, 1080));
  ASSERT_NE(overlay_->toolbar(), nullptr);
  EXPECT_EQ(overlay_->toolbar()->y(), DrawToolbar::belowTop);
  EXPECT_NEAR(overlay_->toolbar()->geometry().center().x(), 640, 1);
  EXPECT_EQ(overlay_->cursorDepth(), 1);

  drag({{300, 300}, {400, 350}, {500, 400}});
  ASSERT_TRUE(pumpUntil([&] { return strokes_.size() == 1; }));
  // Desktop points: bottom-left origin on a 1080-high first screen.
  ASSERT_GE(strokes_[0].size(), 2u);
  EXPECT_EQ(strokes_[0].front(), (Point{300, 780}));
  EXPECT_EQ(strokes_[0].back(), (Point{500, 680}));

  // On the desktop: the stroke in its colour, the desktop's own colour around it.
  pump(300ms);
  const QImage shot = desktopShot(dir_.filePath(QStringLiteral("drawn.png")));
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(near(shot.pixel(400, 350), pen)) << std::hex << shot.pixel(400, 350);
  EXPECT_TRUE(near(shot.pixel(800, 800), desk, 8)) << std::hex << shot.pixel(800, 800);
  EXPECT_TRUE(near(shot.pixel(400, 380), desk, 8)) << "a hard edge leaves the desktop beside the line";
  // And in the program the engine composes.
  EXPECT_TRUE(pumpUntil([&] { return penPixelsInProgram(*engine_, pen) > 20; }, 20s));

  // "c" clears; Shift+C doesn't.
  ASSERT_TRUE(xdo({"key", "c"}));
  ASSERT_TRUE(pumpUntil([&] { return overlay_->canvas()->strokes().empty(); }));
  drag({{300, 600}, {600, 600}});
  ASSERT_TRUE(pumpUntil([&] { return strokes_.size() == 2; }));
  ASSERT_TRUE(xdo({"key", "shift+c"}));
  pump(300ms);
  EXPECT_EQ(overlay_->canvas()->strokes().size(), 1u);

  // Escape in the window leaves once, even though the desktop's monitor sees it too.
  ASSERT_TRUE(xdo({"key", "Escape"}));
  ASSERT_TRUE(pumpUntil([&] { return !engine_->drawing().drawOn(); }));
  pump(300ms);
  EXPECT_EQ(exits_, 1);
  EXPECT_EQ(overlay_->window(), nullptr);
  EXPECT_EQ(overlay_->cursorDepth(), 0);
  EXPECT_FALSE(windowTreeHolds("Drawing"));
}

TEST_F(DrawOverlayX11, TheLaserLeavesOnEscapeElsewhereLingersAndIsReused) {
  engine_->drawing().toggleLaser();
  ASSERT_TRUE(engine_->drawing().laserOn());
  QWidget* window = overlay_->window();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(overlay_->toolbar(), nullptr) << "no bar says how to stop the laser";
  EXPECT_EQ(overlay_->toolbar()->clearButton(), nullptr) << "the laser's lines fade by themselves";
  EXPECT_EQ(overlay_->toolbar()->windowTitle(), QStringLiteral("Laser"));
  drag({{200, 200}, {260, 230}, {320, 260}});
  ASSERT_TRUE(pumpUntil([&] { return strokes_.size() == 1; }));
  EXPECT_EQ(clicks_, 1) << "one click per press";

  // Another client has the keyboard: Escape reaches the engine's desktop monitor.
  const auto held = test::windowNamed("desk");
  ASSERT_TRUE(held);
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *held}));
  ASSERT_TRUE(xdo({"key", "Escape"}));
  ASSERT_TRUE(pumpUntil([&] { return !engine_->drawing().laserOn(); }));
  EXPECT_EQ(exits_, 1);
  EXPECT_EQ(overlay_->cursorDepth(), 0);
  // Lingering: the strokes fade in the same window while clicks pass through.
  EXPECT_TRUE(overlay_->isLingering());
  EXPECT_FALSE(overlay_->isTakingMouse());
  EXPECT_EQ(overlay_->window(), window);

  // Started again meanwhile: the same window and its strokes take the mouse again.
  engine_->drawing().toggleLaser();
  EXPECT_EQ(overlay_->window(), window);
  EXPECT_EQ(overlay_->canvas()->strokes().size(), 1u);
  EXPECT_TRUE(overlay_->isTakingMouse());
  EXPECT_NE(overlay_->toolbar(), nullptr) << "the laser taken up again has no bar";
  EXPECT_EQ(overlay_->cursorDepth(), 1);

  // Stopped: clicks pass through at once (the window taking them is unmapped),
  // and the strokes' window is gone 1.2 + 0.6 s later, not before.
  const uint32_t input = overlay_->inputWindowId();
  ASSERT_NE(input, 0u);
  engine_->drawing().toggleLaser();
  EXPECT_EQ(overlay_->cursorDepth(), 0);
  pump(100ms);
  EXPECT_NE(outputOf("xwininfo", {"-id", std::to_string(input)}).find("IsUnMapped"), std::string::npos);
  pump(1200ms);
  EXPECT_TRUE(windowTreeHolds("Drawing"));
  EXPECT_TRUE(pumpUntil([&] { return overlay_->window() == nullptr; }, 3s));
  pump(200ms);
  EXPECT_FALSE(windowTreeHolds("Drawing"));
  EXPECT_EQ(exits_, 1);
}

// Stopping in the middle of a drag reports the stroke under way first.
TEST_F(DrawOverlayX11, StoppingMidDragReportsTheStrokeUnderWayFirst) {
  engine_->drawing().toggle();
  ASSERT_TRUE(xdo({"mousemove", "--sync", "700", "200"}));
  ASSERT_TRUE(xdo({"mousedown", "1"}));
  pump(60ms);
  ASSERT_TRUE(xdo({"mousemove", "--sync", "800", "260"}));
  pump(60ms);
  ASSERT_TRUE(xdo({"mousemove", "--sync", "900", "320"}));
  ASSERT_TRUE(pumpUntil([&] { return overlay_->canvas() && overlay_->canvas()->current().size() >= 3; }));
  engine_->drawing().toggle();
  ASSERT_TRUE(xdo({"mouseup", "1"}));
  EXPECT_EQ(strokes_.size(), 1u);
  ASSERT_FALSE(strokes_.empty());
  EXPECT_EQ(strokes_[0].front(), (Point{700, 880}));
  EXPECT_EQ(strokes_[0].back(), (Point{900, 760}));
  EXPECT_FALSE(engine_->drawing().drawOn());
  EXPECT_EQ(exits_, 0) << "stopped by the engine, not left by the presenter";
  EXPECT_EQ(overlay_->cursorDepth(), 0);
}

// With a compositing manager the window is see-through instead of shaped: the
// desktop still shows around the stroke.
TEST_F(DrawOverlayX11, ThroughACompositingManagerTheWindowIsSeeThrough) {
  auto compositor = start("xcompmgr", {});
  ASSERT_TRUE(compositor->started());
  ASSERT_TRUE(pumpUntil([] { return DrawOverlay::desktopComposites(); }, 10s)) << "xcompmgr never took the screen";
  engine_->drawing().toggle();
  ASSERT_NE(overlay_->window(), nullptr);
  drag({{300, 500}, {450, 520}, {600, 540}});
  ASSERT_TRUE(pumpUntil([&] { return strokes_.size() == 1; }));
  pump(500ms);
  const QImage shot = desktopShot(dir_.filePath(QStringLiteral("composited.png")));
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(near(shot.pixel(450, 520), pen)) << std::hex << shot.pixel(450, 520);
  EXPECT_TRUE(near(shot.pixel(800, 800), desk, 8)) << std::hex << shot.pixel(800, 800);
  ASSERT_TRUE(xdo({"key", "Escape"}));
  ASSERT_TRUE(pumpUntil([&] { return !engine_->drawing().drawOn(); }));
  EXPECT_EQ(exits_, 1);
  compositor->kill();
  EXPECT_TRUE(pumpUntil([] { return !DrawOverlay::desktopComposites(); }, 10s));
}

// Each press on the laser is one click of the take (the window reports it and
// the desktop's monitor leaves it alone); once the laser lingers, a click passes
// through and the monitor counts it instead, once.
TEST_F(DrawOverlayX11, EachLaserClickIsOneClickOfTheTake) {
  engine_->startRecording();
  ASSERT_TRUE(engine_->isRecording()) << engine_->errorMessage().value_or(QString()).toStdString();
  pump(500ms);
  engine_->drawing().toggleLaser();
  ASSERT_TRUE(xdo({"mousemove", "--sync", "300", "300", "click", "1"}));
  pump(200ms);
  ASSERT_TRUE(xdo({"mousemove", "--sync", "500", "300", "click", "1"}));
  pump(200ms);
  drag({{600, 600}, {700, 650}});
  ASSERT_TRUE(pumpUntil([&] { return strokes_.size() == 1; }));
  EXPECT_EQ(clicks_, 3);
  engine_->drawing().toggleLaser();
  ASSERT_TRUE(overlay_->isLingering());
  ASSERT_TRUE(xdo({"mousemove", "--sync", "900", "300", "click", "1"}));
  pump(500ms);
  EXPECT_EQ(clicks_, 3) << "the lingering window takes no click";
  engine_->stopRecording();
  ASSERT_TRUE(pumpUntil([&] { return !engine_->takes().isFinishingTake() && engine_->takes().lastTake(); }, 60s));
  const auto events = readTakeEvents(engine_->takes().lastTake()->folder);
  ASSERT_TRUE(events);
  int takeClicks = 0;
  for (const TakeEvent& e : *events)
    if (e.kind == TakeEvent::Kind::click) ++takeClicks;
  EXPECT_EQ(takeClicks, 4);
}

}  // namespace
}  // namespace qv
