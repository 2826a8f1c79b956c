#include "FakeGoogle.h"

#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

namespace qv::test {

FakeGoogle::FakeGoogle() {
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        RecordedRequest request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = QString::fromLatin1(first.value(0));
        request.target = QString::fromLatin1(first.value(1));
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
          const qsizetype colon = lines[i].indexOf(':');
          if (colon < 0) continue;
          const QString name = QString::fromLatin1(lines[i].left(colon)).trimmed().toLower();
          const QString value = QString::fromLatin1(lines[i].mid(colon + 1)).trimmed();
          request.headers[name] = value;
          if (name == QLatin1String("content-length")) length = value.toLongLong();
        }
        if (buffer.size() < end + 4 + length) return;  // the body is still coming
        request.body = buffer.mid(end + 4, length);
        requests.push_back(request);
        const FakeReply reply = handler ? handler(request) : FakeReply{404, "{}"};
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) +
                      " Fake\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
        socket->disconnectFromHost();
      });
    }
  });
}

QString FakeGoogle::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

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
    out[QString::fromUtf8(pair.left(eq))] = QUrl::fromPercentEncoding(pair.mid(eq + 1));
  }
  return out;
}

}  // namespace qv::test
