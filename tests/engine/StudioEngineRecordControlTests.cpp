// Recording control without a screen: a start with capture not running says so
// and creates nothing; stop and pause without a take do nothing; each request
// to post a video is a new one.

#include "EngineFixture.h"
#include "PrivateHome.h"

#include "engine/ProjectControl.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QSignalSpy>

namespace qv::test {
namespace {

// Each test builds a fresh engine, drives it by direct calls and checks what its takes, projects
// and live frames report afterwards. A PrivateHome inside the fixture's dir_ lasts from SetUp to
// TearDown, and project folders are expected to resolve beneath it.
class EngineRecordControlTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    home_ = std::make_unique<PrivateHome>(dir_.filePath(QStringLiteral("home")));
  }
  void TearDown() override {
    // Released before the base class tears down, the reverse of SetUp, because the home lies
    // inside dir_.
    home_.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<PrivateHome> home_;
};

TEST_F(EngineRecordControlTest, StartWithoutCaptureSaysSoAndCreatesNothing) {
  auto engine = makeEngine();
  engine->projects().setProjectName(QStringLiteral("Quiet"));
  ASSERT_FALSE(engine->sourcesRunning());
  // Stops the test before any start if project folders would resolve outside the temporary
  // directory.
  ASSERT_TRUE(projectFolder(QStringLiteral("Quiet")).startsWith(dir_.path()));

  // The second press shows that a refused start leaves no state behind that changes the next one.
  for (int press = 0; press < 2; ++press) {
    engine->startRecording();
    EXPECT_FALSE(engine->isRecording());
    EXPECT_FALSE(engine->takes().isFinishingTake());
    EXPECT_FALSE(engine->liveFrames().recorder());
    EXPECT_EQ(engine->errorMessage(),
              std::optional<QString>(
                  QStringLiteral("Capture isn't running yet. Check Screen Recording permission and your source.")));
  }
  EXPECT_FALSE(QDir(projectFolder(QStringLiteral("Quiet"))).exists());
  // Two refused starts use up no take number.
  EXPECT_EQ(engine->projects().takeNumber(), 1);
}

TEST_F(EngineRecordControlTest, StopAndPauseWithoutATakeDoNothing) {
  auto engine = makeEngine();
  QSignalSpy changed(engine.get(), &StudioEngine::changed);
  engine->stopRecording();
  engine->togglePause();
  // Two working toggles would also end unpaused, so isPaused can't tell them from no-ops; the
  // signal count has to.
  engine->togglePause();
  // Delivers queued main-thread work first, so that a late signal is counted.
  drainMainThread();
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(engine->isRecording());
  EXPECT_FALSE(engine->isPaused());
  EXPECT_FALSE(engine->takes().isFinishingTake());
  EXPECT_FALSE(engine->takes().lastTake());
  EXPECT_FALSE(engine->errorMessage());
  // With a zero timeout this passes only if no finish is pending.
  EXPECT_TRUE(engine->takes().waitUntilTakeFinished(std::chrono::milliseconds(0)));
}

TEST_F(EngineRecordControlTest, EachPostIsANewRequest) {
  auto engine = makeEngine();
  const QString file = dir_.filePath(QStringLiteral("Take 4/program.mov"));
  engine->takes().postToSocial(file, QStringLiteral("Launch"));
  ASSERT_TRUE(engine->takes().socialPost());
  // A copy, because the next post replaces the stored request.
  const SocialPostRequest first = *engine->takes().socialPost();
  EXPECT_EQ(first.file, file);
  EXPECT_EQ(first.title, QStringLiteral("Launch"));
  EXPECT_FALSE(first.id.isNull());

  // Same file and title, so only the id can tell the two requests apart.
  engine->takes().postToSocial(file, QStringLiteral("Launch"));
  ASSERT_TRUE(engine->takes().socialPost());
  EXPECT_NE(engine->takes().socialPost()->id, first.id);
  EXPECT_EQ(engine->takes().socialPost()->file, file);

  engine->takes().setSocialPost(std::nullopt);  // the sheet closed
  EXPECT_FALSE(engine->takes().socialPost());
}

}  // namespace
}  // namespace qv::test
