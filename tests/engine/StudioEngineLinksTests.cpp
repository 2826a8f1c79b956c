// Links driving the live engine: scene, layout and presenter links act at once;
// links that record, go live or turn on the camera act only with the user's
// consent (asked each time until "Always Allow" is stored, never asked again
// then); sign-in callbacks go to their own receiver, later, and never act.

#include "EngineFixture.h"

#include "engine/LinkHandler.h"
#include "platform/UserDefaults.h"

#include <QSignalSpy>

namespace qv::test {
namespace {

// The links go straight into the live engine, and the tests judge them by two things: what changed
// in the engine, and which questions were put. The questions are answered from answers_ and noted
// in asked_, so an empty asked_ after a link means that it acted, or was ignored, without consent
// being sought.
class EngineLinksTest : public EngineTest {
 protected:
  // The user's answers, in turn ("Don't Allow" once they run out); each
  // question's verb is noted.
  void answerWith(StudioEngine& engine, std::vector<LinkApproval> answers) {
    // Only the answers are replaced. asked_ keeps what an earlier call gathered, so a test that
    // compares it sees its whole run.
    answers_ = std::move(answers);
    engine.links().setApprovalHandler([this](LinkVerb verb) {
      asked_.push_back(verb);
      // The verb is noted before this check, so a question nobody expected is refused and still
      // shows up in asked_; front() on an empty vector would be undefined.
      if (answers_.empty()) return LinkApproval::dontAllow;
      const LinkApproval answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
  }

  static bool linksAllowed() {
    // A permission that was never stored counts as not given.
    return UserDefaults::standard().boolValue(LinkHandler::controlKey).value_or(false);
  }

  // At least seven scenes, the first active.
  static void useSevenScenes(StudioEngine& engine) {
    while (engine.settings().scenes.size() < 7) engine.document().addScene(QString());
    // activateScene counts from one, whereas sceneID below takes an index from zero.
    engine.document().activateScene(1);
  }

  static QUuid sceneID(const StudioEngine& engine, std::size_t index) { return engine.settings().scenes.at(index).id; }

  std::vector<LinkApproval> answers_;
  std::vector<LinkVerb> asked_;
};

TEST_F(EngineLinksTest, SceneAndLayoutLinksActWithoutAsking) {
  auto engine = makeEngine();
  useSevenScenes(*engine);
  answerWith(*engine, {});

  // The rows share one engine, and each expects another scene than the row before (0, then 2, 1,
  // 3, 6, 0, 1), so an ignored link can't pass by luck. Scene numbers count from one; custom
  // numbers sit four above their index, so custom/2 is index 6 and custom/-4 is index 0. A further
  // path part, as in scene/2/5, is left unread.
  const struct {
    const char* url;
    std::size_t activeIndex;
  } scenes[] = {
      {"quorvane://scene/3", 2},  {"quorvane:scene/2", 1},     {"quorvane:///scene/4", 3},
      {"quorvane://custom/2", 6}, {"quorvane://custom/-4", 0}, {"quorvane://scene/2/5", 1},
  };
  for (const auto& row : scenes) {
    engine->links().handle(QString::fromUtf8(row.url));
    EXPECT_EQ(engine->settings().activeSceneID, sceneID(*engine, row.activeIndex)) << row.url;
  }

  const struct {
    const char* url;
    StageScene layout;
  } layouts[] = {
      {"quorvane://layout/3", StageScene::cameraOnly},
      {"quorvane:layout/5", StageScene::away},
      {"quorvane:///layout/1", StageScene::screenAndCamera},
  };
  for (const auto& row : layouts) {
    engine->links().handle(QString::fromUtf8(row.url));
    EXPECT_EQ(engine->layout(), row.layout) << row.url;
  }
  EXPECT_TRUE(asked_.empty());
}

TEST_F(EngineLinksTest, IgnoredLinksLeaveTheEngineUnchanged) {
  auto engine = makeEngine();
  useSevenScenes(*engine);
  // Away from the first scene, a bad number that fell back to scene one would show as a change.
  engine->document().activateScene(2);
  // One consent is ready, so a link wrongly taken for a camera or record command would be allowed
  // to act and so be noticed.
  answerWith(*engine, {LinkApproval::allowOnce});
  const StudioSettings before = engine->settings();
  const StageScene layoutBefore = engine->layout();
  QSignalSpy settingsChanged(engine.get(), &StudioEngine::settingsChanged);
  QSignalSpy changed(engine.get(), &StudioEngine::changed);

  // custom/-5 lies just below the lowest index (-5 + 4 = -1), and the largest 64-bit number would
  // overflow if four were simply added to it. The capitalised rows show that verbs are matched by
  // case.
  for (const char* url : {"quorvane://scene/0", "quorvane://scene/-1", "quorvane://scene/99", "quorvane://scene",
                          "quorvane://Scene/3", "quorvane://scene/x/3", "quorvane://custom/-5",
                          "quorvane://custom/9223372036854775807", "quorvane://layout/0", "quorvane://layout/6",
                          "quorvane://RECORD", "quorvane://Camera", "other://scene/3", "quorvane:", "quorvane://nothing"})
    engine->links().handle(QString::fromUtf8(url));
  // Work put off to a later turn has to run before the checks, or a late change would be missed.
  drainMainThread();

  EXPECT_EQ(engine->settings(), before);
  EXPECT_EQ(engine->layout(), layoutBefore);
  EXPECT_FALSE(engine->virtualCameraOn());
  EXPECT_FALSE(engine->errorMessage());
  EXPECT_EQ(settingsChanged.count(), 0);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(asked_.empty());
}

TEST_F(EngineLinksTest, CameraLinksAskUntilAlwaysAllowedAndThenActWithoutAsking) {
  auto engine = makeEngine();
  const StudioSettings settingsBefore = engine->settings();
  QSignalSpy settingsChanged(engine.get(), &StudioEngine::settingsChanged);
  // The user's answer to each camera link in turn; none: no question may be asked.
  const struct {
    std::optional<LinkApproval> answer;
    bool cameraOn;
  } rows[] = {
      {LinkApproval::dontAllow, false},  {LinkApproval::allowOnce, true}, {LinkApproval::dontAllow, true},
      {LinkApproval::allowOnce, false},  {LinkApproval::alwaysAllow, true}, {std::nullopt, false},
      {std::nullopt, true},
  };
  std::vector<LinkApproval> answers;
  // Rows without an answer add nothing to the queue, so if one of those links did ask, it would be
  // refused and both the count and the camera state would be wrong.
  for (const auto& row : rows)
    if (row.answer) answers.push_back(*row.answer);
  answerWith(*engine, answers);

  std::size_t questions = 0;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    engine->links().handle(QStringLiteral("quorvane://camera"));
    if (rows[i].answer) ++questions;
    EXPECT_EQ(asked_.size(), questions) << "link " << i;
    EXPECT_EQ(engine->virtualCameraOn(), rows[i].cameraOn) << "link " << i;
    // The permission must be stored by the very link that was answered "Always Allow" and stay so
    // for the rows after it; "Allow Once" leaves nothing behind.
    EXPECT_EQ(linksAllowed(), rows[i].answer == LinkApproval::alwaysAllow || !rows[i].answer) << "link " << i;
  }
  EXPECT_EQ(asked_, std::vector<LinkVerb>(questions, LinkVerb::camera));
  // The permission lives beside the settings, not in them (nor in presets or takes).
  EXPECT_EQ(engine->settings(), settingsBefore);
  EXPECT_EQ(settingsChanged.count(), 0);
}

TEST_F(EngineLinksTest, RecordAndStreamLinksAskAndRecordOnlyWhenAllowed) {
  auto engine = makeEngine();
  // The refusal check rests on this: with no sources running, a start that is tried leaves an
  // error message, so no message means no try.
  ASSERT_FALSE(engine->sourcesRunning());
  answerWith(*engine, {LinkApproval::dontAllow, LinkApproval::allowOnce, LinkApproval::allowOnce});

  engine->links().handle(QStringLiteral("quorvane://record"));
  EXPECT_FALSE(engine->errorMessage()) << "a refused link tried to record";
  // Allowed, the start runs; without capture it says why nothing records.
  engine->links().handle(QStringLiteral("quorvane:record"));
  EXPECT_EQ(engine->errorMessage(),
            std::optional<QString>(
                QStringLiteral("Capture isn't running yet. Check Screen Recording permission and your source.")));
  EXPECT_FALSE(engine->isRecording());
  engine->links().handle(QStringLiteral("quorvane://stream"));
  // The refused record link is asked about again the second time, so a refusal isn't remembered
  // either.
  EXPECT_EQ(asked_, (std::vector<LinkVerb>{LinkVerb::record, LinkVerb::record, LinkVerb::stream}));
  EXPECT_FALSE(linksAllowed());
}

TEST_F(EngineLinksTest, PauseAndPresenterLinksNeverAsk) {
  auto engine = makeEngine();
  answerWith(*engine, {});
  for (const char* url : {"quorvane://pause", "quorvane://prompter", "quorvane://draw", "quorvane://laser",
                          "quorvane://spotlight", "quorvane://timer", "quorvane://zoom"})
    engine->links().handle(QString::fromUtf8(url));
  EXPECT_TRUE(asked_.empty());
  // Nothing is being recorded here, so the pause link has nothing to pause.
  EXPECT_FALSE(engine->isPaused());
}

TEST_F(EngineLinksTest, WithoutAnApprovalHandlerOnlyTheStoredPermissionLetsLinksAct) {
  auto engine = makeEngine();
  engine->links().handle(QStringLiteral("quorvane://camera"));
  engine->links().handle(QStringLiteral("quorvane://record"));
  EXPECT_FALSE(engine->virtualCameraOn());
  EXPECT_FALSE(engine->errorMessage());

  // Written straight into the defaults while the engine lives: the permission has to be read when
  // a link arrives, not once when the engine is made.
  UserDefaults::standard().setBool(LinkHandler::controlKey, true);
  engine->links().handle(QStringLiteral("quorvane://camera"));
  EXPECT_TRUE(engine->virtualCameraOn());
}

TEST_F(EngineLinksTest, LinksArrivingWhileTheQuestionIsOpenAreNotAskedAgain) {
  auto engine = makeEngine();
  useSevenScenes(*engine);
  // The dialog's own event loop lets more links in while the user decides.
  int questions = 0;
  engine->links().setApprovalHandler([&](LinkVerb) {
    ++questions;
    // This re-enters handle() from inside the question. The handler has no stop of its own, so if
    // this link were asked about too, it would recurse without end.
    engine->links().handle(QStringLiteral("quorvane://camera"));
    // Scene links need no consent, so this one still acts while the question is open.
    engine->links().handle(QStringLiteral("quorvane://scene/2"));
    return LinkApproval::allowOnce;
  });
  engine->links().handle(QStringLiteral("quorvane://camera"));
  EXPECT_EQ(questions, 1);
  // The camera link toggles. Had the inner link been kept and run as well, the camera would have
  // been switched twice and ended up off.
  EXPECT_TRUE(engine->virtualCameraOn()) << "switched once, by the allowed link only";
  EXPECT_EQ(engine->settings().activeSceneID, sceneID(*engine, 1));
}

TEST_F(EngineLinksTest, SignInCallbacksGoToTheirReceiverLaterAndNeverAct) {
  auto engine = makeEngine();
  answerWith(*engine, {LinkApproval::allowOnce});
  std::vector<QUrl> received;
  engine->links().setSignInCallbackHandler([&](const QUrl& url) { received.push_back(url); });

  engine->links().handle(QStringLiteral("quorvane://pelmora/callback?code=abc&state=xyz"));
  // The query and the fragment hold words that are verbs elsewhere; they must reach the receiver
  // as plain data and start nothing.
  engine->links().handle(QStringLiteral("quorvane://pelmora/callback?verb=camera#record"));
  EXPECT_TRUE(received.empty()) << "handed over within the call";
  drainMainThread();

  // Both arrive, in the order they were handled; the ASSERT guards the indexing below.
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].query(), QStringLiteral("code=abc&state=xyz"));
  EXPECT_EQ(received[0].path(), QStringLiteral("/callback"));
  EXPECT_EQ(received[1].fragment(), QStringLiteral("record"));
  EXPECT_TRUE(asked_.empty());
  EXPECT_FALSE(engine->virtualCameraOn());
  EXPECT_FALSE(engine->errorMessage());

  // Lookalikes are not callbacks.
  engine->links().handle(QStringLiteral("quorvane://Pelmora/callback"));
  // The form without slashes works for scene links but not for callbacks, and the capitalised host
  // above isn't accepted either.
  engine->links().handle(QStringLiteral("quorvane:pelmora/callback"));
  drainMainThread();
  EXPECT_EQ(received.size(), 2u);
}

}  // namespace
}  // namespace qv::test
