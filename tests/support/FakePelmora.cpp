/*
 * Answers each request by its path: the authorize page, the token endpoint, and everything else as
 * a tool call. Departures from the expected request go into `problems`, and many are answered all
 * the same, so the exchange goes on. The sign-in has an order: authorize() stores a challenge
 * under a new code, and token() trades that code once. The token it hands out isn't accepted by
 * tool calls on that account; it has to be the constructor's token or be listed in `otherTokens`.
 */
#include "support/FakePelmora.h"

#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <memory>

namespace qv::test {

using Json = nlohmann::ordered_json;

namespace {

// SHA-256 of the verifier in base64url without padding. The 32 digest bytes give 43 characters,
// the challenge length authorize() asks for.
QString s256(const QString& verifier) {
  const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
  return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace

FakePelmora::FakePelmora(QString token) : token_(std::move(token)) {
  handler = [this](const RecordedRequest& r) { return check(r); };
}

// The path is compared without its query, since authorize carries its parameters there. An unknown
// path isn't refused here: it falls to toolCall(), which notes the wrong target.
FakeReply FakePelmora::check(const RecordedRequest& r) {
  if (r.path() == QLatin1String("/apps/authorize")) return authorize(r);
  if (r.path() == QLatin1String("/api/apps/token")) return token(r);
  return toolCall(r);
}

FakeReply FakePelmora::authorize(const RecordedRequest& r) {
  const QUrlQuery query(r.target.section(QLatin1Char('?'), 1));
  QStringList names;
  for (const auto& item : query.queryItems()) names << item.first;
  // The first seven items must come in exactly this order. One more may follow under any name, so
  // eight items pass and nine are noted.
  const QStringList order = {"client_id", "redirect_uri", "response_type", "code_challenge",
                             "code_challenge_method", "state", "scope"};
  if (names.mid(0, order.size()) != order || names.size() > order.size() + 1)
    problems << QStringLiteral("authorize items %1").arg(names.join(u','));
  if (r.method != QLatin1String("GET")) problems << QStringLiteral("authorize method %1").arg(r.method);
  // Fully decoded, because redirect_uri may arrive with ":" and "/" percent-encoded and is
  // compared with the plain text.
  const auto value = [&](const char* name) { return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded); };
  if (value("client_id") != QLatin1String("quorvane") || value("redirect_uri") != QLatin1String("quorvane://pelmora/callback") ||
      value("response_type") != QLatin1String("code") || value("code_challenge_method") != QLatin1String("S256"))
    problems << QStringLiteral("authorize values %1").arg(r.target);
  const QString state = value("state");
  const QString challenge = value("code_challenge");
  if (state.size() != 32 || challenge.size() != 43) problems << QStringLiteral("state or challenge length");
  authorizeStates << state;
  // Numbered by the count that already includes this state: the first page gives "code-1", the
  // second "code-2". Each code keeps its own challenge, so several sign-ins can be open at once.
  const QString code = QStringLiteral("code-%1").arg(authorizeStates.size());
  challengeOfCode_[code] = challenge;
  // The state is percent-encoded again so that a "&" or "+" in it can't change how the callback's
  // query is read.
  const QByteArray callback = "quorvane://pelmora/callback?code=" + code.toLatin1() + "&state=" +
                              QUrl::toPercentEncoding(state);
  return {302, "<html>Allowed</html>", {{"Location", callback}, {"Content-Type", "text/html"}}};
}

FakeReply FakePelmora::token(const RecordedRequest& r) {
  const Json body = Json::parse(r.body.toStdString(), nullptr, false);
  if (r.method != QLatin1String("POST") || r.hasHeader("authorization") ||
      r.header("content-type") != QLatin1String("application/json"))
    problems << QStringLiteral("token request %1").arg(r.method);
  // Dumping the parsed body gives back the same bytes only if it was sent compact. ordered_json
  // keeps the members as sent, so their order can't cause a mismatch. Malformed JSON parses to a
  // discarded value and fails the object test.
  if (!body.is_object() || body.dump() != r.body.toStdString()) {
    problems << QStringLiteral("token body %1").arg(QString::fromUtf8(r.body));
    return {400, R"({"error":"invalid_request"})"};
  }
  // A missing member reads as an empty string, which is no code handed out here, so the answer is
  // invalid_grant.
  const QString code = QString::fromStdString(body.value("code", ""));
  const QString verifier = QString::fromStdString(body.value("code_verifier", ""));
  const auto kept = challengeOfCode_.find(code);
  // A code is good once, and only with the verifier of its challenge.
  if (kept == challengeOfCode_.end() || s256(verifier) != kept->second) return {400, R"({"error":"invalid_grant"})"};
  // Erased only after the verifier matched: a wrong verifier leaves the code usable, while a
  // second use of a spent one is refused.
  challengeOfCode_.erase(kept);
  ++exchanges;
  Json answer = {{"access_token", issuedToken.toStdString()}, {"scope", "read:catalog"}};
  answer["user"] = issuedEmail ? Json{{"id", "u1"}, {"email", issuedEmail->toStdString()}} : Json{{"id", "u1"}};
  return {200, QByteArray::fromStdString(answer.dump())};
}

FakeReply FakePelmora::toolCall(const RecordedRequest& r) {
  if (r.method != QLatin1String("POST")) problems << QStringLiteral("method %1").arg(r.method);
  if (r.target != QLatin1String("/api/public/mcp")) problems << QStringLiteral("target %1").arg(r.target);
  // Seven is the length of "Bearer " with its space. mid() cuts that much from any scheme, so
  // `known` tests the prefix as well.
  const QString bearer = r.header("authorization").mid(7);
  const bool known = r.header("authorization").startsWith(QLatin1String("Bearer ")) &&
                     (bearer == token_ || otherTokens.contains(bearer));
  // This 401 comes before the header and body checks, and the call isn't kept in `calls`. A wrong
  // method or target has been noted by now.
  if (!known && rejectOthers) return {401, "<html>Unauthorized</html>", {{"Content-Type", "text/html"}}};
  if (!known) problems << QStringLiteral("authorization %1").arg(r.header("authorization"));
  if (r.header("content-type") != QLatin1String("application/json"))
    problems << QStringLiteral("content-type %1").arg(r.header("content-type"));
  if (r.header("accept") != QLatin1String("application/json"))
    problems << QStringLiteral("accept %1").arg(r.header("accept"));
  const Json body = Json::parse(r.body.toStdString(), nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    problems << QStringLiteral("body is no JSON object");
    return {400, "{}"};
  }
  if (body.dump() != r.body.toStdString()) problems << QStringLiteral("body is not compact");
  // The four are jsonrpc, id, method and params. The checks below would not notice a fifth member;
  // the count does.
  if (body.size() != 4) problems << QStringLiteral("body has %1 members").arg(body.size());
  if (body.value("jsonrpc", Json()) != "2.0") problems << QStringLiteral("jsonrpc");
  if (body.value("method", Json()) != "tools/call") problems << QStringLiteral("method member");
  const Json id = body.value("id", Json());
  if (!id.is_number_integer()) problems << QStringLiteral("id is no integer");
  const Json params = body.value("params", Json());
  if (!params.is_object() || !params.value("name", Json()).is_string() ||
      !params.value("arguments", Json()).is_object()) {
    problems << QStringLiteral("params");
    return {400, "{}"};
  }
  // An id that is no integer is kept as 0. Reading an absent member of a const object is
  // undefined, so these reads rely on the params check above.
  ToolCall call{id.is_number_integer() ? id.get<long long>() : 0, params["name"].get<std::string>(),
                params["arguments"], bearer};
  calls.push_back(call);
  // The call is kept before `answer` runs, so that function finds it as calls.back().
  return answer ? answer(call) : FakeReply{200, toolJson(Json::object())};
}

// The id is 1 whatever the call sent. A tool's failure is marked inside the result, not as a
// JSON-RPC error, and success leaves the mark out.
QByteArray toolText(const std::string& text, bool isError) {
  Json result = {{"content", Json::array({{{"type", "text"}, {"text", text}}})}};
  if (isError) result["isError"] = true;
  return QByteArray::fromStdString(Json{{"jsonrpc", "2.0"}, {"id", 1}, {"result", result}}.dump());
}

// The value becomes a string inside the reply, so a reader parses twice: an empty object arrives
// as the text "{}".
QByteArray toolJson(const Json& value) { return toolText(value.dump()); }

QUrl followSignInPage(const QUrl& page) {
  QNetworkAccessManager network;
  QNetworkRequest request(page);
  // The redirect leads to the app's own scheme, which the network manager can't fetch, so the
  // Location header is read instead of followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // Declared after `network` to be destroyed before it; the manager would otherwise delete its
  // child reply first and leave this pointer dangling.
  std::unique_ptr<QNetworkReply> reply(network.get(request));
  // Ten seconds without an answer give an empty address, and so does an answer without a Location
  // header.
  if (!pollUntil([&] { return reply->isFinished(); }, std::chrono::seconds(10))) return {};
  return QUrl(QString::fromLatin1(reply->rawHeader("Location")));
}

QByteArray modelList(const std::vector<std::string>& ids) {
  Json models = Json::array();
  for (const std::string& id : ids)
    models.push_back({{"id", id}, {"display_name", id}, {"modality", "image"}, {"is_available", true}});
  return toolJson({{"models", models}});
}

}  // namespace qv::test
