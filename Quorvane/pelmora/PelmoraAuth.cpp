/*
 * Builds the authorize address, reads the callback that answers it and trades the code in it for a
 * token. The caller makes the state and the verifier and must hold both until the end, since
 * nothing is kept here between the steps. authorizeURL sends out the state and the challenge,
 * parseCallback compares that same state, and exchange sends the verifier. Replies that arrive go
 * from exchange to tokenResponse, which works on plain bytes and a status and needs no network.
 */
#include "pelmora/PelmoraAuth.h"

#include "pelmora/PelmoraClient.h"

#include <QTextBoundaryFinder>

namespace qv::PelmoraAuth {

namespace {

// The first `limit` user-perceived characters of `text`.
QString firstCharacters(const QString& text, int limit) {
  // Cutting at grapheme boundaries keeps a surrogate pair or a letter with its combining marks
  // whole. With a limit of 2, "abc" has boundaries at 1 and 2 and gives "ab". Shorter text runs
  // out of boundaries (-1) and comes back whole. The limit must be at least 1, because the count
  // is compared after it is raised.
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() >= 0)
    if (++count == limit) return text.left(finder.position());
  return text;
}

// Only the value is encoded, so the name must be plain ASCII. "read:catalog read:assets" becomes
// "read%3Acatalog%20read%3Aassets", and an "&" or "=" in a value can't end the item early.
QByteArray queryItem(const char* name, const QString& value) {
  return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

// The value of the first item called `name`: none when there is no such item or
// it has no "=".
std::optional<QString> firstValue(const QByteArray& query, const char* name) {
  // The query is split before it is decoded, so "code=a%26b" stays one item and gives "a&b".
  for (const QByteArray& item : query.split('&')) {
    const qsizetype eq = item.indexOf('=');
    if (QUrl::fromPercentEncoding(item.left(eq < 0 ? item.size() : eq)) != QLatin1String(name)) continue;
    if (eq < 0) return std::nullopt;
    return QUrl::fromPercentEncoding(item.mid(eq + 1));
  }
  return std::nullopt;
}

}  // namespace

QUrl authorizeURL(const QString& challenge, const QString& state, const std::optional<QString>& deviceName) {
  QUrl url = PelmoraClient::endpoint(PelmoraClient::baseURL(), QStringLiteral("apps/authorize"));
  QList<QByteArray> items = {queryItem("client_id", QString::fromLatin1(clientID)),
                             queryItem("redirect_uri", QString::fromLatin1(redirectURI)),
                             queryItem("response_type", QStringLiteral("code")),
                             queryItem("code_challenge", challenge),
                             queryItem("code_challenge_method", QStringLiteral("S256")),
                             queryItem("state", state),
                             queryItem("scope", QString::fromLatin1(scopes))};
  const QString device = deviceName.value_or(QString()).trimmed();
  if (!device.isEmpty()) items << queryItem("device_name", firstCharacters(device, deviceNameLimit));
  // The items are ASCII and already percent-encoded, so Latin-1 loses nothing and the query is set
  // as encoded text.
  url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
  return url;
}

std::optional<CallbackOutcome> parseCallback(const QUrl& callback, const std::optional<QString>& expectedState) {
  // The fully encoded form keeps an escaped "&" escaped, which firstValue's splitting relies on.
  const QByteArray query = callback.query(QUrl::FullyEncoded).toLatin1();
  const std::optional<QString> state = firstValue(query, "state");
  // The state is tested before anything else, so a stray callback can't end the waiting sign-in,
  // not even with an error.
  if (!expectedState || !state || *state != *expectedState) return std::nullopt;
  if (const auto error = firstValue(query, "error")) {
    if (*error == QLatin1String("access_denied")) return CallbackOutcome{CallbackOutcome::Kind::cancelled, {}};
    return CallbackOutcome{CallbackOutcome::Kind::failed, *error};
  }
  const std::optional<QString> code = firstValue(query, "code");
  // An empty code counts as a missing one. "invalid_request" is then supplied here, not by the
  // service.
  if (code && !code->isEmpty()) return CallbackOutcome{CallbackOutcome::Kind::code, *code};
  return CallbackOutcome{CallbackOutcome::Kind::failed, QStringLiteral("invalid_request")};
}

void exchange(http::HttpClient& http, const QString& code, const QString& verifier,
              std::function<void(ServiceOutcome<PelmoraTokenResponse>)> done) {
  http::Request request;
  request.url = PelmoraClient::endpoint(PelmoraClient::baseURL(), QStringLiteral("api/apps/token"));
  request.method = "POST";
  request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
  // The code and verifier are as good as a token: keep them on the service.
  request.carriesSecret = true;
  // OAuth requires the same redirect_uri as in the authorize request, and the verifier whose S256
  // hash went out as the challenge.
  const Json body = {{"grant_type", "authorization_code"},
                     {"code", code.toStdString()},
                     {"code_verifier", verifier.toStdString()},
                     {"client_id", clientID},
                     {"redirect_uri", redirectURI}};
  request.body = QByteArray::fromStdString(body.dump());
  http.send(std::move(request), [done = std::move(done)](http::Reply reply) {
    if (reply.failure) return done(ServiceError{QStringLiteral("Can't reach Pelmora: ") + *reply.failure});
    done(tokenResponse(reply.body, reply.status));
  });
}

ServiceOutcome<PelmoraTokenResponse> tokenResponse(const QByteArray& body, int status) {
  const Json json = Json::parse(body.begin(), body.end(), nullptr, false);
  // A 2xx status alone isn't success. An answer of {} with status 200 gives no token, falls
  // through to the error handling and ends in the "HTTP 200" sentence.
  if (status >= 200 && status <= 299 && !json.is_discarded()) {
    PelmoraReading reading;
    if (auto token = PelmoraTokenResponse::read(json, QStringLiteral("the answer"), reading);
        token && !token->accessToken.isEmpty())
      return *token;
  }
  const auto error = json.is_object() ? json.find("error") : json.end();
  if (json.is_object() && error != json.end() && error->is_string()) {
    const QString e = QString::fromStdString(error->get<std::string>());
    if (e == QLatin1String("invalid_grant")) return ServiceError{"That sign-in link expired or was already used. Sign in again."};
    if (e == QLatin1String("rate_limited")) return ServiceError{"Too many sign-in attempts. Wait a minute and try again."};
    if (e == QLatin1String("invalid_client")) return ServiceError{"This version of Pelmora doesn't recognize Quorvane yet."};
    return ServiceError{QStringLiteral("Pelmora couldn't finish the sign-in (%1). Try again.").arg(e)};
  }
  return ServiceError{QStringLiteral("Pelmora couldn't finish the sign-in (HTTP %1). Try again.").arg(status)};
}

}  // namespace qv::PelmoraAuth
