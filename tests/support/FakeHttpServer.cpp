/*
 * Runs a small HTTP server on the loopback interface that records requests and plays back scripted
 * replies, including broken ones. Bytes gather on each socket until the headers and the declared
 * body are complete; then the request is recorded and the handler picks a reply. The reply may
 * wait for a delay and then for a release condition before it is written. State for one connection
 * lives in properties on its socket, and each connection serves one request.
 */
#include "support/FakeHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace qv::test {

FakeHttpServer::FakeHttpServer() {
  // Port 0 lets the system pick a free port, so servers in parallel runs don't collide; base()
  // reports the one chosen.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
  });
}

QString FakeHttpServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

void FakeHttpServer::read(QTcpSocket* socket) {
  // Bytes that arrive after the request was taken must not produce a second reply.
  if (socket->property("answered").toBool()) return;
  // A request may arrive in several pieces, so each call joins the new bytes to the saved ones and
  // parses again from the start.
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
  // The 4 is the blank line's \r\n\r\n: with end at 100 and a length of 20, at least 124 bytes are
  // needed. Without a Content-Length header the length stays 0 and the request is complete at
  // once.
  if (buffer.size() < end + 4 + length) return;  // the body is still coming
  request.body = buffer.mid(end + 4, length);
  socket->setProperty("answered", true);
  socket->setProperty("buffer", QByteArray());
  requests.push_back(request);
  const FakeReply reply = handler ? handler(request) : FakeReply{404, "{}"};
  if (reply.delay.count() <= 0) return answerWhenReleased(socket, reply);
  // The client may hang up during the delay, which deletes the socket; the QPointer then turns
  // null and the reply is dropped.
  QTimer::singleShot(reply.delay, this, [this, socket = QPointer<QTcpSocket>(socket), reply] {
    if (socket) answerWhenReleased(socket, reply);
  });
}

void FakeHttpServer::answerWhenReleased(QTcpSocket* socket, const FakeReply& reply) {
  if (!reply.heldUntil || reply.heldUntil()) return answer(socket, reply);
  // The condition is asked again every 5 ms through the event loop, so the server can go on
  // serving other connections meanwhile.
  QTimer::singleShot(5, this, [this, socket = QPointer<QTcpSocket>(socket), reply] {
    if (socket) answerWhenReleased(socket, reply);
  });
}

void FakeHttpServer::answer(QTcpSocket* socket, const FakeReply& reply) {
  using Ending = FakeReply::Ending;
  QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Fake\r\n";
  bool typed = false;
  for (const auto& [name, value] : reply.headers) {
    head += name + ": " + value + "\r\n";
    typed = typed || name.toLower() == "content-type";
  }
  if (!typed) head += "Content-Type: application/json\r\n";
  const bool short_ = reply.ending == Ending::CutShort || reply.ending == Ending::Stall;
  // Declaring twice the real size leaves the client expecting more: a 10-byte body is announced as
  // 20. CutShort then closes the connection, while Stall leaves it open and silent. An empty body
  // doubles to 0 and so looks complete.
  const qsizetype declared = short_ ? reply.body.size() * 2 : reply.body.size();
  if (reply.ending != Ending::Endless) head += "Content-Length: " + QByteArray::number(declared) + "\r\n";
  socket->write(head + "Connection: close\r\n\r\n" + reply.body);
  switch (reply.ending) {
    case Ending::Whole:
    case Ending::CutShort: socket->disconnectFromHost(); break;
    case Ending::Stall: break;
    case Ending::Endless: {
      // An empty chunk would never raise the queued byte count, and the loop below would spin for
      // good, so 64 KiB of filler stands in for it.
      const QByteArray chunk = reply.body.isEmpty() ? QByteArray(64 * 1024, 'x') : reply.body;
      // Keeps about a megabyte queued until the client hangs up.
      connect(socket, &QTcpSocket::bytesWritten, socket, [socket, chunk] {
        while (socket->bytesToWrite() < (1 << 20)) socket->write(chunk);
      });
      break;
    }
  }
}

}  // namespace qv::test
