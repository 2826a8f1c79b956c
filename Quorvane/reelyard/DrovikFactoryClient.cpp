/*
 * Reads and changes projects over the Drovik client, handing each result to a completion. Every
 * request goes through transport_; reads for callers use send, which translates errors, while
 * changes keep the raw error until they have checked it for a conflict. A change carries the
 * revision it was based on, and after a conflict the project is read again and the change sent
 * once more with the new revision. Adding a source always reads first, because it sends the whole
 * source list back.
 */
#include "reelyard/DrovikFactoryClient.h"

#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "reelyard/RYReaders.h"
#include "reelyard/RYSite.h"

#include <QTimer>
#include <QUuid>

#include <map>

namespace qv {

namespace {

QString newKey() { return json::uuidText(QUuid::createUuid()); }

// Reports a failure found before any request from the event loop, so `done` never runs inside the
// call that started it, just as with a network answer. If `context` is destroyed first, the
// completion isn't called.
template <typename T> void failLater(QObject* context, const Completion<T>& done, QString message) {
  QTimer::singleShot(0, context, [done, message] { done(ServiceError{message, std::nullopt}); });
}

// The list under the first of `keys` that holds an array; none when none does.
std::optional<std::vector<RYProject>> projectsUnder(const Json& object, std::initializer_list<const char*> keys) {
  // The order of the keys decides when several hold arrays; a key with something else is passed
  // over.
  for (const char* key : keys)
    if (auto list = ry::list<RYProject>({&object}, key)) return list;
  return std::nullopt;
}

}  // namespace

DrovikFactoryClient::DrovikFactoryClient(const std::optional<QString>& workspaceID, QObject* parent)
    : QObject(parent), base_(std::make_unique<DrovikClient>(DrovikClient::Pin(workspaceID), this)) {
  // The lambda keeps a plain pointer to the client that base_ owns, so a copy of it must not be
  // used after this object is gone.
  transport_ = [client = base_.get()](const QByteArray& method, const QString& path, const std::optional<Json>& body,
                                      Completion<QByteArray> done) {
    client->request(method, path, {}, body, true, std::move(done));
  };
}

std::unique_ptr<DrovikFactoryClient> DrovikFactoryClient::forChosenWorkspace(QObject* parent) {
  return std::make_unique<DrovikFactoryClient>(
      UserDefaults::standard().string(QString::fromLatin1(DrovikClient::workspaceKey)), parent);
}

QString DrovikFactoryClient::unreadableProject() {
  return QStringLiteral(QV_TEXT("Drovik returned a project this app can't read."));
}
QString DrovikFactoryClient::unexpectedList() { return QStringLiteral(QV_TEXT("Drovik returned an unexpected project list.")); }
QString DrovikFactoryClient::unusableID() {
  return QStringLiteral(QV_TEXT("Drovik gave this project or scene an id this app can't use."));
}

// Gives nothing when the id can't be made into a path segment, and callers then fail without
// sending. A segment p1 with the action start gives /reelyard/projects/p1/start; without an action
// the path is the project itself.
std::optional<QString> DrovikFactoryClient::projectPath(const QString& id, const QString& action) {
  const auto segment = pathSegment(id);
  if (!segment) return std::nullopt;
  QString path = QStringLiteral("/reelyard/projects/") + *segment;
  if (!action.isEmpty()) path += QLatin1Char('/') + action;
  return path;
}

// For requests whose errors go straight to the caller. Code that has to recognise a conflict uses
// transport_ instead, since translation replaces the code in the message with a sentence.
void DrovikFactoryClient::send(const QByteArray& method, const QString& path, const std::optional<Json>& body,
                               Completion<QByteArray> done) {
  transport_(method, path, body, [done = std::move(done)](ServiceOutcome<QByteArray> answer) {
    if (auto* e = std::get_if<ServiceError>(&answer)) return done(translated(*e));
    done(std::move(answer));
  });
}

void DrovikFactoryClient::list(Completion<std::vector<RYProject>> done) {
  send("GET", QStringLiteral("/reelyard/projects"), std::nullopt, [done = std::move(done)](ServiceOutcome<QByteArray> a) {
    if (auto* e = std::get_if<ServiceError>(&a)) return done(*e);
    done(projects(std::get<QByteArray>(a)));
  });
}

// Accepts a bare array or an object that holds the list under one of three keys. An empty array is
// a valid empty list, while an object without such an array is an error.
ServiceOutcome<std::vector<RYProject>> DrovikFactoryClient::projects(const QByteArray& body) {
  const auto json = ry::parseAnswer(body);
  if (!json) return ServiceError{QStringLiteral(QV_TEXT("Couldn't read Drovik's answer: the text isn't JSON.")), std::nullopt};
  if (json->is_array()) return ry::elements<RYProject>(*json);
  if (!json->is_object())
    return ServiceError{QStringLiteral(QV_TEXT("Couldn't read Drovik's answer: the project list isn't an object.")), std::nullopt};
  if (auto list = projectsUnder(*json, {"projects", "data", "items"})) return *list;
  return ServiceError{unexpectedList(), std::nullopt};
}

void DrovikFactoryClient::project(const QString& id, Completion<RYProjectDetail> done) {
  const auto path = projectPath(id);
  if (!path) return failLater(this, done, unusableID());
  send("GET", *path, std::nullopt, [done = std::move(done)](ServiceOutcome<QByteArray> a) {
    if (auto* e = std::get_if<ServiceError>(&a)) return done(*e);
    const auto json = ry::parseAnswer(std::get<QByteArray>(a));
    auto detail = json ? RYProjectDetail::decode(*json) : std::nullopt;
    if (!detail) return done(ServiceError{unreadableProject(), std::nullopt});
    done(std::move(*detail));
  });
}

// Reads what a change must be based on. The revision falls back to the caller's when the answer
// has no usable one. For the sources, an empty list means the project has none, and nullopt means
// they couldn't be read; addSource appends to the first and refuses the second.
DrovikFactoryClient::Revision DrovikFactoryClient::revisionFrom(const QByteArray& body, int64_t fallback) {
  const auto json = ry::parseAnswer(body);
  if (!json || !json->is_object()) return {fallback, std::nullopt};
  const Json* project = ry::nestedObject(*json, "project");
  // The project may be wrapped in a "project" object or be the answer itself.
  const Json& p = project ? *project : *json;
  Revision out{fallback, std::vector<Json>{}};
  if (const auto r = p.find("revision"); r != p.end() && (r->is_number_integer() || r->is_number_float())) {
    // Integral numbers only; "3" or 3.5 keep the fallback.
    if (const auto whole = ry::integerValue(*r); whole && double(*whole) == r->get<double>()) out.revision = *whole;
  }
  const Json* settings = ry::nestedObject(p, "settings");
  if (!settings) return out;
  const auto sources = settings->find("sources");
  if (sources == settings->end()) return out;
  if (!sources->is_array()) return {out.revision, std::nullopt};
  for (const Json& s : *sources) {
    // One entry that isn't an object makes the whole list unreadable: leaving it out would delete
    // it from the project when addSource writes the list back.
    if (!s.is_object()) return {out.revision, std::nullopt};
    out.sources->push_back(s);
  }
  return out;
}

// Errors from the transport are passed on raw, and the callers in change and addSource translate
// them. The fallback is the revision to use when the answer doesn't give one.
void DrovikFactoryClient::currentRevision(const QString& id, int64_t fallback, Completion<Revision> done) {
  const auto path = projectPath(id);
  if (!path) return failLater(this, done, unusableID());
  transport_("GET", *path, std::nullopt, [fallback, done = std::move(done)](ServiceOutcome<QByteArray> a) {
    if (auto* e = std::get_if<ServiceError>(&a)) return done(*e);
    done(revisionFrom(std::get<QByteArray>(a), fallback));
  });
}

// Sends a change and, after a conflict, reads the project and tries once more. `body` is called
// for each attempt, so the second request is built from the fresh revision and sources. For
// example, a change based on revision 4 is refused, the read gives 6, and the retry expects 6. The
// projectID is for that read; `path` may end in an action.
void DrovikFactoryClient::change(const QByteArray& method, const QString& projectID, const QString& path,
                                 const Revision& first, BodyFor body, Completion<Done> done) {
  const auto firstBody = body(first);
  if (!firstBody) return failLater(this, done, unreadableProject());
  // Everything is captured by value because the answer comes after this call has returned, when
  // the reference parameters may be gone.
  transport_(method, path, firstBody, [=, this](ServiceOutcome<QByteArray> a) {
    const auto* e = std::get_if<ServiceError>(&a);
    if (!e) return done(Done{});
    // Other errors end here, since sending the same change again wouldn't be answered by a newer
    // revision.
    if (!isConflict(*e)) return done(translated(*e));
    currentRevision(projectID, first.revision, [=, this](ServiceOutcome<Revision> read) {
      if (auto* readError = std::get_if<ServiceError>(&read)) return done(translated(*readError));
      const auto retryBody = body(std::get<Revision>(read));
      // The first body could be built but the project read since may have sources that can't be,
      // so this is checked again.
      if (!retryBody) return done(ServiceError{unreadableProject(), std::nullopt});
      // A second conflict is reported like any other error, which keeps two busy writers from
      // retrying without end.
      transport_(method, path, retryBody, [done](ServiceOutcome<QByteArray> second) {
        if (auto* secondError = std::get_if<ServiceError>(&second)) return done(translated(*secondError));
        done(Done{});
      });
    });
  });
}

void DrovikFactoryClient::updateScene(const RYProject& project, const QString& sceneID, const QString& url,
                                      std::optional<double> durationSeconds, Completion<Done> done) {
  const auto path = projectPath(project.id, QStringLiteral("update_scene"));
  if (!path) return failLater(this, done, unusableID());
  // Uses only the revision, so the sources can stay unset in the first attempt and a retry works
  // even if they can't be read.
  const BodyFor body = [=](const Revision& r) -> std::optional<Json> {
    Json asset = {{"kind", "recorded"}, {"url", url.toStdString()}};
    // An unknown duration is left out of the asset rather than sent as zero or null.
    if (durationSeconds) asset["durationSeconds"] = json::fromDouble(*durationSeconds);
    asset["startSeconds"] = 0;
    return Json{{"action", "update_scene"},
                {"projectId", project.id.toStdString()},
                {"expectedRevision", r.revision},
                {"idempotencyKey", newKey().toStdString()},
                {"sceneId", sceneID.toStdString()},
                {"patch", {{"kind", "recorded"}, {"assets", Json::array({asset})}}}};
  };
  change("POST", project.id, *path, Revision{project.revision, {}}, body, std::move(done));
}

// Appends a video to the project's sources. The patch holds the complete list, so the present one
// is read first, and the revision in `project` serves only as the fallback for that read.
void DrovikFactoryClient::addSource(const RYProject& project, const QString& url, const QString& name,
                                    std::optional<double> durationSeconds, Completion<Done> done) {
  const auto path = projectPath(project.id);
  if (!path) return failLater(this, done, unusableID());
  const BodyFor body = [=](const Revision& r) -> std::optional<Json> {
    // Without a readable list the patch would replace the existing sources with the new one alone,
    // so no body is built and the change fails.
    if (!r.sources) return std::nullopt;
    Json sources = Json::array();
    // The entries go back as the JSON they came as, including fields this code doesn't know.
    for (const Json& s : *r.sources) sources.push_back(s);
    Json added = {{"id", newKey().toStdString()}, {"kind", "video"}, {"url", url.toStdString()},
                  {"name", name.toStdString()}};
    if (durationSeconds) added["durationSeconds"] = json::fromDouble(*durationSeconds);
    sources.push_back(std::move(added));
    return Json{{"expectedRevision", r.revision},
                {"idempotencyKey", newKey().toStdString()},
                {"patch", {{"settings", {{"sources", std::move(sources)}}}}}};
  };
  currentRevision(project.id, project.revision, [=, this](ServiceOutcome<Revision> read) {
    if (auto* e = std::get_if<ServiceError>(&read)) return done(translated(*e));
    // If someone adds a source between the read and this request, the conflict makes change
    // rebuild the list from the newer one, so both additions are kept.
    change("PATCH", project.id, *path, std::get<Revision>(read), body, done);
  });
}

void DrovikFactoryClient::start(const RYProject& project, Completion<Done> done) {
  // A project waiting for input or paused is resumed, and every other status asks for a start. The
  // action appears both in the path and in the body, so the two must agree.
  const bool resume = project.status == QLatin1String("awaiting_input") || project.status == QLatin1String("paused");
  const QString action = resume ? QStringLiteral("resume") : QStringLiteral("start");
  const auto path = projectPath(project.id, action);
  if (!path) return failLater(this, done, unusableID());
  const BodyFor body = [=](const Revision& r) -> std::optional<Json> {
    return Json{{"action", action.toStdString()},
                {"projectId", project.id.toStdString()},
                {"expectedRevision", r.revision},
                {"idempotencyKey", newKey().toStdString()}};
  };
  change("POST", project.id, *path, Revision{project.revision, {}}, body, std::move(done));
}

// Tells whether reading the project again can help. Either conflict code in the message is enough,
// whatever the status or letter case. Otherwise status 409 counts, except with the message
// invalid_state: there the project's state forbids the action and a newer revision wouldn't change
// that.
bool DrovikFactoryClient::isConflict(const ServiceError& error) {
  const QString lower = error.message.toLower();
  if (lower.contains(QLatin1String("revision_conflict")) || lower.contains(QLatin1String("idempotency_conflict")))
    return true;
  return error.status == 409 && lower != QLatin1String("invalid_state");
}

bool DrovikFactoryClient::isUnauthorized(const ServiceError& error) { return error.status == 401; }

// Replaces a known error code with a sentence for the user and leaves the status as it is. The
// whole message must match a key exactly; other messages, including sentences made here earlier,
// pass through unchanged.
ServiceError DrovikFactoryClient::translated(ServiceError error) {
  static const std::map<QString, const char*> sentences = {
      {QStringLiteral("revision_conflict"), QV_TEXT("This project changed on Drovik in the meantime. Refresh and try again.")},
      {QStringLiteral("idempotency_conflict"), QV_TEXT("This project changed on Drovik in the meantime. Refresh and try again.")},
      {QStringLiteral("not_found"), QV_TEXT("Drovik couldn't find that project or scene.")},
      {QStringLiteral("forbidden"), QV_TEXT("This Drovik account can't change that project.")},
      {QStringLiteral("invalid_state"), QV_TEXT("The project can't do that in its current state.")},
      {QStringLiteral("insufficient_credits"), QV_TEXT("Not enough Drovik credits to start post-production.")},
      {QStringLiteral("budget_exceeded"), QV_TEXT("This project is over its Drovik credit budget.")},
      {QStringLiteral("invalid_source_url"), QV_TEXT("Drovik didn't accept the footage link.")},
      {QStringLiteral("invalid_scene_assets"), QV_TEXT("Drovik didn't accept the footage for this scene.")},
  };
  // The map keeps the untranslated sentences and is built once, so the translation is looked up at
  // each error.
  if (const auto it = sentences.find(error.message); it != sentences.end())
    error.message = localizedName(QString::fromUtf8(it->second));
  return error;
}

}  // namespace qv
