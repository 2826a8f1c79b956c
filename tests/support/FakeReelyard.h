#pragma once
// A stateful stand-in for the publishing service's video projects on
// 127.0.0.1, over FakeHttpServer, under "/v1": projects per workspace (the
// "x-acting-workspace-id" header picks one; none is the key's default), a
// revision bumped by every change, 409 "revision_conflict" for a stale
// "expectedRevision", replays of a change by its idempotency key, statuses
// moving from "queued" through "running" to "completed" as the detail is read,
// an inline media receiver that keeps the bytes, 401 on cue and held replies.
// Main thread (the server runs on the test's event loop).

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace qv::test {

class FakeReelyard {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr const char* key = "dk_test";

  FakeReelyard();
  // What the client is pointed at: "drovik.baseURL".
  QString apiBase() const { return server.base() + QStringLiteral("/v1"); }

  // A project in `workspace` ("" for the default one): `head` must hold "id";
  // "revision" starts at 1 and "status" at "draft" unless given. `extra`
  // members ("nodes", "events", "artifacts" …) join the detail answer.
  void addProject(const QString& workspace, Json head, Json scenes = Json::array(), Json extra = Json::object());
  // The stored project (head, scenes and extra members) by id, any workspace.
  Json* project(const QString& id);
  // Someone else changed the project: its revision goes up by one.
  void bumpRevision(const QString& id);

  // Whether a read of a started project moves it on a step.
  bool advance = true;
  // The next `count` authorised requests are refused with 401.
  int refuseNext = 0;
  // Answers whose request this picks wait until `released` holds.
  std::function<bool(const RecordedRequest&)> hold;
  bool released = false;
  // Checked first: an answer of its own for a request, else none.
  std::function<std::optional<FakeReply>(const RecordedRequest&)> before;

  // Bodies of changes applied (not replays, not refusals), in order.
  std::vector<Json> applied;
  // Bytes received by the media endpoint, by the public address given back.
  std::map<QString, QByteArray> uploads;
  // Requests whose path (without "/v1") matches, with their parsed bodies.
  std::vector<RecordedRequest> requestsTo(const QString& method, const QString& pathPrefix) const;

  FakeHttpServer server;

 private:
  FakeReply answer(const RecordedRequest& r);
  FakeReply change(const QString& method, Json* stored, const QString& action, const Json& body);
  FakeReply media(const Json& body);
  Json detail(const Json& stored);
  Json* find(const QString& workspace, const QString& id);

  std::map<QString, std::vector<Json>> workspaces_;
  std::map<std::string, FakeReply> replays_;
  int uploadCount_ = 0;
};

}  // namespace qv::test
