// The timer panel over a real engine that captures nothing: shown and ordered
// out with the timer, its time and buttons driving the engine, its place kept.

#include "app/presenter/TimerPanel.h"

#include "engine/MeetingTimer.h"
#include "engine/StudioEngine.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Runs a StudioEngine without cameras, vision models or device watching, gives it a TimerPanel and
// reads the panel's window after each change. Settings and timer calls go in through the engine,
// settle() renders one tick and lets the main thread catch up, and only then are texts, fonts and
// buttons checked. The timer owns the panel while the fixture keeps a plain pointer to it, so
// panel_ must not be used once the engine is gone.
class TimerPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Set before the engine exists, so that its defaults live in this test's temporary folder and
    // a place kept by one test does not reach the next.
    UserDefaults::setStandardPath(dir_.filePath("defaults.conf"));
    StudioEngine::Dependencies d;
    d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
    d.loadVisionModels = false;
    d.watchDevices = false;
    engine_ = std::make_unique<StudioEngine>(std::move(d));
    auto panel = std::make_unique<TimerPanel>(engine_->timer(), engine_->document(), engine_->status());
    // Taken before the move below, which leaves the local pointer empty.
    panel_ = panel.get();
    engine_->timer().setPanel(std::move(panel));
  }
  void TearDown() override {
    engine_.reset();
    // No event loop runs between tests, so objects passed to deleteLater would linger; delivering
    // the event here destroys them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The render queue's change, then its publication on the main thread.
  void settle() {
    engine_->renderTick();
    QTest::qWait(20);
    QCoreApplication::processEvents();
  }
  // Needs a window, so call it only after the first start. Buttons are looked up anew by text
  // because a text can change: Pause reads Resume once the timer is paused.
  QPushButton* button(const QString& text) const {
    for (auto* b : panel_->window()->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }

  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
  TimerPanel* panel_ = nullptr;
};

TEST_F(TimerPanelTest, ShowsTheRunningTimeAndItsButtonsDriveTheEngine) {
  StudioSettings s = engine_->settings();
  s.timer.durationSeconds = 600;
  engine_->setSettings(s);
  EXPECT_EQ(panel_->window(), nullptr);  // nothing until the first start

  engine_->timer().start();
  settle();
  ASSERT_NE(panel_->window(), nullptr);
  EXPECT_TRUE(panel_->window()->isVisible());
  EXPECT_EQ(panel_->window()->size(), QSize(TimerPanel::width, TimerPanel::height));
  // A second may pass between the start and the reading, so 09:59 is accepted as well.
  EXPECT_TRUE(panel_->shownText() == "10:00" || panel_->shownText() == "09:59") << panel_->shownText().toStdString();

  ASSERT_NE(button("+1 min"), nullptr);
  button("+1 min")->click();
  settle();
  // 600 seconds plus 60 make 11:00; the prefix 10:5 leaves about ten seconds for a slow run.
  EXPECT_TRUE(panel_->shownText().startsWith("10:5") || panel_->shownText() == "11:00") << panel_->shownText().toStdString();

  button("Pause")->click();
  settle();
  EXPECT_TRUE(engine_->timer().state().isPaused());
  ASSERT_NE(button("Resume"), nullptr);

  button("Stop")->click();
  // Checked without settle(): stopping and hiding the window take effect within the click.
  EXPECT_FALSE(engine_->timer().isRunning());
  EXPECT_FALSE(panel_->window()->isVisible());
}

TEST_F(TimerPanelTest, KeepsItsPlaceAcrossPanels) {
  engine_->timer().start();
  settle();
  panel_->window()->move(140, 90);
  QCoreApplication::processEvents();
  // Read back instead of assuming 140, 90, since the window system may place the window elsewhere.
  const QPoint kept = panel_->window()->pos();

  // The first panel is still open here, so the place must have been stored when the window moved,
  // not when it closed.
  TimerPanel again(engine_->timer(), engine_->document(), engine_->status());
  again.show();
  EXPECT_EQ(again.window()->pos(), kept);
}

// A long time in the hours format shrinks to fit the panel, down to half size;
// a paused timer is dimmed.
TEST_F(TimerPanelTest, ALongTimeShrinksToFitAndAPausedOneIsDimmed) {
  StudioSettings s = engine_->settings();
  s.timer.format = TimerFormat::hoursMinutesSeconds;
  s.timer.durationSeconds = 10 * 60;
  engine_->setSettings(s);
  engine_->timer().start();
  settle();
  QLabel* time = panel_->timeLabel();
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->font().pixelSize(), TimerPanel::digitsSize) << "a short time keeps the full size";
  EXPECT_EQ(time->palette().color(QPalette::WindowText).alphaF(), 1.0);

  // 1000 hours give four digits of hours. After the first second the text begins with 999, hence
  // the two prefixes accepted below.
  s.timer.durationSeconds = 1000 * 3600;
  engine_->setSettings(s);
  engine_->timer().start();
  settle();
  ASSERT_TRUE(panel_->shownText().startsWith("1000:") || panel_->shownText().startsWith("999:"))
      << panel_->shownText().toStdString();
  const int size = time->font().pixelSize();
  EXPECT_LT(size, TimerPanel::digitsSize);
  EXPECT_GE(size, TimerPanel::digitsSize / 2);
  // Measured with the label's own font: the text must leave 24 pixels of the panel's width free.
  EXPECT_LE(QFontMetrics(time->font()).horizontalAdvance(panel_->shownText()), TimerPanel::width - 24);

  engine_->timer().pauseOrResume();
  settle();
  EXPECT_NEAR(time->palette().color(QPalette::WindowText).alphaF(), 0.55, 0.01);
}

}  // namespace
}  // namespace qv
