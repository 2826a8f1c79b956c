/*
 * Keeps each workspace's projects as JSON and serves reads and changes on them. A request passes
 * `before`, the key check, the `refuseNext` countdown and the media endpoint, and only then is its
 * workspace and project looked up. A change is first matched against earlier idempotency keys,
 * then against the revision, and only then applied. project() hands out the stored JSON itself, so
 * an edit made through it shows in later answers.
 */
#include "support/FakeReelyard.h"

#include <QUrl>

namespace qv::test {

namespace {

using Json = FakeReelyard::Json;

FakeReply jsonReply(int status, const Json& body) { return FakeReply{status, QByteArray::fromStdString(body.dump())}; }
FakeReply failure(int status, const char* message) { return jsonReply(status, Json{{"message", message}}); }

const QString kProjects = QStringLiteral("/v1/reelyard/projects");

}  // namespace

FakeReelyard::FakeReelyard() {
  // The answer is worked out at once and only its sending waits, so a held change is already
  // applied while the client waits. The condition reads `released` through `this`, so setting it
  // once frees every held reply.
  server.handler = [this](const RecordedRequest& r) {
    FakeReply reply = answer(r);
    if (hold && hold(r)) reply.heldUntil = [this] { return released; };
    return reply;
  };
}

// Adding a project can move the others of its workspace in memory, so pointers from project() into
// that workspace must be fetched again. Of two projects with the same id, find() gives the one
// added first.
void FakeReelyard::addProject(const QString& workspace, Json head, Json scenes, Json extra) {
  if (!head.contains("revision")) head["revision"] = 1;
  if (!head.contains("status")) head["status"] = "draft";
  workspaces_[workspace].push_back(Json{{"project", head}, {"scenes", scenes}, {"extra", extra}});
}

// Workspaces are searched in the order of their names, the default "" first, so an id used in
// several gives the first of these. Null when there is none.
Json* FakeReelyard::project(const QString& id) {
  for (auto& [workspace, list] : workspaces_)
    if (Json* p = find(workspace, id)) return p;
  return nullptr;
}

Json* FakeReelyard::find(const QString& workspace, const QString& id) {
  auto it = workspaces_.find(workspace);
  if (it == workspaces_.end()) return nullptr;
  for (Json& p : it->second)
    if (p["project"]["id"] == id.toStdString()) return &p;
  return nullptr;
}

// With the revision at 1, a call makes it 2, and a new change still expecting 1 gets 409. An
// unknown id is ignored.
void FakeReelyard::bumpRevision(const QString& id) {
  if (Json* p = project(id)) p->at("project")["revision"] = p->at("project")["revision"].get<int64_t>() + 1;
}

// The prefix also takes in longer paths: "/reelyard/projects" matches the list, the details and
// the changes.
std::vector<RecordedRequest> FakeReelyard::requestsTo(const QString& method, const QString& pathPrefix) const {
  std::vector<RecordedRequest> out;
  for (const RecordedRequest& r : server.requests)
    if (r.method == method && r.path().startsWith(QStringLiteral("/v1") + pathPrefix)) out.push_back(r);
  return out;
}

// The extra members go in last, so one named "scenes" would replace the stored scenes in the
// answer.
Json FakeReelyard::detail(const Json& stored) {
  Json out = {{"project", stored["project"]}, {"scenes", stored["scenes"]}};
  for (const auto& [name, value] : stored["extra"].items()) out[name] = value;
  return out;
}

FakeReply FakeReelyard::answer(const RecordedRequest& r) {
  // Asked before the key check, so an answer from here needs no key and doesn't use up
  // `refuseNext`.
  if (before)
    if (auto own = before(r)) return *own;
  if (r.header("authorization") != QStringLiteral("Bearer ") + QLatin1String(key))
    return failure(401, "invalid key");
  if (refuseNext > 0) {
    --refuseNext;
    return failure(401, "invalid key");
  }
  // An empty body gives a discarded value instead of throwing. media() and change() both test for
  // an object before reading it.
  const Json body = Json::parse(r.body.toStdString(), nullptr, false);
  if (r.path() == QLatin1String("/v1/media") && r.method == QLatin1String("POST")) return media(body);
  const QString workspace = r.header("x-acting-workspace-id");
  // A workspace not seen before gets an empty list here, so listing its projects gives an empty
  // array, not an error.
  auto& list = workspaces_[workspace];
  if (r.path() == kProjects && r.method == QLatin1String("GET")) {
    Json heads = Json::array();
    for (const Json& p : list) heads.push_back(p["project"]);
    return jsonReply(200, Json{{"projects", heads}});
  }
  if (!r.path().startsWith(kProjects + QLatin1Char('/'))) return failure(404, "no such path");
  // The raw path: "/" inside an id arrives escaped, so the split is the service's.
  const QStringList parts = r.path().mid(kProjects.size() + 1).split(QLatin1Char('/'));
  // Decoded only after the split: "a%2Fb/start" gives the id "a/b" and the action "start".
  const QString id = QUrl::fromPercentEncoding(parts[0].toUtf8());
  Json* stored = find(workspace, id);
  if (!stored || parts.size() > 2) return failure(404, "not_found");
  const QString action = parts.size() == 2 ? parts[1] : QString();
  if (r.method == QLatin1String("GET") && action.isEmpty()) {
    // The answer shows the status after the step: the first read of a queued project says
    // "running", the next "completed". The revision stays, so a client's expectedRevision remains
    // good.
    Json& head = (*stored)["project"];
    // The service works on a started project a step per look.
    if (advance && head["status"] == "queued") head["status"] = "running";
    else if (advance && head["status"] == "running") head["status"] = "completed";
    return jsonReply(200, detail(*stored));
  }
  return change(r.method, stored, action, body);
}

FakeReply FakeReelyard::change(const QString& method, Json* stored, const QString& action, const Json& body) {
  if (!body.is_object() || !body.contains("idempotencyKey") || !body["idempotencyKey"].is_string())
    return failure(400, "bad_request");
  const std::string replayKey = body["idempotencyKey"].get<std::string>();
  // Looked up before the revision, since a repeated change carries a revision its first run made
  // stale. Stored 409 and 404 answers are repeated too, so a new try after a conflict needs a new
  // key. The keys are shared by all projects.
  if (const auto seen = replays_.find(replayKey); seen != replays_.end()) return seen->second;
  Json& head = (*stored)["project"];
  if (!body.contains("expectedRevision") || body["expectedRevision"] != head["revision"])
    return replays_[replayKey] = failure(409, "revision_conflict");
  if (method == QLatin1String("POST") && action == QLatin1String("update_scene")) {
    bool found = false;
    for (Json& scene : (*stored)["scenes"])
      if (scene["id"] == body["sceneId"]) {
        scene["kind"] = body["patch"]["kind"];
        scene["assets"] = body["patch"]["assets"];
        found = true;
      }
    // Returns before the revision goes up and the body is kept, so a refused change leaves no
    // trace in the project.
    if (!found) return replays_[replayKey] = failure(404, "not_found");
  } else if (method == QLatin1String("POST") && (action == QLatin1String("start") || action == QLatin1String("resume"))) {
    head["status"] = "queued";
  } else if (method == QLatin1String("PATCH") && action.isEmpty()) {
    // Creates "settings" if the head has none; settings other than the sources stay as they are.
    head["settings"]["sources"] = body["patch"]["settings"]["sources"];
  } else {
    return failure(404, "no such path");
  }
  // A change accepted at revision 3 is answered with 4, which the client must expect in its next
  // one.
  head["revision"] = head["revision"].get<int64_t>() + 1;
  applied.push_back(body);
  return replays_[replayKey] = jsonReply(200, Json{{"ok", true}, {"revision", head["revision"]}});
}

FakeReply FakeReelyard::media(const Json& body) {
  if (!body.is_object() || !body.contains("content_base64")) return failure(400, "inline uploads only");
  // The counter keeps uploads of the same name apart: "a.mov" sent twice ends in "1/a.mov" and
  // "2/a.mov".
  const QString address = QStringLiteral("https://media.example/%1/%2")
                              .arg(++uploadCount_)
                              .arg(QString::fromStdString(body.value("filename", std::string("movie"))));
  uploads[address] = QByteArray::fromBase64(QByteArray::fromStdString(body["content_base64"].get<std::string>()));
  return jsonReply(200, Json{{"public_url", address.toStdString()}});
}

}  // namespace qv::test
