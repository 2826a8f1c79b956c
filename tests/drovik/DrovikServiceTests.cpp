// The shared Drovik service against the fake Drovik: which refresh publishes,
// how the workspace choice follows the list, and which keys are kept.

#include "DrovikFixture.h"

#include "pelmora/RefusingKeyring.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// `delay` holds the reply back, so a test can have an earlier request answered after a later one.
FakeReply accountsOf(const char* id, std::chrono::milliseconds delay = 0ms) {
  return FakeReply{200, QStringLiteral(R"([{"id":"%1","platform":"youtube","status":"active"}])").arg(id).toUtf8(), {},
                   FakeReply::Ending::Whole, delay};
}
std::vector<QString> ids(const std::vector<DrovikAccount>& accounts) {
  std::vector<QString> out;
  for (const DrovikAccount& a : accounts) out.push_back(a.id);
  return out;
}
std::optional<QString> storedWorkspace() {
  return UserDefaults::standard().string(QString::fromLatin1(DrovikClient::workspaceKey));
}

class DrovikServiceTest : public DrovikTest {
 protected:
  // The answers to the account loads, in the order the loads are sent.
  void accountAnswers(std::vector<FakeReply> answers) {
    // The n-th request gets the n-th answer and the last one repeats: with {old, new}, load 0 gets
    // "old", loads 1, 2 and so on get "new". The list must not be empty, as back() needs an
    // element.
    routes["/v1/accounts"] = [this, answers](const RecordedRequest&) {
      const size_t n = accountLoads++;
      return n < answers.size() ? answers[n] : answers.back();
    };
  }
  void workspaceList(const char* body, int status = 200) {
    // Copied because the route is called long after this function has returned.
    const QByteArray text(body);
    routes["/v1/workspaces"] = [text, status](const RecordedRequest&) { return FakeReply{status, text}; };
  }
  // Goes up when a request arrives, before its reply is sent, so waiting for 1 means "the first
  // load is under way". Setting it to 0 starts the answer list again.
  size_t accountLoads = 0;
};

TEST_F(DrovikServiceTest, WithoutAKeyARefreshChangesNothing) {
  // Replaces the key SetUp stored, and must come before the service is built.
  ASSERT_TRUE(Keychain::save(QString(), key()));
  DrovikService s;
  bool sawLoading = false;
  // Loading could begin and end before the wait returns, so the flag remembers whether it was seen
  // at any change signal.
  QObject::connect(&s, &DrovikService::changed, [&] { sawLoading = sawLoading || s.isLoading(); });
  awaitDone([&](auto done) { s.refresh(true, done); });
  EXPECT_FALSE(sawLoading);
  EXPECT_FALSE(s.hasKey());
  EXPECT_TRUE(drovik.requests.empty());
}

TEST_F(DrovikServiceTest, OnlyTheLatestRefreshPublishesAndEndsTheLoading) {
  DrovikService s;
  // The first answer comes late: its list is dropped.
  accountAnswers({accountsOf("old", 600ms), accountsOf("new")});
  bool first = false, second = false;
  // Each refresh has a client of its own; the second starts once the first's request is in.
  s.refresh(false, [&] { first = true; });
  // Answers go out by order of arrival; without this wait the second refresh could take the "old"
  // one.
  ASSERT_TRUE(pollUntil([&] { return accountLoads == 1; }));
  s.refresh(false, [&] { second = true; });
  // A superseded refresh still calls its callback. Once both have, the late "old" list has come in
  // too, so the check below would notice if it had been published.
  ASSERT_TRUE(pollUntil([&] { return first && second; }));
  EXPECT_EQ(ids(s.accounts()), std::vector<QString>{"new"});
  EXPECT_FALSE(s.isLoading());

  // The first answer comes early and fails: neither its error nor the end of loading shows.
  accountLoads = 0;
  // It fails only once the second refresh has asked, as it would on a slow machine too.
  FakeReply failing{500, R"({"error":"database"})"};
  // The count was set back to 0 above, so 2 means that the second refresh of this half has asked.
  failing.heldUntil = [&] { return accountLoads == 2; };
  accountAnswers({failing, accountsOf("later", 600ms)});
  first = second = false;
  s.refresh(false, [&] { first = true; });
  ASSERT_TRUE(pollUntil([&] { return accountLoads == 1; }));
  s.refresh(false, [&] { second = true; });
  // Waits for the first alone: the second's answer takes another 600 ms, which leaves a moment
  // where the failure is in but the loading must still show.
  ASSERT_TRUE(pollUntil([&] { return first; }));
  EXPECT_FALSE(second);
  EXPECT_TRUE(s.isLoading());
  EXPECT_EQ(s.error(), std::nullopt);
  ASSERT_TRUE(pollUntil([&] { return second; }));
  EXPECT_EQ(ids(s.accounts()), std::vector<QString>{"later"});
  EXPECT_FALSE(s.isLoading());
}

TEST_F(DrovikServiceTest, TheChoiceFollowsTheFreshWorkspaceList) {
  accountAnswers({accountsOf("a")});
  const QString notice = QStringLiteral("The Drovik workspace you chose is no longer available. Using Drovik's default.");
  struct Case {
    std::optional<QString> stored;
    const char* list;
    std::optional<QString> chosen;
    bool noticed;
  };
  const char* three = R"({"workspaces":[{"id":"w1"},{"id":"w2"},{"id":"w3"}]})";
  const char* one = R"({"workspaces":[{"id":"w1","name":"Team"}]})";
  // A stored id missing from the list is dropped with a notice, and a list of one is chosen by
  // itself. So "gone" with only w1 gives w1 and the notice, while no choice with only w1 gives w1
  // silently. With three to pick from and nothing stored, the choice stays open.
  for (const Case& c : {Case{"gone", three, std::nullopt, true}, Case{"gone", one, "w1", true},
                        Case{std::nullopt, one, "w1", false}, Case{"w2", three, "w2", false},
                        Case{std::nullopt, three, std::nullopt, false}}) {
    choose(c.stored);
    workspaceList(c.list);
    // A new service for each row, built after the defaults are set, so no choice or notice carries
    // over from the row before.
    DrovikService s;
    awaitDone([&](auto done) { s.refresh(true, done); });
    const std::string what = c.stored.value_or("none").toStdString() + " " + c.list;
    EXPECT_EQ(s.workspaceID(), c.chosen) << what;
    EXPECT_EQ(storedWorkspace(), c.chosen) << what;
    // The accounts request must be the last one sent: it can carry the right workspace only after
    // the list has settled the choice. With no choice the header is expected to be empty.
    EXPECT_EQ(s.workspaceNotice(), c.noticed ? std::optional<QString>(notice) : std::nullopt) << what;
    // The accounts were asked for as the workspace now chosen.
    EXPECT_EQ(drovik.requests.back().header("x-acting-workspace-id"), c.chosen.value_or(QString())) << what;
  }

  // A failed workspace list is silent; the accounts still load.
  choose(QStringLiteral("w2"));
  // This first refresh gives the service three workspaces, so the failing one after it has
  // something to lose.
  workspaceList(three);
  DrovikService s;
  awaitDone([&](auto done) { s.refresh(true, done); });
  workspaceList("{}", 500);
  accountAnswers({accountsOf("b")});
  awaitDone([&](auto done) { s.refresh(true, done); });
  EXPECT_EQ(s.workspaces().size(), 3u);
  EXPECT_EQ(s.workspaceID(), QStringLiteral("w2"));
  EXPECT_EQ(ids(s.accounts()), std::vector<QString>{"b"});
  EXPECT_EQ(s.error(), std::nullopt);
}

TEST_F(DrovikServiceTest, ConnectKeepsOnlyAKeyThatLoadsItsAccounts) {
  workspaceList(R"({"workspaces":[]})");
  routes["/v1/accounts"] = [](const RecordedRequest& r) {
    return r.header("authorization") == "Bearer dk_good" ? accountsOf("a")
                                                         : FakeReply{401, R"({"message":"invalid key"})"};
  };
  DrovikService s;
  // Removes the key from SetUp, so that hasKey below can only come from the connect.
  s.disconnectKey();
  // The spaces and the newline must be trimmed before the key is sent and stored: the route
  // accepts exactly "Bearer dk_good" and answers 401 to anything else.
  awaitDone([&](auto done) { s.connectKey(QStringLiteral("  dk_good \n"), done); });
  EXPECT_TRUE(s.hasKey());
  EXPECT_EQ(Keychain::read(key()), "dk_good");
  EXPECT_EQ(ids(s.accounts()), std::vector<QString>{"a"});

  // A refused key leaves none at all; the good key that was connected before it doesn't come back.
  awaitDone([&](auto done) { s.connectKey(QStringLiteral("dk_refused"), done); });
  EXPECT_FALSE(s.hasKey());
  EXPECT_EQ(Keychain::read(key()), QString());
  EXPECT_EQ(s.error(),
            QStringLiteral("Drovik didn't accept the API key. Create a new one in Drovik under Account → API Keys."));
}

// The workspace chooser starts its own refresh as soon as a key shows; whether
// the key is kept is decided by connect's own load, not by that newer one.
TEST_F(DrovikServiceTest, ARefreshOverlappingConnectDoesNotDecideTheKey) {
  workspaceList(R"({"workspaces":[]})");
  // `connects` answers the load made by connectKey, `overlaps` the refresh started after it, and
  // `kept` says whether the key must survive.
  struct Case { FakeReply connects, overlaps; bool kept; };
  // In both rows the connect's answer is held for 300 ms while the newer refresh is answered
  // without delay, with the opposite result. Were the newer load to decide, the first row would
  // lose its key and the second would keep one that Drovik refused.
  for (const Case& c : {Case{accountsOf("a", 300ms), FakeReply{500, R"({"error":"busy"})"}, true},
                        Case{FakeReply{401, R"({"message":"no"})", {}, FakeReply::Ending::Whole, 300ms}, accountsOf("a"), false}}) {
    accountLoads = 0;
    accountAnswers({c.connects, c.overlaps});
    DrovikService s;
    bool connected = false, refreshed = false;
    s.connectKey(QStringLiteral("dk_typed"), [&] { connected = true; });
    // The key shows at once, before Drovik has answered, which is what lets another refresh
    // overlap the connect.
    ASSERT_TRUE(s.hasKey());
    // Makes sure the connect's load takes the first answer and the refresh the second.
    ASSERT_TRUE(pollUntil([&] { return accountLoads == 1; }));
    s.refresh(true, [&] { refreshed = true; });
    ASSERT_TRUE(pollUntil([&] { return connected && refreshed; }));
    EXPECT_EQ(s.hasKey(), c.kept);
    EXPECT_EQ(Keychain::read(key()), c.kept ? QStringLiteral("dk_typed") : QString());
    if (!c.kept) {
      EXPECT_EQ(s.error(), QStringLiteral("Drovik didn't accept the API key. Create a new one in Drovik under Account → API Keys."));
    }
  }
}

// A connect whose own load fails late, after another connect or a disconnect
// already decided the key, leaves that decision alone: a key typed again
// quickly stays, and no old refusal shows under it.
TEST_F(DrovikServiceTest, ALateFailureOfASupersededConnectLeavesTheKeyAlone) {
  workspaceList(R"({"workspaces":[]})");
  // Answers by key, not by order, so the slow refusal always belongs to "dk_typo" however many
  // loads follow it.
  routes["/v1/accounts"] = [this](const RecordedRequest& r) {
    ++accountLoads;
    return r.header("authorization") == "Bearer dk_good"
               ? accountsOf("a")
               : FakeReply{401, R"({"message":"no"})", {}, FakeReply::Ending::Whole, 600ms};
  };
  struct Case { bool connectAgain; const char* kept; bool hasKey; };
  // The first row decides the key by a second connect, the second row by a disconnect; both do so
  // while the refusal of "dk_typo" is still held back.
  for (const Case& c : {Case{true, "dk_good", true}, Case{false, "", false}}) {
    SCOPED_TRACE(c.connectAgain ? "connected again" : "disconnected");
    DrovikService s;
    bool first = false;
    s.connectKey(QStringLiteral("dk_typo"), [&] { first = true; });
    // The first row ends with a count of 2. Without the reset the second row would go on to 3 and
    // the wait for 1 would never be met.
    accountLoads = 0;
    ASSERT_TRUE(pollUntil([&] { return accountLoads == 1; }));
    if (c.connectAgain) awaitDone([&](auto done) { s.connectKey(QStringLiteral("dk_good"), done); });
    else s.disconnectKey();
    // The checks below mean something only after the late 401 has been handled; before that they
    // would pass even if it went on to remove the key.
    ASSERT_TRUE(pollUntil([&] { return first; }));
    EXPECT_EQ(s.hasKey(), c.hasKey);
    EXPECT_EQ(Keychain::read(key()), QString::fromLatin1(c.kept));
    EXPECT_EQ(s.error(), std::nullopt);
  }
}

TEST_F(DrovikServiceTest, AKeyTheKeyringRefusesIsNotKept) {
  DrovikService s;
  s.disconnectKey();
  {
    // Lives only for this block, so the read at the end isn't made under it.
    RefusingKeyring refusing;
    awaitDone([&](auto done) { s.connectKey(QStringLiteral("dk_new"), done); });
  }
  EXPECT_FALSE(s.hasKey());
  EXPECT_EQ(s.error(), QStringLiteral("Couldn't keep the Drovik API key in your keyring."));
  EXPECT_EQ(Keychain::read(key()), QString());
  // The key is stored before anything is sent, so a failed save ends the connect without a
  // request.
  EXPECT_TRUE(drovik.requests.empty());
}

TEST_F(DrovikServiceTest, DisconnectForgetsAllButTheDiscoveredAddress) {
  choose(QStringLiteral("w1"));
  workspaceList(R"({"workspaces":[{"id":"w1"}]})");
  accountAnswers({accountsOf("a")});
  DrovikService s;
  // Loads a workspace and an account first; otherwise the lists would be empty even if
  // disconnecting cleared nothing.
  awaitDone([&](auto done) { s.refresh(true, done); });
  s.disconnectKey();
  EXPECT_FALSE(s.hasKey());
  EXPECT_TRUE(s.accounts().empty());
  EXPECT_TRUE(s.workspaces().empty());
  EXPECT_EQ(s.workspaceID(), std::nullopt);
  EXPECT_EQ(storedWorkspace(), std::nullopt);
  EXPECT_EQ(Keychain::read(key()), QString());
  EXPECT_EQ(UserDefaults::standard().string(QString::fromLatin1(DrovikClient::baseURLKey)), drovik.base() + "/v1");
}

// A load under way when the key goes (Disconnect, or a refused connect while the
// chooser's own refresh runs) publishes nothing afterwards.
TEST_F(DrovikServiceTest, ALoadUnderWayWhenTheKeyGoesPublishesNothing) {
  workspaceList(R"({"workspaces":[]})");
  accountAnswers({FakeReply{500, R"({"error":"late"})", {}, FakeReply::Ending::Whole, 300ms}});
  DrovikService s;
  bool done = false;
  s.refresh(false, [&] { done = true; });
  ASSERT_TRUE(pollUntil([&] { return accountLoads == 1; }));
  s.disconnectKey();
  // Loading ends with the disconnect itself, not when the answer arrives about 300 ms later.
  EXPECT_FALSE(s.isLoading());
  // The callback still runs for the abandoned load, and only then is it certain that its error was
  // dropped.
  ASSERT_TRUE(pollUntil([&] { return done; }));
  EXPECT_EQ(s.error(), std::nullopt);
  EXPECT_FALSE(s.isLoading());

  // Refused on connect while a newer refresh still waits: the refusal stays.
  ASSERT_TRUE(Keychain::save(QStringLiteral("dk_test"), key()));
  accountLoads = 0;
  // The refusal comes after 300 ms and removes the key; the refresh's own failure comes after 900
  // ms and must not replace the message about the refused key.
  accountAnswers({FakeReply{401, R"({"message":"no"})", {}, FakeReply::Ending::Whole, 300ms},
                  FakeReply{500, R"({"error":"late"})", {}, FakeReply::Ending::Whole, 900ms}});
  bool connected = false, refreshed = false;
  s.connectKey(QStringLiteral("dk_wrong"), [&] { connected = true; });
  ASSERT_TRUE(pollUntil([&] { return accountLoads == 1; }));
  s.refresh(true, [&] { refreshed = true; });
  // Both requests have to be under way before the refusal is handled, or there would be no newer
  // load left to outlast it.
  ASSERT_TRUE(pollUntil([&] { return accountLoads == 2; }));
  ASSERT_TRUE(pollUntil([&] { return connected && refreshed; }));
  EXPECT_FALSE(s.hasKey());
  EXPECT_FALSE(s.isLoading());
  EXPECT_EQ(s.error(), QStringLiteral("Drovik didn't accept the API key. Create a new one in Drovik under Account → API Keys."));
}

TEST_F(DrovikServiceTest, ChoosingAnotherWorkspaceReloadsOnlyItsAccounts) {
  choose(QStringLiteral("w1"));
  // The second answer waits 300 ms, so the emptied list can be seen before the new accounts fill
  // it.
  accountAnswers({accountsOf("a"), accountsOf("b", 300ms)});
  DrovikService s;
  awaitDone([&](auto done) { s.refresh(false, done); });
  // Forgets the first load's requests, so the count of 1 below covers just the reload.
  drovik.requests.clear();
  s.selectWorkspace(QStringLiteral("w1"));
  // This poll is meant to run out: choosing the workspace already in use must send nothing for 300
  // ms.
  EXPECT_FALSE(pollUntil([&] { return !drovik.requests.empty(); }, 300ms));
  s.selectWorkspace(QStringLiteral("w2"));
  // The old workspace's accounts go at once, so they never show under the new choice while its
  // load is running.
  EXPECT_TRUE(s.accounts().empty());
  EXPECT_EQ(storedWorkspace(), QStringLiteral("w2"));
  ASSERT_TRUE(pollUntil([&] { return !s.accounts().empty(); }));
  ASSERT_EQ(drovik.requests.size(), 1u);
  EXPECT_EQ(drovik.requests[0].path(), "/v1/accounts");
  EXPECT_EQ(drovik.requests[0].header("x-acting-workspace-id"), "w2");
  // No choice is stored as a missing entry, not as an empty id.
  s.selectWorkspace(std::nullopt);
  EXPECT_EQ(storedWorkspace(), std::nullopt);
}

}  // namespace
}  // namespace qv::test
