#pragma once
// A small HTTP/1.1 server on 127.0.0.1 that stands in for a web service in tests:
// it records every request and answers each from a handler, whole, late, cut
// short, stalled or endless. Every connection is closed after its one answer.
// Main thread (the server runs on the test's event loop).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QTcpSocket;

namespace qv::test {

struct RecordedRequest {
  QString method;
  QString target;                      // path and query as sent
  std::map<QString, QString> headers;  // names in lower case
  QByteArray body;

  bool hasHeader(const char* name) const { return headers.count(QString::fromLatin1(name).toLower()) > 0; }
  QString header(const char* name) const {
    const auto it = headers.find(QString::fromLatin1(name).toLower());
    return it == headers.end() ? QString() : it->second;
  }
  QString path() const { return target.section(QLatin1Char('?'), 0, 0); }
};

struct FakeReply {
  enum class Ending {
    Whole,     // the body as declared
    CutShort,  // declares twice the body's length, sends the body, hangs up
    Stall,     // like CutShort, but keeps the line open instead of hanging up
    Endless,   // no length; the body over and over until the client hangs up
  };
  int status = 200;
  QByteArray body = "{}";
  // Extra header lines; "Content-Type: application/json" unless one is given here.
  std::vector<std::pair<QByteArray, QByteArray>> headers = {};
  Ending ending = Ending::Whole;
  std::chrono::milliseconds delay{0};  // before the answer starts
  // When set, the answer waits (after `delay`) until this holds.
  std::function<bool()> heldUntil = {};
};

class FakeHttpServer : public QObject {
 public:
  FakeHttpServer();
  // "http://127.0.0.1:<port>"
  QString base() const;
  QString url(const QString& pathAndQuery) const { return base() + pathAndQuery; }

  std::vector<RecordedRequest> requests;
  std::function<FakeReply(const RecordedRequest&)> handler;

 private:
  void read(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const FakeReply& reply);
  void answerWhenReleased(QTcpSocket* socket, const FakeReply& reply);
  QTcpServer server_;
};

}  // namespace qv::test
