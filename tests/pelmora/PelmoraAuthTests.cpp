// The browser sign-in's steps: the authorize address, reading callbacks and the
// token exchange against the fake Pelmora.
#include "PelmoraFixture.h"

#include "pelmora/PelmoraAuth.h"
#include "platform/Pkce.h"

#include <QUrlQuery>

using namespace qv;
using namespace qv::test;
using Json = nlohmann::ordered_json;
using Kind = PelmoraAuth::CallbackOutcome::Kind;

namespace {

// The query items of `url`, decoded, in their order.
std::vector<std::pair<QString, QString>> items(const QUrl& url) {
  // A vector of pairs rather than a map, so that order, repeats and leftover items all show when a
  // test compares the result with its expected list.
  std::vector<std::pair<QString, QString>> out;
  for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) out.emplace_back(name, value);
  return out;
}

// The query must already be percent-encoded where that matters: "code=a%2Fb%20c" reaches the
// parser still encoded, and decoding it is part of what the callback rows check.
QUrl callback(const char* query) { return QUrl(QStringLiteral("quorvane://pelmora/callback?") + QLatin1String(query)); }

}  // namespace

TEST_F(PelmoraFixture, TheAuthorizeAddressListsItsItemsInOrder) {
  // The base address has both a path and a query on purpose. The path must survive in front of
  // apps/authorize, while old=1 must not appear among the items.
  UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey),
                                     QStringLiteral("https://pelmora.test/base?old=1"));
  // The device name arrives with blanks in front and a line break behind; the expected list holds
  // it trimmed to "Studio PC".
  const QUrl url = PelmoraAuth::authorizeURL(QStringLiteral("CH"), QStringLiteral("ST"), QStringLiteral("  Studio PC\n"));
  EXPECT_EQ(url.adjusted(QUrl::RemoveQuery).toString(), "https://pelmora.test/base/apps/authorize");
  const std::vector<std::pair<QString, QString>> expected = {
      {"client_id", "quorvane"},
      {"redirect_uri", "quorvane://pelmora/callback"},
      {"response_type", "code"},
      {"code_challenge", "CH"},
      {"code_challenge_method", "S256"},
      {"state", "ST"},
      {"scope", "read:catalog read:assets write:generate write:assets"},
      {"device_name", "Studio PC"}};
  EXPECT_EQ(items(url), expected);
  // The comparison above works on decoded values and can't tell how they were written. This one
  // pins the encoding: colons as %3A, and blanks as %20 rather than a plus sign.
  EXPECT_TRUE(url.query(QUrl::FullyEncoded).contains("scope=read%3Acatalog%20read%3Aassets"))
      << url.query(QUrl::FullyEncoded).toStdString();

  // A missing name and one made only of white space must act alike: device_name is left out
  // altogether instead of being sent empty, so seven items remain and scope is the last.
  for (const std::optional<QString>& blank : {std::optional<QString>(), std::optional<QString>(QStringLiteral(" \t\n"))}) {
    const auto without = items(PelmoraAuth::authorizeURL("CH", "ST", blank));
    ASSERT_EQ(without.size(), 7u);
    EXPECT_EQ(without.back().first, "scope");
  }
}

TEST_F(PelmoraFixture, TheDeviceNameIsCutAtSixtyCharacters) {
  // Two code points, a thumb and a skin tone, each a surrogate pair. A cut that counted UTF-16
  // units or code points could split them.
  const QString thumbs = QStringLiteral("\U0001F44D\U0001F3FD");  // one character, four UTF-16 units
  // The limit counts characters as a reader sees them. In the third row 59 letters and one thumb
  // make 60 characters in 63 units, so the second thumb goes. In the fourth, "Cafe", its combining
  // accent and the blank are 5 characters in 6 units, which leaves room for 55 of the 58 letters.
  // The accent must also stay a separate code point, as the strings are compared unit by unit.
  const std::vector<std::pair<QString, QString>> rows = {
      {QString(61, QLatin1Char('a')), QString(60, QLatin1Char('a'))},
      {QString(60, QLatin1Char('b')), QString(60, QLatin1Char('b'))},
      {QString(59, QLatin1Char('c')) + thumbs + thumbs, QString(59, QLatin1Char('c')) + thumbs},
      {QStringLiteral("Cafe\u0301 ") + QString(58, QLatin1Char('d')), QStringLiteral("Cafe\u0301 ") + QString(55, QLatin1Char('d'))},
  };
  for (const auto& [given, sent] : rows) {
    const auto got = items(PelmoraAuth::authorizeURL("CH", "ST", given));
    // Has to stop the test on failure, because back() on an empty list would be undefined.
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got.back().second, sent) << given.toStdString();
  }
}

// An empty optional means the callback is not an answer to this sign-in and is ignored, which
// differs from an outcome of kind failed, where the sign-in was answered and ended badly.
TEST(PelmoraAuth, CallbacksAreReadAgainstTheWaitingState) {
  using Outcome = std::optional<PelmoraAuth::CallbackOutcome>;
  const auto code = [](const char* v) { return Outcome({Kind::code, QString::fromLatin1(v)}); };
  const auto failed = [](const char* v) { return Outcome({Kind::failed, QString::fromLatin1(v)}); };
  // Only access_denied counts as the user's own refusal. It carries no value, whereas other error
  // names are handed on in the failed outcome.
  const Outcome cancelled = PelmoraAuth::CallbackOutcome{Kind::cancelled, {}};
  // The rows fix an order of checks. The state comes first, compared with case, and only its first
  // occurrence counts: S1 then S2 passes, S2 then S1 is ignored. Next an error item wins over a
  // code, even when it is empty. Last comes the code, again the first of several; a missing or
  // empty one becomes invalid_request.
  const std::vector<std::tuple<const char*, Outcome>> rows = {
      {"code=abc&state=S1", code("abc")},
      {"state=S1&code=a%2Fb%20c", code("a/b c")},
      {"code=abc&state=S2", std::nullopt},
      {"code=abc", std::nullopt},
      {"code=abc&state", std::nullopt},
      {"code=abc&state=s1", std::nullopt},
      {"state=S1&state=S2&code=abc", code("abc")},
      {"state=S2&state=S1&code=abc", std::nullopt},
      {"state=S1&error=access_denied&code=abc", cancelled},
      {"state=S1&error=server_error&code=abc", failed("server_error")},
      {"state=S1&error=", failed("")},
      {"state=S1&code=", failed("invalid_request")},
      {"state=S1", failed("invalid_request")},
      {"state=S1&code", failed("invalid_request")},
      {"state=S1&code=first&code=second", code("first")},
  };
  for (const auto& [query, outcome] : rows)
    EXPECT_EQ(PelmoraAuth::parseCallback(callback(query), QStringLiteral("S1")), outcome) << query;
  // With no sign-in waiting there is no state to match, so even a well-formed callback is ignored.
  EXPECT_EQ(PelmoraAuth::parseCallback(callback("code=abc&state=S1"), std::nullopt), std::nullopt);
  // A callback without a query carries no state either, and is ignored rather than reported as
  // invalid_request.
  EXPECT_EQ(PelmoraAuth::parseCallback(QUrl("quorvane://pelmora/callback"), QStringLiteral("S1")), std::nullopt);
}

TEST(PelmoraAuth, TokenAnswersAndTheirErrors) {
  using Token = PelmoraTokenResponse;
  // The user's id is fixed at "u1" to agree with the bodies below, since the outcomes are compared
  // whole.
  const auto ok = [](const char* token, std::optional<QString> email) {
    Token t;
    t.accessToken = QString::fromLatin1(token);
    if (email) t.user = Token::User{QStringLiteral("u1"), email};
    return ServiceOutcome<Token>(t);
  };
  const auto error = [](const QString& m) { return ServiceOutcome<Token>(ServiceError{m}); };
  // A non-empty access_token wins even beside an error member. Otherwise the error's name picks
  // the sentence, whatever the status: rate_limited is recognised under HTTP 200. An unknown name
  // is quoted in brackets, and when there is no error string, as with an object or HTML, the
  // status takes its place. A user of the wrong type spoils the whole answer although the token is
  // there.
  const std::vector<std::tuple<int, const char*, ServiceOutcome<Token>>> rows = {
      {200, R"({"access_token":"pat_1","user":{"id":"u1","email":"a@b.test"}})", ok("pat_1", "a@b.test")},
      {200, R"({"access_token":"pat_1","error":"invalid_grant","user":{"id":"u1","email":"a@b.test"}})",
       ok("pat_1", "a@b.test")},
      {200, R"({"access_token":""})", error("Pelmora couldn't finish the sign-in (HTTP 200). Try again.")},
      {200, R"({"access_token":"","error":"rate_limited"})", error("Too many sign-in attempts. Wait a minute and try again.")},
      {200, R"({"access_token":"pat_1","user":"me"})", error("Pelmora couldn't finish the sign-in (HTTP 200). Try again.")},
      {400, R"({"error":"invalid_grant"})", error("That sign-in link expired or was already used. Sign in again.")},
      {401, R"({"error":"invalid_client"})", error("This version of Pelmora doesn't recognize Quorvane yet.")},
      {400, R"({"error":"unsupported_grant_type"})",
       error("Pelmora couldn't finish the sign-in (unsupported_grant_type). Try again.")},
      {400, R"({"error":{"code":"invalid_grant"}})", error("Pelmora couldn't finish the sign-in (HTTP 400). Try again.")},
      {400, "<html>Bad</html>", error("Pelmora couldn't finish the sign-in (HTTP 400). Try again.")},
      {0, "", error("Pelmora couldn't finish the sign-in (HTTP 0). Try again.")},
  };
  for (const auto& [status, body, outcome] : rows) EXPECT_EQ(PelmoraAuth::tokenResponse(body, status), outcome) << body;

  // No e-mail when the user is null or has none.
  for (const char* body : {R"({"access_token":"t","user":null})", R"({"access_token":"t","user":{"id":"u"}})"}) {
    const auto got = PelmoraAuth::tokenResponse(body, 200);
    ASSERT_TRUE(std::holds_alternative<Token>(got)) << body;
    // The user may be absent or present without an e-mail. The check below accepts both, so
    // callers have to test both levels before reading the address.
    const auto& user = std::get<Token>(got).user;
    EXPECT_FALSE(user && user->email) << body;
  }
}

TEST_F(PelmoraFixture, TheCodeIsExchangedWithTheVerifierOfTheChallenge) {
  const QString verifier = pkce::randomBase64Url(32), state = pkce::randomBase64Url(24);
  const QUrl authorize = PelmoraAuth::authorizeURL(pkce::codeChallenge(verifier), state, QStringLiteral("Studio"));
  // The fake service keeps the challenge it was shown and checks the verifier against it.
  const QString challenge = QUrlQuery(authorize).queryItemValue(QStringLiteral("code_challenge"));
  EXPECT_EQ(QUrlQuery(authorize).queryItemValue(QStringLiteral("state")), state);
  pelmora.handler = [&](const RecordedRequest& r) -> FakeReply {
    // The last argument turns off exceptions while parsing, so a malformed body gives a discarded
    // value here.
    const Json body = Json::parse(r.body.toStdString(), nullptr, false);
    if (r.method != "POST" || r.target != "/api/apps/token") pelmora.problems << "token request " + r.target;
    if (r.hasHeader("authorization")) pelmora.problems << "authorization sent";
    if (r.header("content-type") != "application/json" || r.header("accept") != "application/json")
      pelmora.problems << "headers";
    // An ordered_json keeps its members in the order they arrived, so dumping it gives the same
    // bytes again only when the body had no extra white space.
    if (body.dump() != r.body.toStdString()) pelmora.problems << "body not compact";
    const Json expected = {{"grant_type", "authorization_code"}, {"code", "c-42"},
                           {"code_verifier", verifier.toStdString()}, {"client_id", "quorvane"},
                           {"redirect_uri", "quorvane://pelmora/callback"}};
    if (body != expected) pelmora.problems << "body " + QString::fromUtf8(r.body);
    // This is the service's half of PKCE: it derives the challenge from the verifier it receives
    // and compares that with the one in the authorize address. A mismatch is answered with
    // invalid_grant, as for an expired code.
    if (pkce::codeChallenge(QString::fromStdString(body.value("code_verifier", ""))) != challenge)
      return {400, R"({"error":"invalid_grant"})"};
    return {200, R"({"access_token":"pat_9","scope":"read:catalog","user":{"id":"u9","email":"me@pelmora.test"}})"};
  };
  // The temporary behind qPrintable lives until the end of the full expression, long enough for
  // callback() to copy it into the address.
  const auto outcome = PelmoraAuth::parseCallback(callback(qPrintable("code=c-42&state=" + state)), state);
  ASSERT_EQ(outcome, (PelmoraAuth::CallbackOutcome{Kind::code, QStringLiteral("c-42")}));
  http::HttpClient http;
  // Turns the callback-style exchange into a returned outcome. The verifier is a parameter so that
  // the same code can be tried again with a wrong one.
  const auto exchange = [&](const QString& v) {
    return await<PelmoraTokenResponse>([&](auto done) { PelmoraAuth::exchange(http, outcome->value, v, done); });
  };
  const auto token = exchange(verifier);
  ASSERT_TRUE(std::holds_alternative<PelmoraTokenResponse>(token)) << messageOf(token).toStdString();
  EXPECT_EQ(std::get<PelmoraTokenResponse>(token).accessToken, "pat_9");
  EXPECT_EQ(std::get<PelmoraTokenResponse>(token).user->email, "me@pelmora.test");
  // One exchange must mean one request. The count is taken before the later exchanges add theirs.
  ASSERT_EQ(pelmora.requests.size(), 1u);

  // A verifier that doesn't match the challenge is turned away by the service.
  pelmora.problems.clear();
  EXPECT_EQ(messageOf(exchange(pkce::randomBase64Url(32))), "That sign-in link expired or was already used. Sign in again.");
  pelmora.problems.clear();  // the fake's body check expects the real verifier

  // Nothing is expected to listen on this loopback port, so the connection is refused. Changing
  // the setting between two exchanges also shows that the address is read anew for each exchange.
  UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), QStringLiteral("http://127.0.0.1:1/"));
  EXPECT_EQ(messageOf(exchange(verifier)), "Can't reach Pelmora: the connection was refused.");
}
