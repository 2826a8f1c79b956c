#pragma once
// Pelmora played by the shared fake HTTP server. Tool calls are checked field by
// field (path, headers, compact JSON-RPC body) and answered by `answer`. The
// browser sign-in is served too: the authorize page checks its query, keeps the
// challenge and sends the browser on to the app's callback with a fresh code;
// the token endpoint accepts that code only with a verifier whose S256 matches
// the kept challenge. Main thread.

#include "support/FakeHttpServer.h"

#include <QStringList>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace qv::test {

struct ToolCall {
  long long id = 0;
  std::string name;
  nlohmann::ordered_json arguments;
  QString token;  // the bearer token the call carried
};

class FakePelmora : public FakeHttpServer {
 public:
  explicit FakePelmora(QString token = QStringLiteral("tok-1"));
  // What the fake found wrong with the requests it was sent (empty: all well).
  QStringList problems;
  std::vector<ToolCall> calls;
  std::function<FakeReply(const ToolCall&)> answer;

  // Tokens besides the first that tool calls may carry; with `rejectOthers`, a
  // call with any other token is answered 401 as the service does, instead of
  // being noted as a problem.
  QStringList otherTokens;
  bool rejectOthers = false;

  // The sign-in: what the token endpoint hands out for a good code and verifier.
  QString issuedToken = QStringLiteral("pat_signed_in");
  std::optional<QString> issuedEmail = QStringLiteral("me@pelmora.test");
  // The states of the authorize pages shown, in order, and how many codes were
  // traded for a token.
  QStringList authorizeStates;
  int exchanges = 0;

 private:
  FakeReply check(const RecordedRequest& request);
  FakeReply authorize(const RecordedRequest& request);
  FakeReply token(const RecordedRequest& request);
  FakeReply toolCall(const RecordedRequest& request);
  QString token_;
  std::map<QString, QString> challengeOfCode_;
};

// A JSON-RPC reply whose result holds one text item.
QByteArray toolText(const std::string& text, bool isError = false);
// The same with the text made from a JSON value.
QByteArray toolJson(const nlohmann::ordered_json& value);
// What a browser does with the sign-in page: opens it and gives back the address
// it is sent on to (the app's callback). Waits on the event loop.
QUrl followSignInPage(const QUrl& page);

// A list_models answer naming these model ids.
QByteArray modelList(const std::vector<std::string>& ids);

}  // namespace qv::test
