#pragma once
// A small HTTP server on 127.0.0.1 standing in for Google's token endpoint and
// the YouTube Data API: it records every request and answers from a handler.
// Main thread.

#include "outputs/YouTubeLive.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <map>
#include <vector>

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
};

struct FakeReply {
  int status = 200;
  QByteArray body = "{}";
};

class FakeGoogle : public QObject {
 public:
  FakeGoogle();
  QString base() const;
  // A YouTube client's environment whose Google endpoints are this server's.
  YouTubeLive::Environment youTubeEnvironment() const;
  std::vector<RecordedRequest> requests;
  std::function<FakeReply(const RecordedRequest&)> handler;

 private:
  QTcpServer server_;
};

// Google for a signed-in account: a token, then broadcast "bc-7" whose stream
// "yt-name" goes to `ingest`.
std::function<FakeReply(const RecordedRequest&)> broadcastTo(const QString& ingest);

// The fields of a form body, decoded.
std::map<QString, QString> formFields(const QByteArray& body);

}  // namespace qv::test
