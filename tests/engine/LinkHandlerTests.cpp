// The link handler on its own, with no engine: each verb reaches its own action
// with its number, links that reach beyond the screen wait for the user's
// answer, and sign-in callbacks go to their receiver through the main-thread
// hand-over without acting.

#include "EngineFixture.h"

#include "engine/LinkHandler.h"
#include "platform/UserDefaults.h"

namespace qv::test {
namespace {

class LinkHandlerTest : public EngineTest {
 protected:
  // Each action notes its name (and argument) in `ran_`; hand-overs to the
  // main thread wait in `later_`.
  LinkHandler makeHandler() {
    LinkHandler::Actions a;
    a.scene = [this](int n) { ran_.push_back("scene " + std::to_string(n)); };
    a.layout = [this](StageScene s) { ran_.push_back("layout " + std::to_string(int(s))); };
    const std::pair<std::function<void()>*, const char*> plain[] = {
        {&a.record, "record"}, {&a.pause, "pause"},       {&a.camera, "camera"},       {&a.stream, "stream"},
        {&a.prompter, "prompter"}, {&a.draw, "draw"}, {&a.laser, "laser"}, {&a.spotlight, "spotlight"},
        {&a.timer, "timer"},   {&a.zoom, "zoom"}};
    for (const auto& [action, name] : plain) *action = [this, name = std::string(name)] { ran_.push_back(name); };
    return LinkHandler(std::move(a), [this](std::function<void()> work) { later_.push_back(std::move(work)); });
  }

  static void allowLinks(bool allow) { UserDefaults::standard().setBool(LinkHandler::controlKey, allow); }
  static bool linksAllowed() { return UserDefaults::standard().boolValue(LinkHandler::controlKey).value_or(false); }

  std::vector<std::string> ran_;
  std::vector<std::function<void()>> later_;
};

TEST_F(LinkHandlerTest, EachVerbRunsItsOwnActionOnce) {
  allowLinks(true);
  LinkHandler handler = makeHandler();
  const struct {
    const char* url;
    const char* ran;  // nothing: no action
  } rows[] = {
      {"quorvane://scene/3", "scene 3"},
      {"quorvane://custom/2", "scene 7"},
      {"quorvane://layout/4", "layout 3"},
      {"quorvane://record", "record"},
      {"quorvane://pause", "pause"},
      {"quorvane://camera", "camera"},
      {"quorvane://stream", "stream"},
      {"quorvane://prompter", "prompter"},
      {"quorvane://draw", "draw"},
      {"quorvane://laser", "laser"},
      {"quorvane://spotlight", "spotlight"},
      {"quorvane://timer", "timer"},
      {"quorvane://zoom", "zoom"},
      {"quorvane://Record", nullptr},
      {"quorvane://scene/0", nullptr},
      {"other://record", nullptr},
  };
  for (const auto& row : rows) {
    ran_.clear();
    handler.handle(QString::fromUtf8(row.url));
    const std::vector<std::string> expected = row.ran ? std::vector<std::string>{row.ran} : std::vector<std::string>{};
    EXPECT_EQ(ran_, expected) << row.url;
  }
  EXPECT_TRUE(later_.empty());
}

TEST_F(LinkHandlerTest, ALinkBeyondTheScreenActsOnlyOnTheUsersAnswer) {
  const struct {
    std::optional<LinkApproval> answer;  // nothing: no one to ask
    bool acts;
    bool allowedAfter;
  } rows[] = {
      {std::nullopt, false, false},
      {LinkApproval::dontAllow, false, false},
      {LinkApproval::allowOnce, true, false},
      {LinkApproval::alwaysAllow, true, true},
  };
  for (const auto& row : rows) {
    allowLinks(false);
    ran_.clear();
    LinkHandler handler = makeHandler();
    int asked = 0;
    if (row.answer)
      handler.setApprovalHandler([&](LinkVerb verb) {
        ++asked;
        EXPECT_EQ(verb, LinkVerb::camera);
        // A link arriving while the question is open is dropped, unasked.
        handler.handle(QStringLiteral("quorvane://record"));
        return *row.answer;
      });
    handler.handle(QStringLiteral("quorvane://camera"));
    EXPECT_EQ(asked, row.answer ? 1 : 0);
    EXPECT_EQ(ran_, row.acts ? std::vector<std::string>{"camera"} : std::vector<std::string>{});
    EXPECT_EQ(linksAllowed(), row.allowedAfter);
  }
}

TEST_F(LinkHandlerTest, ASignInCallbackReachesItsReceiverLaterAndActsOnNothing) {
  allowLinks(true);
  LinkHandler handler = makeHandler();
  std::vector<QUrl> received;
  handler.setSignInCallbackHandler([&](const QUrl& url) { received.push_back(url); });
  handler.handle(QStringLiteral("quorvane://pelmora/callback?verb=camera#record"));
  EXPECT_TRUE(received.empty());
  ASSERT_EQ(later_.size(), 1u);
  later_.front()();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received.front().query(), QStringLiteral("verb=camera"));
  EXPECT_TRUE(ran_.empty());
}

}  // namespace
}  // namespace qv::test
