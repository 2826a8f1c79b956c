// The floating timer panel on a real X server with two monitors: its first
// place near the top-right corner of the main window's monitor (beside the
// window when the window covers that corner), a saved place
// kept while a monitor shows it and given up when that monitor is gone, and a
// click on it leaving the focus with the client that had it.
#include "EventPump.h"
#include "Spawned.h"
#include "StudioApp.h"
#include "support/TestSupport.h"
#include "app/AppDelegate.h"
#include "app/presenter/FloatingPanel.h"
#include "app/presenter/TeleprompterWindow.h"
#include "app/presenter/TimerPanel.h"
#include "presenter/Teleprompter.h"
#include "engine/MeetingTimer.h"
#include "engine/PrivateHome.h"
#include "engine/StudioEngine.h"
#include "platform/UserDefaults.h"
#include "support/QuietEngine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::outputOf;
using test::pump;
using test::pumpUntil;
using test::start;

QPoint placeOf(const QWidget& window) { return test::frameOf(std::to_string(window.winId())).topLeft(); }



class PanelPlacesX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    home_ = std::make_unique<test::PrivateHome>(dir_.filePath(QStringLiteral("home")));
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    engine_ = test::makeQuietEngine();
    // The main window, on the second monitor.
    main_ = std::make_unique<QWidget>();
    main_->setWindowTitle(QStringLiteral("main"));
    main_->setGeometry(1500, 100, 400, 300);
    main_->show();
    ASSERT_TRUE(pumpUntil([&] { return main_->screen() && main_->screen()->geometry().x() == 1280; }));
  }
  void TearDown() override {
    main_.reset();
    engine_.reset();
    home_.reset();
  }
  // The panel as the engine shows it when the timer starts.
  TimerPanel& startTimer() {
    auto panel = std::make_unique<TimerPanel>(engine_->timer(), engine_->document(), engine_->status());
    TimerPanel& p = *panel;
    engine_->timer().setPanel(std::move(panel));
    engine_->timer().start();
    EXPECT_TRUE(pumpUntil([&] { return p.window() && p.window()->isVisible(); }));
    pump(200ms);
    return p;
  }
  void savePlace(int x, int y) {
    UserDefaults::standard().setInteger(QStringLiteral("TimerPanel.x"), x);
    UserDefaults::standard().setInteger(QStringLiteral("TimerPanel.y"), y);
  }

  QTemporaryDir dir_;
  std::unique_ptr<test::PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
  std::unique_ptr<QWidget> main_;
};

TEST_F(PanelPlacesX11, TheTimerOpensAtTheTopRightOfTheMainWindowsMonitorAndTakesNoFocus) {
  TimerPanel& panel = startTimer();
  EXPECT_EQ(placeOf(*panel.window()), QPoint(2880 - 280, 8));
  EXPECT_EQ(panel.window()->size(), QSize(TimerPanel::width, TimerPanel::height));

  auto holder = start(QV_COLOUR_WINDOWS, {"holder:300x200+1400+700:203040:405060"});
  ASSERT_EQ(holder->readLine(20s), std::optional<std::string>("ready"));
  const auto held = test::windowNamed("holder");
  ASSERT_TRUE(held);
  ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *held}, 30s));
  const std::string before = outputOf("xdotool", {"getwindowfocus"});
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", "2620", "30", "click", "1"}, 30s));
  pump(300ms);
  EXPECT_EQ(outputOf("xdotool", {"getwindowfocus"}), before);
}

// A main window as large as the studio's covers the monitor's corner: the timer
// opens beside it instead (below, the only side with room), covering none of it.
TEST_F(PanelPlacesX11, TheTimerOpensBesideAMainWindowThatCoversTheCorner) {
  main_->setGeometry(1400, 100, 1384, 844);
  ASSERT_TRUE(pumpUntil([&] { return main_->geometry() == QRect(1400, 100, 1384, 844); }));
  pump(200ms);
  TimerPanel& panel = startTimer();
  const QRect timer(placeOf(*panel.window()), panel.window()->size());
  EXPECT_FALSE(timer.intersects(main_->frameGeometry()));
  EXPECT_TRUE(QRect(1280, 0, 1600, 1080).contains(timer));
  EXPECT_EQ(timer.topLeft(), QPoint(1400 + 1384 - TimerPanel::width, 100 + 844 + 12));
}

// The inked columns of a band of rows: the first and the one after the last.
std::pair<int, int> inkedColumns(const QImage& image, int top, int bottom) {
  int first = image.width(), end = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 160) {
        first = std::min(first, x);
        end = std::max(end, x + 1);
      }
  return {first, end};
}

// Mirroring flips the script on the real server; the reading line and the
// control bar stay as they are.
TEST_F(PanelPlacesX11, TheTeleprompterOpensUnderTheCameraAndMirrorsOnlyItsScript) {
  StudioSettings s = engine_->settings();
  s.teleprompterScript = QStringLiteral("Left words only");
  engine_->setSettings(s);
  engine_->setTeleprompter(studioTeleprompter(*engine_));
  engine_->teleprompter()->show();
  QWidget* window = nullptr;
  ASSERT_TRUE(pumpUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == QStringLiteral("Teleprompter") && w->isVisible()) window = w;
    return window != nullptr;
  }));
  pump(300ms);
  // Centred on the primary (first) monitor, 8 below its top.
  EXPECT_EQ(placeOf(*window), QPoint(640 - 310, 8));
  const auto shot = [&](const char* name) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    run("import", {"-window", std::to_string(window->winId()), path.toStdString()}, 30s);
    return QImage(path);
  };
  const QImage plain = shot("plain.png");
  s.teleprompterMirror = true;
  engine_->setSettings(s);
  pump(300ms);
  const QImage mirrored = shot("mirrored.png");
  ASSERT_FALSE(plain.isNull());
  ASSERT_FALSE(mirrored.isNull());
  const int script = TeleprompterWindow::height - TeleprompterWindow::barHeight;
  const int reading = int(script * 0.35);
  const auto [plainFirst, plainEnd] = inkedColumns(plain, reading + 2, script);
  const auto [mirrorFirst, mirrorEnd] = inkedColumns(mirrored, reading + 2, script);
  ASSERT_LT(plainFirst, plainEnd) << "no script shown";
  EXPECT_LT(plainEnd, 310) << "a short line starts on the left";
  EXPECT_NEAR(mirrorFirst, 620 - plainEnd, 2);
  EXPECT_NEAR(mirrorEnd, 620 - plainFirst, 2);
  EXPECT_EQ(plain.copy(0, reading, 620, 1), mirrored.copy(0, reading, 620, 1)) << "the reading line stays";
  EXPECT_EQ(plain.copy(0, script, 620, TeleprompterWindow::barHeight),
            mirrored.copy(0, script, 620, TeleprompterWindow::barHeight))
      << "the control bar stays";
}

// The panels' grounds over a magenta desktop: opaque on a bare server (an ARGB
// window would show black there), see-through at 0.92 (timer) and 0.9
// (teleprompter) once a compositing manager blends them.
TEST_F(PanelPlacesX11, ThePanelsAreSeeThroughOnlyWhereACompositorBlendsThem) {
  auto under = start(QV_COLOUR_WINDOWS, {"under:2480x300+400+0:FF00FF:FF00FF"});
  ASSERT_EQ(under->readLine(20s), std::optional<std::string>("ready"));
  const auto blend = [](double alpha) {
    return QColor(int(10 * alpha + 255 * (1 - alpha) + 0.5), 10, int(10 * alpha + 255 * (1 - alpha) + 0.5));
  };
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 && std::abs(a.blue() - b.blue()) <= 4;
  };
  for (const bool composited : {false, true}) {
    SCOPED_TRACE(composited ? "with a compositor" : "without one");
    std::unique_ptr<test::Spawned> compositor;
    if (composited) {
      compositor = start("xcompmgr", {});
      ASSERT_TRUE(pumpUntil([] { return desktopComposites(); }, 10s)) << "xcompmgr never took the screen";
    }
    TimerPanel timer(engine_->timer(), engine_->document(), engine_->status());
    timer.show();
    engine_->setTeleprompter(studioTeleprompter(*engine_));
    engine_->teleprompter()->show();
    pump(800ms);
    const QString path = dir_.filePath(QStringLiteral("grounds-%1.png").arg(composited));
    ASSERT_TRUE(run("import", {"-window", "root", path.toStdString()}, 30s));
    const QImage desk(path);
    ASSERT_FALSE(desk.isNull());
    const QColor timerGround = desk.pixelColor(2600 + 4, 8 + 4);
    const QColor prompterGround = desk.pixelColor(640 - 310 + 600, 8 + 4);
    const QColor opaque(10, 10, 10);
    EXPECT_TRUE(near(timerGround, composited ? blend(0.92) : opaque)) << timerGround.name().toStdString();
    EXPECT_TRUE(near(prompterGround, composited ? blend(0.9) : opaque)) << prompterGround.name().toStdString();
    timer.hide();
    engine_->teleprompter()->hide();
    if (compositor) {
      compositor->kill();
      EXPECT_TRUE(pumpUntil([] { return !desktopComposites(); }, 10s));
    }
  }
}

// Last: it takes a monitor away and puts it back.
TEST_F(PanelPlacesX11, ASavedPlaceIsKeptWhileAMonitorShowsItAndGivenUpOnceItIsGone) {
  savePlace(2000, 500);
  {
    TimerPanel& panel = startTimer();
    EXPECT_EQ(placeOf(*panel.window()), QPoint(2000, 500));
    engine_->timer().stop();
  }
  savePlace(2000, 500);
  ASSERT_TRUE(run("xrandr", {"--delmonitor", "STUDIO"}, 30s));
  const bool gone = pumpUntil([] { return QGuiApplication::screens().size() == 1; });
  if (gone) {
    auto panel = std::make_unique<TimerPanel>(engine_->timer(), engine_->document(), engine_->status());
    TimerPanel& p = *panel;
    engine_->timer().setPanel(std::move(panel));
    engine_->timer().start();
    pumpUntil([&] { return p.window() && p.window()->isVisible(); });
    pump(200ms);
    // The default place on the one monitor left.
    EXPECT_EQ(placeOf(*p.window()), QPoint(1280 - 280, 8));
  }
  ASSERT_TRUE(run("xrandr", {"--setmonitor", "STUDIO", "1600/423x1080/286+1280+0", "none"}, 30s));
  ASSERT_TRUE(gone) << "the toolkit never saw the monitor go";
  EXPECT_TRUE(pumpUntil([] { return QGuiApplication::screens().size() == 2; }));
}

}  // namespace
}  // namespace qv
