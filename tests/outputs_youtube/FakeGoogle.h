#pragma once
// Google's token endpoint and the YouTube Data API, played by the tests' fake
// HTTP server on 127.0.0.1. Main thread.

#include "outputs/YouTubeLive.h"
#include "support/FakeHttpServer.h"

#include <QString>

#include <functional>
#include <map>

namespace qv::test {

// The shared fake server, with the YouTube client's endpoints pointed at it.
class FakeGoogle : public FakeHttpServer {
 public:
  // A YouTube client's environment whose Google endpoints are this server's.
  YouTubeLive::Environment youTubeEnvironment() const;
};

// Google for a signed-in account: a token, then broadcast "bc-7" whose stream
// "yt-name" goes to `ingest`.
std::function<FakeReply(const RecordedRequest&)> broadcastTo(const QString& ingest);

// The fields of a form body, decoded.
std::map<QString, QString> formFields(const QByteArray& body);

}  // namespace qv::test
