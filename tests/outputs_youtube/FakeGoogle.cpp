/*
 * Lets the tests run the YouTube client against a local server. One function aims the client's
 * endpoints at it, another builds a handler that answers token, broadcast and stream requests, and
 * a third takes a posted form apart for checking.
 */
#include "FakeGoogle.h"

#include <QUrl>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

namespace qv::test {

YouTubeLive::Environment FakeGoogle::youTubeEnvironment() const {
  YouTubeLive::Environment env;
  env.endpoints.authorization = base() + QStringLiteral("/o/oauth2/v2/auth");
  env.endpoints.token = base() + QStringLiteral("/token");
  env.endpoints.apiRoot = base() + QStringLiteral("/youtube/v3/");
  return env;
}

std::function<FakeReply(const RecordedRequest&)> broadcastTo(const QString& ingest) {
  const nlohmann::json stream = {
      {"id", "st-7"},
      {"cdn", {{"ingestionInfo", {{"streamName", "yt-name"}, {"ingestionAddress", ingest.toStdString()}}}}}};
  const QByteArray streamReply = QByteArray::fromStdString(stream.dump());
  return [streamReply](const RecordedRequest& r) -> FakeReply {
    if (r.target == QLatin1String("/token")) return {200, R"({"access_token":"at-1","expires_in":3599})"};
    // The prefix matches liveBroadcasts/bind as well, so creating and binding get the same reply.
    if (r.target.startsWith(QLatin1String("/youtube/v3/liveBroadcasts"))) return {200, R"({"id":"bc-7"})"};
    if (r.target.startsWith(QLatin1String("/youtube/v3/liveStreams"))) return {200, streamReply};
    return {404, "{}"};
  };
}

std::map<QString, QString> formFields(const QByteArray& body) {
  std::map<QString, QString> out;
  for (const QByteArray& pair : body.split('&')) {
    const qsizetype eq = pair.indexOf('=');
    if (eq < 0) continue;
    // A repeated name keeps its last value, and a '+' stays a plus, since only percent escapes are
    // decoded.
    out[QString::fromUtf8(pair.left(eq))] = QUrl::fromPercentEncoding(pair.mid(eq + 1));
  }
  return out;
}

}  // namespace qv::test
