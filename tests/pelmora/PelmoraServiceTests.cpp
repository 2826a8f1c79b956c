// The shared Pelmora service: its states and transitions against the fake
// Pelmora, with the token in a real (private) Secret Service.

#include "PelmoraServiceFixture.h"

#include <QUrlQuery>

namespace qv::test {
namespace {

using Json = nlohmann::ordered_json;
const QString emailKey = QString::fromLatin1(PelmoraService::emailKey);

// The query is given without its question mark, so a test can spell out exactly the code, state
// and error the service will see.
QUrl callback(const QString& query) { return QUrl(QStringLiteral("quorvane://pelmora/callback?") + query); }
// The state is read back from the address the service opened, because a callback only counts when
// it repeats that value.
QString stateOf(const QUrl& authorize) { return QUrlQuery(authorize).queryItemValue(QStringLiteral("state")); }

TEST_F(PelmoraServiceTest, AStoredTokenCountsAsConnectedAndListsAreFetchedOncePerModality) {
  ASSERT_TRUE(Keychain::save(QStringLiteral("tok-1"), QString::fromLatin1(PelmoraClient::tokenAccount)));
  UserDefaults::standard().setString(emailKey, QStringLiteral("kept@pelmora.test"));
  // Video answers with an empty list and everything else with two models, so the test can tell
  // "fetched and empty" from "not fetched".
  pelmora.answer = [](const ToolCall& c) -> FakeReply {
    return {200, c.arguments["modality"] == "video" ? modelList({}) : modelList({"m-1", "m-2"})};
  };
  PelmoraService& s = make();
  EXPECT_TRUE(s.hasToken());
  EXPECT_EQ(s.accountEmail(), QStringLiteral("kept@pelmora.test"));
  // Being connected comes from the keyring alone; making the service sends no request.
  EXPECT_TRUE(pelmora.requests.empty());

  // The running totals are 1, 1, 2, 2, 3: the first load of each modality sends a call, its repeat
  // sends none, and the forced image load sends one although a list is already held.
  struct Load { PelmoraModality modality; bool force; size_t callsAfter; };
  // An empty list is a fetched list too: asked again without force, nothing is sent.
  for (const Load& l : {Load{PelmoraModality::image, false, 1}, Load{PelmoraModality::image, false, 1},
                        Load{PelmoraModality::video, false, 2}, Load{PelmoraModality::video, false, 2},
                        Load{PelmoraModality::image, true, 3}}) {
    await([&](auto done) { s.loadModels(l.modality, l.force, done); });
    EXPECT_EQ(pelmora.calls.size(), l.callsAfter) << modalityWord(l.modality).toStdString() << " force " << l.force;
  }
  // The empty video list has its own entry in the map, which is what lets the repeated load be
  // skipped.
  ASSERT_EQ(s.models().size(), 2u);
  EXPECT_EQ(s.models().at(PelmoraModality::image).size(), 2u);
  EXPECT_TRUE(s.models().at(PelmoraModality::video).empty());
  for (const ToolCall& c : pelmora.calls) EXPECT_EQ(c.token, "tok-1");
}

// The service's calls keep the client's silence limits: a minute for a call,
// ten for a download, fifteen in all.
TEST_F(PelmoraServiceTest, CallsThroughTheServiceFailAfterAMinuteOfSilence) {
  const PelmoraClient::Limits& limits = make().client().limits();
  EXPECT_EQ(limits.callIdle, std::chrono::seconds(60));
  EXPECT_EQ(limits.downloadIdle, std::chrono::seconds(600));
  EXPECT_EQ(limits.total, std::chrono::seconds(900));
}

// Covers a blank paste, a refused token and an accepted one. Blank text ends without a request or
// an error, a refused token leaves an error and an empty keyring, and only the accepted one is
// saved.
TEST_F(PelmoraServiceTest, PastedTokensAreCheckedBeforeTheyAreKept) {
  pelmora.rejectOthers = true;
  pelmora.answer = [](const ToolCall&) { return FakeReply{200, modelList({"m-1"})}; };
  struct Case {
    QString pasted;
    bool requested;
    QString stored;  // afterwards, in the keyring
    std::optional<QString> error;
  };
  const QString refused =
      QStringLiteral("Pelmora didn't accept the token. Create a new one in Pelmora → Settings → MCP.");
  for (const Case& c : {Case{" \n\t\n ", false, "", std::nullopt}, Case{"  wrong-token\n", true, "", refused},
                        Case{"  tok-1 \n", true, "tok-1", std::nullopt}}) {
    // Each round needs an empty keyring before the service is made, since the service reads the
    // token once at that point.
    ASSERT_TRUE(Keychain::save(QString(), QString::fromLatin1(PelmoraClient::tokenAccount)));
    UserDefaults::standard().setString(emailKey, QStringLiteral("before@pelmora.test"));
    pelmora.requests.clear();
    PelmoraService& s = make();
    // Checking is already over when the wait returns, so the flag is caught on the change signal
    // and stays set once seen.
    bool sawChecking = false;
    QObject::connect(&s, &PelmoraService::changed, [&] { sawChecking = sawChecking || s.isChecking(); });
    await([&](auto done) { s.connectToken(c.pasted, done); });
    const std::string what = c.pasted.toStdString();
    EXPECT_EQ(sawChecking, c.requested) << what;
    EXPECT_FALSE(s.isChecking()) << what;
    ASSERT_EQ(pelmora.requests.size(), c.requested ? 1u : 0u) << what;
    if (c.requested) {
      // The white space around a pasted token is cut before it is sent: "  tok-1 \n" goes out as
      // "Bearer tok-1".
      EXPECT_EQ(pelmora.requests.back().header("authorization"), "Bearer " + c.pasted.trimmed()) << what;
    }
    EXPECT_EQ(storedToken(), c.stored) << what;
    EXPECT_EQ(s.hasToken(), !c.stored.isEmpty()) << what;
    EXPECT_EQ(s.error(), c.error) << what;
    // A pasted token brings no e-mail: the one shown before stays.
    EXPECT_EQ(s.accountEmail(), QStringLiteral("before@pelmora.test")) << what;
    // Only one request was sent, so the call that proved the token also delivered the image list.
    if (!c.stored.isEmpty()) {
      ASSERT_EQ(s.models().size(), 1u);
      EXPECT_EQ(s.models().at(PelmoraModality::image).front().id, "m-1");
    }
  }
}

TEST_F(PelmoraServiceTest, ABrowserSignInKeepsTheTokenAndTheEmailAndFetchesImageModels) {
  pelmora.answer = [](const ToolCall&) { return FakeReply{200, modelList({"m-1"})}; };
  ASSERT_TRUE(Keychain::save(QStringLiteral("tok-1"), QString::fromLatin1(PelmoraClient::tokenAccount)));
  PelmoraService& s = make();
  // Loads a list with the old token first, so that its disappearance after the sign-in can be
  // seen.
  await([&](auto done) { s.loadModels(PelmoraModality::video, false, done); });
  ASSERT_EQ(s.models().count(PelmoraModality::video), 1u);

  s.signIn();
  // The address is there as soon as the call returns; the service then waits for the callback
  // without blocking.
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(s.isSigningIn());
  EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("device_name")), "Studio PC");
  const QUrl back = browse(opened[0]);
  EXPECT_EQ(back.toString(QUrl::RemoveQuery), "quorvane://pelmora/callback");
  await([&](auto done) { s.handleCallback(back, done); });

  EXPECT_EQ(pelmora.exchanges, 1);  // the fake took the verifier of the challenge it was shown
  EXPECT_EQ(storedToken(), pelmora.issuedToken);
  EXPECT_TRUE(s.hasToken());
  EXPECT_FALSE(s.isSigningIn());
  EXPECT_EQ(s.error(), std::nullopt);
  EXPECT_EQ(s.accountEmail(), QStringLiteral("me@pelmora.test"));
  EXPECT_EQ(UserDefaults::standard().string(emailKey), QStringLiteral("me@pelmora.test"));
  // The lists of the old token are gone; only the first load's image list is here.
  ASSERT_EQ(s.models().size(), 1u);
  EXPECT_EQ(s.models().count(PelmoraModality::image), 1u);
  // One call is the video load with the old token, the other the image load that follows the
  // sign-in and must already carry the new token.
  ASSERT_EQ(pelmora.calls.size(), 2u);
  EXPECT_EQ(pelmora.calls.back().token, pelmora.issuedToken);
  EXPECT_EQ(pelmora.calls.back().arguments["modality"], "image");
  EXPECT_EQ(broughtToFront, 1);
}

TEST_F(PelmoraServiceTest, ASignInWithoutEmailRemovesTheStoredOneAndAFailedFirstLoadOnlySetsTheError) {
  UserDefaults::standard().setString(emailKey, QStringLiteral("old@pelmora.test"));
  pelmora.issuedEmail.reset();
  // The body is a web page and not a tool answer, so the error shown can only name the HTTP
  // status.
  pelmora.answer = [](const ToolCall&) { return FakeReply{500, "<html>down</html>", {{"Content-Type", "text/html"}}}; };
  PelmoraService& s = make();
  s.signIn();
  await([&](auto done) { s.handleCallback(browse(opened.back()), done); });
  // The token was kept before the list was asked for, so a failed list doesn't undo the
  // connection.
  EXPECT_TRUE(s.hasToken());
  EXPECT_EQ(storedToken(), pelmora.issuedToken);
  // The old address may belong to another account, so a sign-in that brings none clears it both in
  // the service and in the defaults.
  EXPECT_EQ(s.accountEmail(), std::nullopt);
  EXPECT_FALSE(UserDefaults::standard().contains(emailKey));
  EXPECT_TRUE(s.models().empty());
  EXPECT_EQ(s.error(), QStringLiteral("Pelmora answered unexpectedly (HTTP 500)."));
  EXPECT_FALSE(s.isSigningIn());
}

// Each callback arrives while one sign-in waits (state "good"), after an error was shown.
TEST_F(PelmoraServiceTest, CallbacksThatDoNotFinishASignIn) {
  struct Case {
    QString query;
    bool stillWaiting;
    std::optional<QString> error;
  };
  const std::optional<QString> earlier = QStringLiteral("earlier");
  // A missing or different state, even one that differs only in case, leaves the sign-in waiting
  // and shows nothing. With the right state the wait ends: an error parameter wins over a code
  // sent along with it, and a missing or empty code is reported as invalid_request.
  const std::vector<Case> cases = {
      {"code=c1&state=other", true, std::nullopt},
      {"code=c1&state=GOOD", true, std::nullopt},
      {"code=c1", true, std::nullopt},
      {"error=access_denied&state=good", false, QStringLiteral("Sign-in was cancelled in Pelmora.")},
      {"error=server_error&code=c1&state=good", false,
       QStringLiteral("Pelmora couldn't start the sign-in (server_error).")},
      {"state=good", false, QStringLiteral("Pelmora couldn't start the sign-in (invalid_request).")},
      {"state=good&code=", false, QStringLiteral("Pelmora couldn't start the sign-in (invalid_request).")},
  };
  for (const Case& c : cases) {
    // A new service for each case drops the wait and the error of the case before. The list of
    // opened addresses keeps growing, so the current sign-in is the last one in it.
    PelmoraService& s = make();
    s.signIn();
    const QString state = stateOf(opened.back());
    QString query = c.query;
    // The replacement is case-sensitive, so "state=good" becomes the real state while "state=GOOD"
    // is left for the second step, which puts in the same state in capitals.
    query.replace(QLatin1String("good"), state).replace(QLatin1String("GOOD"), state.toUpper());
    await([&](auto done) { s.handleCallback(callback(query), done); });
    EXPECT_EQ(s.isSigningIn(), c.stillWaiting) << c.query.toStdString();
    EXPECT_EQ(s.error(), c.error) << c.query.toStdString();
    EXPECT_FALSE(s.hasToken()) << c.query.toStdString();
  }
  // None of these callbacks may lead to a token exchange, not even those that end the wait.
  EXPECT_TRUE(pelmora.requests.empty());
}

TEST_F(PelmoraServiceTest, OnlyTheLatestSignInIsFinishedAndCancelledOnesAreIgnored) {
  pelmora.rejectOthers = true;
  pelmora.answer = [](const ToolCall&) { return FakeReply{200, modelList({"m-1"})}; };
  PelmoraService& s = make();
  s.signIn();
  s.signIn();
  // Both pages are followed before either callback is handed over, so the first is a genuine
  // answer that is refused only because a later sign-in replaced it.
  const QUrl first = browse(opened[0]), second = browse(opened[1]);
  await([&](auto done) { s.handleCallback(first, done); });
  // The outdated callback must not end the wait of the second sign-in.
  EXPECT_TRUE(s.isSigningIn());
  EXPECT_EQ(pelmora.exchanges, 0);

  // A cancelled wait ignores its callback and keeps the error shown before it.
  s.cancelSignIn();
  await([&](auto done) { s.connectToken(QStringLiteral("wrong"), done); });  // leaves an error
  const std::optional<QString> shown = s.error();
  ASSERT_TRUE(shown);
  await([&](auto done) { s.handleCallback(second, done); });
  EXPECT_EQ(s.error(), shown);
  EXPECT_FALSE(s.hasToken());
  EXPECT_EQ(pelmora.exchanges, 0);

  // Signing in again after a cancel starts a new wait, and its callback is the first to reach the
  // exchange.
  s.signIn();
  await([&](auto done) { s.handleCallback(browse(opened.back()), done); });
  EXPECT_TRUE(s.hasToken());
  EXPECT_EQ(pelmora.exchanges, 1);
  // The same callback again finds nothing waiting.
  await([&](auto done) { s.handleCallback(browse(opened.back()), done); });
  EXPECT_EQ(pelmora.exchanges, 1);
}

TEST_F(PelmoraServiceTest, DisconnectForgetsTokenEmailListsAndError) {
  ASSERT_TRUE(Keychain::save(QStringLiteral("tok-1"), QString::fromLatin1(PelmoraClient::tokenAccount)));
  UserDefaults::standard().setString(emailKey, QStringLiteral("me@pelmora.test"));
  int round = 0;
  pelmora.answer = [&](const ToolCall&) {
    // The first call gets a list and later ones a tool error, so there is both a list and an error
    // to forget. The error arrives with HTTP 200; its text comes from the answer's body.
    return ++round == 1 ? FakeReply{200, modelList({"m-1"})} : FakeReply{200, toolText("{\"error\":\"down\"}", true)};
  };
  PelmoraService& s = make();
  await([&](auto done) { s.loadModels(PelmoraModality::image, false, done); });
  await([&](auto done) { s.loadModels(PelmoraModality::voice, false, done); });
  ASSERT_EQ(s.error(), QStringLiteral("down"));
  // Nothing is awaited here: everything must be forgotten by the time the call returns.
  s.disconnectAccount();
  EXPECT_FALSE(s.hasToken());
  EXPECT_EQ(storedToken(), QString());
  EXPECT_FALSE(UserDefaults::standard().contains(emailKey));
  EXPECT_EQ(s.accountEmail(), std::nullopt);
  EXPECT_TRUE(s.models().empty());
  EXPECT_EQ(s.error(), std::nullopt);
}

// A token the keyring refused must not show as connected.
TEST_F(PelmoraServiceTest, ARefusedSaveIsReportedAndLeavesTheServiceDisconnected) {
  pelmora.answer = [](const ToolCall&) { return FakeReply{200, modelList({"m-1"})}; };
  const QString sentence = QStringLiteral("Couldn't keep the Pelmora token in your keyring.");
  PelmoraService& s = make();
  {
    // Made after the service and gone at the end of the block, so both ways to connect meet the
    // refusal and the keyring works again for the final read.
    RefusingKeyring refusing;
    // The fake accepts this token, so the check passes and only the save fails. This is the one
    // tool call counted at the end; the sign-in below stops at the save and asks for no list.
    await([&](auto done) { s.connectToken(QStringLiteral("tok-1"), done); });
    EXPECT_FALSE(s.hasToken());
    EXPECT_EQ(s.error(), sentence);
    EXPECT_TRUE(s.models().empty());

    s.signIn();
    await([&](auto done) { s.handleCallback(browse(opened.back()), done); });
    EXPECT_FALSE(s.hasToken());
    EXPECT_FALSE(s.isSigningIn());
    EXPECT_EQ(s.error(), sentence);
    EXPECT_EQ(s.accountEmail(), std::nullopt);
  }
  EXPECT_EQ(storedToken(), QString());
  // Nothing was fetched with a token that isn't kept.
  EXPECT_EQ(pelmora.calls.size(), 1u);
}

// Answers asked for with a token that was forgotten or replaced meanwhile are dropped.
TEST_F(PelmoraServiceTest, LateAnswersOfAnEarlierConnectionAreDropped) {
  ASSERT_TRUE(Keychain::save(QStringLiteral("tok-1"), QString::fromLatin1(PelmoraClient::tokenAccount)));
  pelmora.otherTokens << QStringLiteral("tok-2");
  pelmora.answer = [](const ToolCall& c) {
    // The old token's answers come late; the error would say to reconnect.
    if (c.token == "tok-1" && c.arguments["modality"] == "video")
      return FakeReply{200, toolText("{\"error\":\"stale failure\"}", true), {}, FakeReply::Ending::Whole,
                       std::chrono::milliseconds(600)};
    // The delay of 600 ms lets the new token's answer, which has none, arrive first; an old list
    // that was not dropped would then overwrite "new" with "old".
    if (c.token == "tok-1")
      return FakeReply{200, modelList({"old"}), {}, FakeReply::Ending::Whole, std::chrono::milliseconds(600)};
    return FakeReply{200, modelList({"new"})};
  };
  PelmoraService& s = make();
  bool oldImage = false, oldVideo = false;
  // Neither load is awaited, so both are still open when the token is replaced.
  s.loadModels(PelmoraModality::image, false, [&] { oldImage = true; });
  s.loadModels(PelmoraModality::video, false, [&] { oldVideo = true; });
  await([&](auto done) { s.connectToken(QStringLiteral("tok-2"), done); });
  // Dropped answers still call their callbacks. Waiting for both also makes sure the old answers
  // have arrived before the state is checked.
  ASSERT_TRUE(pollUntil([&] { return oldImage && oldVideo; }, std::chrono::seconds(10)));
  ASSERT_EQ(s.models().size(), 1u);
  EXPECT_EQ(s.models().at(PelmoraModality::image).front().id, "new");
  EXPECT_EQ(s.error(), std::nullopt);

  // After a disconnect, a list asked for before it lands nowhere.
  bool late = false;
  pelmora.answer = [](const ToolCall&) {
    return FakeReply{200, modelList({"late"}), {}, FakeReply::Ending::Whole, std::chrono::milliseconds(600)};
  };
  s.loadModels(PelmoraModality::voice, true, [&] { late = true; });
  s.disconnectAccount();
  // The callback runs after the disconnect too, and only then does an empty map prove that the
  // late list was dropped.
  ASSERT_TRUE(pollUntil([&] { return late; }, std::chrono::seconds(10)));
  EXPECT_TRUE(s.models().empty());
  EXPECT_FALSE(s.hasToken());
}

}  // namespace
}  // namespace qv::test
