// The studio page over an engine that really captures this private X server's
// screen: the onboarding closing while capture already runs doesn't start the
// engine again, a take being recorded shows its badge in the stage header and
// locks the stage shape, and the draw and laser tools follow the drawing window.
#include "engine/DrawingTools.h"
#include "support/TestSupport.h"
#include "app/pickers/AspectPicker.h"
#include "app/root/RootView.h"
#include "app/root/StartupGate.h"
#include "app/settings/OnboardingView.h"
#include "app/studio/StageColumn.h"
#include "app/studio/StageStatus.h"
#include "app/studio/ToolButton.h"
#include "app/studio/ToolRow.h"
#include "engine/DrawOverlayStandIn.h"
#include "engine/PrivateHome.h"
#include "engine/StudioEngine.h"
#include "platform/UserDefaults.h"
#include "support/QuietEngine.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using namespace std::chrono_literals;

// Gives each test a home, a defaults file and an engine of its own, all inside one temporary
// folder. The home and the defaults path are set before the engine is made, so that nothing it
// reads comes from the user's own settings.
class StudioPageX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    home_ = std::make_unique<test::PrivateHome>(dir_.filePath(QStringLiteral("home")));
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    engine_ = test::makeQuietEngine();
  }
  // The reverse of the setup: the engine goes while its home is still in place, and dir_ is
  // removed after both.
  void TearDown() override {
    engine_.reset();
    home_.reset();
  }
  // Starts the engine and waits for the screen to be captured.
  void startCapturing() {
    // start() doesn't mean frames are coming yet, so the sources are polled for up to 60 s; the
    // engine's own error message explains a failure.
    engine_->start();
    ASSERT_TRUE(test::pollUntil([&] { return engine_->sourcesRunning(); }, 60s))
        << "capture never started: " << engine_->errorMessage().value_or(QString()).toStdString();
  }

  QTemporaryDir dir_;
  std::unique_ptr<test::PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
};

TEST_F(StudioPageX11, TheScreenMayBeCapturedWhereAnXDisplayIsNamed) { EXPECT_TRUE(screenCapturePreflight()); }

TEST_F(StudioPageX11, ClosingTheOnboardingWhileCaptureRunsDoesNotStartTheEngineAgain) {
  startCapturing();
  // Both counts are taken with capture already running, so any later difference is a second start.
  const int captureStarts = engine_->capture().captureStarts();
  const int timerStarts = engine_->renderTimerStarts();
  // Marked as not completed, so that the root view opens with the onboarding.
  UserDefaults::standard().setBool(onboardingCompletedKey, false);
  RootView root(*engine_);
  // Listens before show(), so a start set off by showing the view would be counted too.
  QSignalSpy starts(&root, &RootView::engineStarted);
  root.show();
  ASSERT_NE(root.onboarding(), nullptr);

  root.onboarding()->finish();
  EXPECT_EQ(UserDefaults::standard().boolValue(onboardingCompletedKey), std::optional<bool>(true));
  // The condition is never met, which makes this a plain wait of 300 ms for a start that comes
  // late.
  test::pollUntil([] { return false; }, 300ms);
  EXPECT_EQ(starts.count(), 0);
  EXPECT_EQ(engine_->capture().captureStarts(), captureStarts);
  EXPECT_EQ(engine_->renderTimerStarts(), timerStarts);
}

TEST_F(StudioPageX11, ATakeShowsItsBadgeAndLocksTheStageShape) {
  startCapturing();
  StageColumn column(*engine_);
  column.show();
  // Capturing alone leaves the shape free; only a take locks it.
  EXPECT_TRUE(column.aspectPicker()->isEnabled());

  engine_->startRecording();
  ASSERT_TRUE(engine_->isRecording()) << engine_->errorMessage().value_or(QString()).toStdString();
  EXPECT_EQ(column.status()->markTexts(), QStringList{"REC"});
  EXPECT_FALSE(column.aspectPicker()->isEnabled());

  engine_->togglePause();
  ASSERT_TRUE(engine_->isPaused());
  // The whole list is compared, so PAUSED has to replace REC rather than stand beside it. The
  // shape stays locked, since a paused take is still open.
  EXPECT_EQ(column.status()->markTexts(), QStringList{"PAUSED"});
  EXPECT_FALSE(column.aspectPicker()->isEnabled());

  engine_->stopRecording();
  // The badge and the lock must go at once, while the take may still be finishing.
  EXPECT_EQ(column.status()->markTexts(), QStringList{});
  EXPECT_TRUE(column.aspectPicker()->isEnabled());
  // Waits for the take's files to be finished before the teardown takes away the engine and the
  // home.
  ASSERT_TRUE(test::pollUntil([&] { return !engine_->takes().isFinishingTake(); }, 60s));
}

// The drawing window itself is stood in for; the screens it opens on are this server's.
TEST_F(StudioPageX11, TheLaserWaitsWhileDrawingAndTheDrawButtonFollowsTheDrawing) {
  startCapturing();
  auto overlay = std::make_unique<test::DrawOverlayStandIn>();
  // Taken before the move: ownership passes to the drawing tools, but the object stays where it
  // is, so the test can still look at it.
  test::DrawOverlayStandIn& window = *overlay;
  engine_->drawing().setOverlay(std::move(overlay));
  ToolRow row(engine_->status(), engine_->document(), engine_->drawing(), engine_->timer(),
              [this] { return engine_->teleprompter(); });
  row.show();
  ToolButton* draw = row.button(QStringLiteral("Draw"));
  ToolButton* laser = row.button(QStringLiteral("Laser"));

  draw->click();
  ASSERT_TRUE(engine_->drawing().drawOn());
  EXPECT_EQ(window.open, std::optional(DrawOverlayController::Mode::draw));
  EXPECT_TRUE(draw->isOn());
  // A click on the laser while drawing is on must change neither the tool nor its button.
  laser->click();
  EXPECT_FALSE(engine_->drawing().laserOn());
  EXPECT_FALSE(laser->isOn());
  draw->click();
  EXPECT_FALSE(engine_->drawing().drawOn());
  EXPECT_FALSE(draw->isOn());

  // With drawing off again the same click works, and the overlay opens in laser mode; this shows
  // the earlier click was held back by the drawing and not by a dead button.
  laser->click();
  EXPECT_TRUE(engine_->drawing().laserOn());
  EXPECT_TRUE(laser->isOn());
  EXPECT_EQ(window.open, std::optional(DrawOverlayController::Mode::laser));
  laser->click();
  EXPECT_FALSE(laser->isOn());
}

}  // namespace
}  // namespace qv
