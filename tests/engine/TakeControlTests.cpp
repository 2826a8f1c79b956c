// The take control on its own, with no engine: a stopped recorder is finished in
// the background and published as the last take (counting the project's takes
// again), and the notice and the post request announce only real changes.

#include "EngineFixture.h"

#include "engine/TakeControl.h"

#include <QCoreApplication>
#include <QDir>

namespace qv::test {
namespace {

// Records what the control reports through its callbacks, in place of the engine: how often it
// announced a change, the errors it raised, and the flag passed with each recount of the takes.
class TakeControlTest : public EngineTest {
 protected:
  // The callbacks capture the fixture, so a control made here must not outlive the test.
  TakeControl makeControl() {
    TakeControl::Wiring w;
    w.changed = [this] { ++changes_; };
    w.onMain = [](std::function<void()> work) {
      // Queued even when called from the main thread: the work waits for the event loop, so
      // nothing is published in the middle of a test's own statements.
      QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    };
    w.raiseError = [this](QString message) { errors_.push_back(std::move(message)); };
    w.takesChanged = [this](bool listed) { recounts_.push_back(listed); };
    return TakeControl(std::move(w));
  }

  int changes_ = 0;
  std::vector<QString> errors_;
  std::vector<bool> recounts_;
};

TEST_F(TakeControlTest, AStoppedTakeIsFinishedInTheBackgroundThenPublished) {
  TakeControl takes = makeControl();
  EXPECT_TRUE(takes.waitUntilTakeFinished(std::chrono::milliseconds(0))) << "nothing to wait for";

  StudioSettings settings;
  settings.quality = 180;
  const QString folder = dir_.filePath(QStringLiteral("Take 1"));
  AppError error;
  std::shared_ptr<TakeRecorder> recorder = TakeRecorder::create(folder, settings, &error);
  ASSERT_TRUE(recorder) << error.description.toStdString();
  recorder->start(clock_.nanos, StageScene::screenOnly, settings.layoutParams());
  // The clock moves on after each frame, so it stands 10/30 s past the start when the take is
  // finished. That is the duration expected below, about 0.33 s.
  for (int frame = 0; frame < 10; ++frame) {
    recorder->appendScreen(solidFrame(320, 200, 0, 0, 255), clock_.nanos);
    clock_.advance(1.0 / 30);
  }

  takes.finish(recorder, clock_.nanos);
  // The event loop hasn't run since finish(), so the take can't have been published yet, however
  // quickly the background work ends.
  EXPECT_TRUE(takes.isFinishingTake());
  EXPECT_FALSE(takes.lastTake());
  EXPECT_EQ(changes_, 0) << "the engine announces the start of a finish";

  // Two waits, for two steps: this one covers the background work, the next one the publishing,
  // which is queued to the main thread and needs the event loop.
  EXPECT_TRUE(takes.waitUntilTakeFinished(std::chrono::seconds(60)));
  ASSERT_TRUE(waitFor([&] { return !takes.isFinishingTake(); })) << "the take was never published";
  ASSERT_TRUE(takes.lastTake());
  EXPECT_EQ(takes.lastTake()->folder, folder);
  EXPECT_EQ(takes.lastTake()->name, QStringLiteral("Take 1"));
  EXPECT_NEAR(takes.lastTake()->duration, 10.0 / 30, 0.05);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(recounts_, std::vector<bool>{false}) << "a finished take counts the takes, lists untouched";
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(takes.waitUntilTakeFinished(std::chrono::milliseconds(0)));
}

TEST_F(TakeControlTest, TheNoticeAndThePostRequestAnnounceOnlyChanges) {
  TakeControl takes = makeControl();
  const QString file = QStringLiteral("/tmp/Take 1/program.mov");
  // The rows share one control and depend on their order: each starts from the state the row
  // before it left, so "same notice" counts 0 because "notice set" came first.
  const struct {
    const char* step;
    std::function<void()> run;
    int changes;  // announced by this step
  } rows[] = {
      {"notice set", [&] { takes.setNotice(QStringLiteral("Recovered")); }, 1},
      {"same notice", [&] { takes.setNotice(QStringLiteral("Recovered")); }, 0},
      {"notice cleared", [&] { takes.setNotice(std::nullopt); }, 1},
      {"cleared again", [&] { takes.setNotice(std::nullopt); }, 0},
      {"post asked", [&] { takes.postToSocial(file, QStringLiteral("Launch")); }, 1},
      {"same request", [&] { takes.setSocialPost(takes.socialPost()); }, 0},
      {"post asked again", [&] { takes.postToSocial(file, QStringLiteral("Launch")); }, 1},
      {"sheet closed", [&] { takes.setSocialPost(std::nullopt); }, 1},
      {"closed again", [&] { takes.setSocialPost(std::nullopt); }, 0},
  };
  // The id of the last request seen. Asking again with the same file and title still counts as a
  // change because the new request has its own id, while "same request" hands back the old id and
  // announces nothing.
  std::optional<QUuid> lastPost;
  for (const auto& row : rows) {
    const int before = changes_;
    row.run();
    EXPECT_EQ(changes_ - before, row.changes) << row.step;
    if (takes.socialPost()) {
      EXPECT_EQ(takes.socialPost()->file, file) << row.step;
      if (lastPost && row.changes) {
        EXPECT_NE(takes.socialPost()->id, *lastPost) << "a new request reuses its id";
      }
      lastPost = takes.socialPost()->id;
    }
  }
  EXPECT_FALSE(takes.notice());
  EXPECT_FALSE(takes.socialPost());
}

}  // namespace
}  // namespace qv::test
