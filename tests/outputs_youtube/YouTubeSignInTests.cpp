// Sign-in through the browser stand-in and the loopback redirect, the token
// exchange and refresh against the fake Google, and the refresh token in a real
// Secret Service.
#include "YouTubeFixture.h"

#include "platform/Keychain.h"
#include "platform/Pkce.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using namespace qv;
using namespace qv::test;

namespace {
const QString kRefreshAccount = QString::fromLatin1(YouTubeLive::refreshTokenAccount);
// The user defaults entry under which the client keeps the channel's title.
const QString kChannel = QString::fromLatin1(YouTubeLive::channelKey);
}  // namespace

class YouTubeSignInTest : public YouTubeFixture {};

TEST_F(YouTubeSignInTest, SignInSendsPkceAndStoresTheRefreshToken) {
  serveTokens();
  auto client = makeClient();
  QByteArray page;
  // The code is sent as "4%2Fcode-1", so the exchange below shows whether it is decoded once on
  // arrival and encoded again when sent. `scope` is an additional item that must not disturb the
  // sign-in.
  const auto result = signInAnswering(
      *client, [](const QString& state) { return "state=" + state.toUtf8() + "&code=4%2Fcode-1&scope=x"; }, &page);
  ASSERT_TRUE(succeeded(result)) << messageOf(result).toStdString();

  // The page opened in the browser, items in order.
  const QUrl opened = QUrl(openedPages().value(0));
  EXPECT_EQ(opened.path(), QStringLiteral("/o/oauth2/v2/auth"));
  const auto items = QUrlQuery(opened).queryItems(QUrl::FullyDecoded);
  // queryItems keeps the order of the address, so this compares the order of the names as well as
  // their presence.
  QStringList names;
  for (const auto& [n, v] : items) names << n;
  EXPECT_EQ(names, (QStringList{"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                                "code_challenge_method", "state", "access_type", "prompt"}));
  const QUrlQuery q(opened);
  auto item = [&](const char* n) { return q.queryItemValue(QString::fromLatin1(n), QUrl::FullyDecoded); };
  EXPECT_EQ(item("client_id"), QStringLiteral("test-client.apps.example"));
  // The pattern ends right after the port: the redirect address has no path, not even a closing
  // slash.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:[0-9]+$")).match(item("redirect_uri")).hasMatch());
  EXPECT_EQ(item("response_type"), QStringLiteral("code"));
  EXPECT_EQ(item("scope"), QStringLiteral("https://www.googleapis.com/auth/youtube"));
  EXPECT_EQ(item("code_challenge_method"), QStringLiteral("S256"));
  EXPECT_EQ(item("access_type"), QStringLiteral("offline"));
  EXPECT_EQ(item("prompt"), QStringLiteral("consent"));
  EXPECT_EQ(item("state").size(), 24);
  // The secret never goes to the browser.
  EXPECT_FALSE(opened.toString().contains(QStringLiteral("built-in-secret-Zq81")));

  // The exchange: a form post with the verifier whose hash the browser got.
  ASSERT_GE(google.requests.size(), 1u);
  const auto& exchange = google.requests[0];
  EXPECT_EQ(exchange.method, QStringLiteral("POST"));
  EXPECT_EQ(exchange.target, QStringLiteral("/token"));
  EXPECT_EQ(exchange.header("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
  const auto fields = formFields(exchange.body);
  EXPECT_EQ(fields.at("code"), QStringLiteral("4/code-1"));
  EXPECT_EQ(fields.at("client_id"), QStringLiteral("test-client.apps.example"));
  EXPECT_EQ(fields.at("client_secret"), QStringLiteral("built-in-secret-Zq81"));
  // OAuth requires the exchange to repeat the redirect address of the authorization request, so
  // the two must be identical.
  EXPECT_EQ(fields.at("redirect_uri"), item("redirect_uri"));
  EXPECT_EQ(fields.at("grant_type"), QStringLiteral("authorization_code"));
  // PKCE allows verifiers of 43 to 128 characters; the client uses 64.
  EXPECT_EQ(fields.at("code_verifier").size(), 64);
  // Hashing the verifier again must give the challenge seen by the browser, which proves that the
  // two belong to the same sign-in.
  EXPECT_EQ(pkce::codeChallenge(fields.at("code_verifier")), item("code_challenge"));
  // The fields checked above were already decoded, so the raw body is needed to see the escape
  // itself.
  EXPECT_TRUE(exchange.body.contains("code=4%2Fcode-1&"));  // encoded on the wire

  // Then the channel, with the new access token.
  ASSERT_EQ(google.requests.size(), 2u);
  EXPECT_EQ(google.requests[1].method, QStringLiteral("GET"));
  EXPECT_EQ(google.requests[1].target, QStringLiteral("/youtube/v3/channels?part=snippet&mine=true"));
  EXPECT_EQ(google.requests[1].header("Authorization"), QStringLiteral("Bearer at-1"));
  EXPECT_FALSE(google.requests[1].hasHeader("Content-Type"));

  EXPECT_EQ(Keychain::read(kRefreshAccount), QStringLiteral("rt-1"));
  // The title comes from the channel reply in serveTokens(), and not from the token reply.
  EXPECT_EQ(defaults->string(kChannel), QStringLiteral("Orvel Live"));
  EXPECT_TRUE(page.startsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_TRUE(page.contains("You're signed in to YouTube"));
}

TEST_F(YouTubeSignInTest, RedirectsThatDoNotSignInFailWithTheirSentenceAndKeepTheEarlierSignIn) {
  struct Case {
    const char* what;
    // Builds the query of the redirect from the state the client sent to the browser.
    std::function<QByteArray(const QString&)> query;
    QByteArray exchange;
    QString message;
  };
  // A grant that would complete the sign-in. If the client went on after a bad redirect, "rt-x"
  // would replace the earlier token and the keychain check would show it.
  const QByteArray granted = R"({"access_token":"at-x","refresh_token":"rt-x"})";
  // A wrong state and a missing one get the same sentence. A declined request has a sentence of
  // its own, while another error code is shown as it came. In the last two cases the redirect is
  // good and it is the exchange that brings no refresh token.
  const Case cases[] = {
      {"state off by one",
       [](const QString& s) {
         QString wrong = s;
         // Changes one character and is sure to change it: an 'A' becomes 'B', anything else
         // becomes 'A'. The length stays the same, so only the content can give it away.
         wrong[0] = wrong[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
         return "state=" + wrong.toUtf8() + "&code=c";
       },
       granted, QStringLiteral("Sign-in was interrupted. Try again.")},
      {"no state", [](const QString&) { return QByteArray("code=c"); }, granted,
       QStringLiteral("Sign-in was interrupted. Try again.")},
      {"declined", [](const QString& s) { return "state=" + s.toUtf8() + "&error=access_denied"; }, granted,
       QStringLiteral("Sign-in was cancelled.")},
      {"other error", [](const QString& s) { return "state=" + s.toUtf8() + "&error=server_error"; }, granted,
       QStringLiteral("server_error")},
      {"no code", [](const QString& s) { return "state=" + s.toUtf8() + "&scope=x"; }, granted,
       QStringLiteral("Google didn't return a sign-in code.")},
      {"no refresh token", [](const QString& s) { return "state=" + s.toUtf8() + "&code=c"; },
       R"({"access_token":"at-x"})", QStringLiteral("Google didn't grant YouTube access.")},
      {"not JSON", [](const QString& s) { return "state=" + s.toUtf8() + "&code=c"; }, "<html>oops</html>",
       QStringLiteral("Google didn't grant YouTube access.")},
  };
  // Saved once, before the loop: each case has to leave the earlier sign-in as it found it, or the
  // next ones fail too.
  ASSERT_TRUE(Keychain::save(QStringLiteral("rt-earlier"), kRefreshAccount));
  defaults->setString(kChannel, QStringLiteral("Earlier Channel"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // waitForBrowser() takes the first page in the file. Without the removal, a later case would
    // read the state and port of the first sign-in.
    QFile::remove(dir.filePath(QStringLiteral("opened.txt")));
    serveTokens(c.exchange);
    auto client = makeClient();
    const auto result = signInAnswering(*client, c.query);
    EXPECT_FALSE(succeeded(result));
    EXPECT_EQ(messageOf(result), c.message);
    EXPECT_EQ(Keychain::read(kRefreshAccount), QStringLiteral("rt-earlier"));
    EXPECT_EQ(defaults->string(kChannel), QStringLiteral("Earlier Channel"));
  }
}

TEST_F(YouTubeSignInTest, NoClientIdentifierMeansNoSignInAndNoBrowser) {
  // Three ways to have no identifier: an empty string, a build variable that was not filled in,
  // and blanks that are trimmed away.
  for (const QString& id : {QString(), QStringLiteral("$(QV_YOUTUBE_CLIENT_ID)"), QStringLiteral(" \t ")}) {
    writeInfo(id);
    EXPECT_FALSE(YouTubeLive::isAvailable());
    auto client = makeClient();
    const auto result = await<Done>([&](auto done) { client->signIn(done); });
    EXPECT_EQ(messageOf(result), QStringLiteral("YouTube sign-in isn't set up in this build."));
  }
  // The opener is a separate process and writes its file a little later, so a page opened by
  // mistake needs this time to show up.
  QTest::qWait(200);
  EXPECT_TRUE(openedPages().isEmpty());
  EXPECT_TRUE(google.requests.empty());
}

TEST_F(YouTubeSignInTest, NoRedirectInTimeFailsAndClosesThePort) {
  // The receiver waits one second here instead of the fixture's usual 300.
  auto client = makeClient(1.0);
  std::optional<ServiceOutcome<Done>> result;
  client->signIn([&](ServiceOutcome<Done> r) { result = r; });
  // The page is opened but never answered. Its redirect address is read only for the port, which
  // is probed after the time-out.
  const QUrl redirect(QUrlQuery(waitForBrowser()).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
  ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
  EXPECT_EQ(messageOf(*result), QStringLiteral("Sign-in timed out."));
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
  EXPECT_FALSE(probe.waitForConnected(1000));
}

TEST_F(YouTubeSignInTest, AFailingChannelLookupStillSignsIn) {
  google.handler = [](const RecordedRequest& r) -> FakeReply {
    if (r.target == QLatin1String("/token")) return {200, R"({"access_token":"at-1","refresh_token":"rt-1"})"};
    // Everything but the token endpoint fails, which here means the channel lookup that follows
    // the exchange.
    return {500, "not json"};
  };
  // A title from before the sign-in: since the lookup brings no new one, it must stay and not be
  // emptied.
  defaults->setString(kChannel, QStringLiteral("Kept Title"));
  auto client = makeClient();
  const auto result =
      signInAnswering(*client, [](const QString& s) { return "state=" + s.toUtf8() + "&code=c"; });
  EXPECT_TRUE(succeeded(result)) << messageOf(result).toStdString();
  EXPECT_EQ(Keychain::read(kRefreshAccount), QStringLiteral("rt-1"));
  EXPECT_EQ(defaults->string(kChannel), QStringLiteral("Kept Title"));
}

TEST_F(YouTubeSignInTest, TheAccessTokenIsCachedUntilAMinuteBeforeItExpires) {
  struct Case {
    QByteArray refreshBody;
    // Seconds for which the token is served from the cache: its lifetime less 60. With 3599 that
    // is 3539. When expires_in is missing, or is a string as in the third case, 3600 is assumed,
    // which gives 3540.
    double lifetime;
  };
  for (const Case& c : {Case{R"({"access_token":"at-2","expires_in":3599})", 3539},
                        Case{R"({"access_token":"at-2"})", 3540},
                        Case{R"({"access_token":"at-2","expires_in":"3599"})", 3540}}) {
    SCOPED_TRACE(c.refreshBody.toStdString());
    google.requests.clear();
    // The exchange body is left empty because no browser sign-in takes place; only the refresh
    // reply matters.
    serveTokens({}, c.refreshBody);
    ASSERT_TRUE(Keychain::save(QStringLiteral("rt-1"), kRefreshAccount));
    // A new client starts without a cached token, so the first call has to make exactly one token
    // request.
    auto client = makeClient();
    auto token = await<QString>([&](auto done) { client->accessToken(done); });
    ASSERT_TRUE(succeeded(token)) << messageOf(token).toStdString();
    EXPECT_EQ(valueOf(token), QStringLiteral("at-2"));
    ASSERT_EQ(countRequests(QStringLiteral("/token")), 1);
    const auto fields = formFields(google.requests[0].body);
    EXPECT_EQ(fields.at("refresh_token"), QStringLiteral("rt-1"));
    EXPECT_EQ(fields.at("grant_type"), QStringLiteral("refresh_token"));
    EXPECT_EQ(fields.at("client_id"), QStringLiteral("test-client.apps.example"));
    EXPECT_EQ(fields.at("client_secret"), QStringLiteral("built-in-secret-Zq81"));

    const double start = clock;
    // One second before the limit. In the first case that is 3538 seconds after the start, and the
    // cached token must still be used.
    clock = start + c.lifetime - 1;
    EXPECT_TRUE(succeeded(await<QString>([&](auto done) { client->accessToken(done); })));
    EXPECT_EQ(countRequests(QStringLiteral("/token")), 1);  // from the cache
    // Half a second past the limit, 3539.5 seconds in the first case. The token itself would still
    // be valid for almost a minute, but a new one must be fetched.
    clock = start + c.lifetime + 0.5;
    EXPECT_TRUE(succeeded(await<QString>([&](auto done) { client->accessToken(done); })));
    EXPECT_EQ(countRequests(QStringLiteral("/token")), 2);  // refreshed
    // Puts the time back, so that each case starts from the same moment.
    clock = start;
  }
}

TEST_F(YouTubeSignInTest, OnlyARejectedRefreshTokenSignsOut) {
  struct Case {
    FakeReply reply;
    bool signsOut;
    QString message;
  };
  // Only Google's "invalid_grant" says that the refresh token itself is no longer good. A 500
  // without JSON and a 503 with another error may pass, so they must leave the sign-in alone.
  const Case cases[] = {
      {{400, R"({"error":"invalid_grant","error_description":"Token has been expired or revoked."})"}, true,
       QStringLiteral("YouTube sign-in expired. Sign in again.")},
      {{500, "Internal error"}, false, QStringLiteral("Google's sign-in service didn't answer as expected. Try again.")},
      {{503, R"({"error":"temporarily_unavailable"})"}, false,
       QStringLiteral("Google's sign-in service didn't answer as expected. Try again.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.body.toStdString());
    // Stored again for each case, because a case that signs out removes both the token and the
    // channel title.
    ASSERT_TRUE(Keychain::save(QStringLiteral("rt-1"), kRefreshAccount));
    defaults->setString(kChannel, QStringLiteral("Orvel Live"));
    google.handler = [&](const RecordedRequest&) { return c.reply; };
    auto client = makeClient();
    const auto token = await<QString>([&](auto done) { client->accessToken(done); });
    EXPECT_FALSE(succeeded(token));
    EXPECT_EQ(messageOf(token), c.message);
    EXPECT_EQ(Keychain::read(kRefreshAccount).isEmpty(), c.signsOut);
    // The title goes together with the token: both are removed, or both stay.
    EXPECT_EQ(defaults->contains(kChannel), !c.signsOut);
  }
}

TEST_F(YouTubeSignInTest, AfterSignOutNothingIsAskedOfGoogle) {
  serveTokens();
  ASSERT_TRUE(Keychain::save(QStringLiteral("rt-1"), kRefreshAccount));
  auto client = makeClient();
  // Fills the client's cache first. Otherwise the test would not show that signing out drops the
  // cached access token as well as the stored refresh token.
  ASSERT_TRUE(succeeded(await<QString>([&](auto done) { client->accessToken(done); })));
  const size_t asked = google.requests.size();
  client->signOut();
  EXPECT_TRUE(Keychain::read(kRefreshAccount).isEmpty());
  const auto token = await<QString>([&](auto done) { client->accessToken(done); });
  EXPECT_EQ(messageOf(token), QStringLiteral("Sign in to YouTube first."));
  // The same count as before the sign-out means that neither the token endpoint nor the API was
  // asked again.
  EXPECT_EQ(google.requests.size(), asked);
}

// Whether an account is signed in is the client's answer alone: a sign-in makes it so,
// a sign-out and a refresh token Google rejects undo it.
TEST_F(YouTubeSignInTest, SignedInFollowsTheStoredRefreshToken) {
  ASSERT_TRUE(Keychain::save(QString(), kRefreshAccount));
  EXPECT_FALSE(YouTubeLive::isSignedIn());
  serveTokens();
  auto client = makeClient();
  const auto result = signInAnswering(*client, [](const QString& state) { return "state=" + state.toUtf8() + "&code=c-1"; });
  ASSERT_TRUE(succeeded(result)) << messageOf(result).toStdString();
  EXPECT_TRUE(YouTubeLive::isSignedIn());
  client->signOut();
  EXPECT_FALSE(YouTubeLive::isSignedIn());

  // Writes the token without going through a client. That is enough for isSignedIn(), which is
  // asked of the class and not of an instance.
  ASSERT_TRUE(Keychain::save(QStringLiteral("rt-old"), kRefreshAccount));
  EXPECT_TRUE(YouTubeLive::isSignedIn());
  google.handler = [](const RecordedRequest&) { return FakeReply{400, R"({"error":"invalid_grant"})"}; };
  auto later = makeClient();
  // The sign-out happens as part of this call: the refresh is refused with "invalid_grant", and
  // the client removes the token.
  EXPECT_FALSE(succeeded(await<QString>([&](auto done) { later->accessToken(done); })));
  EXPECT_FALSE(YouTubeLive::isSignedIn());
}

TEST_F(YouTubeSignInTest, ATransportErrorPassesThroughAndSignsNobodyOut) {
  ASSERT_TRUE(Keychain::save(QStringLiteral("rt-1"), kRefreshAccount));
  // Built by hand and not with makeClient(), so that the token endpoint can point to a port where
  // no server answers.
  YouTubeLive::Environment env;
  QTcpServer closed;
  // Port 0 lets the system choose a free port, whose number is read before the server is closed.
  closed.listen(QHostAddress::LocalHost, 0);
  const quint16 port = closed.serverPort();
  closed.close();  // nothing listens there now
  env.endpoints.token = QStringLiteral("http://127.0.0.1:%1/token").arg(port);
  env.defaults = defaults.get();
  YouTubeLive client(env);
  const auto token = await<QString>([&](auto done) { client.accessToken(done); });
  EXPECT_FALSE(succeeded(token));
  // The wording comes from the network layer and may vary, so the test asks only that there is
  // some.
  EXPECT_FALSE(messageOf(token).isEmpty());
  // The failed request carried the client secret in its form, and none of it may reach a message
  // shown to the user.
  EXPECT_FALSE(messageOf(token).contains(QStringLiteral("built-in-secret-Zq81")));
  EXPECT_EQ(Keychain::read(kRefreshAccount), QStringLiteral("rt-1"));
}

TEST(YouTubeRandom, VerifierAndStateComeFromTheUnreservedAlphabet) {
  // The 66 characters that a URL may hold without escaping: 26 capitals, 26 small letters, 10
  // digits and four signs.
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
  QSet<QChar> seen;
  for (int i = 0; i < 200; ++i) {
    const QString v = YouTubeLive::randomString(64);
    ASSERT_EQ(v.size(), 64);
    for (QChar ch : v) {
      ASSERT_TRUE(alphabet.contains(ch)) << v.toStdString();
      seen.insert(ch);
    }
    const QString challenge = pkce::codeChallenge(v);
    // The challenge is in the URL form of base64, without padding, so it can stand in a query
    // unescaped. The three characters are those of ordinary base64 that would need escaping.
    EXPECT_FALSE(challenge.contains(QLatin1Char('=')) || challenge.contains(QLatin1Char('+')) ||
                 challenge.contains(QLatin1Char('/')));
  }
  EXPECT_EQ(YouTubeLive::randomString(24).size(), 24);
  // 200 strings of 64 give the 12800 draws. Each of the 66 characters is then expected about 194
  // times, so one that is missing points to the generator and not to chance.
  EXPECT_EQ(seen.size(), 66);  // 12800 draws reach every character
  EXPECT_NE(YouTubeLive::randomString(64), YouTubeLive::randomString(64));
}

TEST(YouTubeRandom, CodeChallengeIsTheS256OfTheVerifier) {
  // The example pair of RFC 7636, appendix B.
  EXPECT_EQ(pkce::codeChallenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
            QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
}
