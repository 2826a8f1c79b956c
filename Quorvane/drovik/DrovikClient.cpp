/*
 * Reaches the publishing service in two stages: a call first settles the API address, then sends
 * its request and turns transport failures and statuses outside 2xx into errors. The steps feed
 * each other: uploadMedia gives a public address that createPost can attach, and createPost gives
 * the id that schedule takes. The API key goes out with calls to the API itself, but neither with
 * the discovery request nor with a file sent to an upload link. Answers are parsed without
 * exceptions, so each reader checks the JSON's shape before using it.
 */
#include "drovik/DrovikClient.h"

#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTimer>
#include <QUrlQuery>

namespace qv {

namespace {

// Used when Info.json names no usable host.
constexpr const char* kBuiltInServiceURL = "https://api.drovik.app";

QString serviceURL() {
  QString host = infoString(QStringLiteral("QVDrovikServiceURL"));
  if (!http::HttpClient::isAllowed(QUrl(host, QUrl::StrictMode))) host = QString::fromLatin1(kBuiltInServiceURL);
  while (host.endsWith(QLatin1Char('/'))) host.chop(1);
  return host;
}

// A stored address is used only when it keeps the key off the wire in the clear.
std::optional<QString> storedBaseURL() {
  const auto stored = UserDefaults::standard().string(QString::fromLatin1(DrovikClient::baseURLKey));
  // Tested at each read, not just when stored, so an address changed in the defaults to one that
  // isn't allowed leads back to discovery.
  if (!stored || stored->isEmpty() || !http::HttpClient::isAllowed(QUrl(*stored, QUrl::StrictMode)))
    return std::nullopt;
  return stored;
}

// Reports a failure found before anything is sent. The zero timer puts `done` on a later turn of
// the event loop, so it can't run inside the call that failed; if `context` is destroyed first,
// `done` is dropped.
template <typename T> void failLater(QObject* context, const Completion<T>& done, ServiceError error) {
  QTimer::singleShot(0, context, [done, error] { done(error); });
}

// Malformed or empty text gives a discarded value instead of throwing. Such a value is no object,
// so is_object() is enough to refuse it where no separate message is needed.
Json parsed(const QByteArray& body) { return Json::parse(body.begin(), body.end(), nullptr, false); }

ServiceError unreadable(const char* what) {
  return ServiceError{QStringLiteral("Couldn't read Drovik's answer: %1").arg(QString::fromUtf8(what)), std::nullopt};
}

}  // namespace

DrovikClient::DrovikClient(std::optional<Pin> pin, QObject* parent) : QObject(parent), pin_(std::move(pin)) {}

void DrovikClient::baseURL(std::function<void(QString)> done) {
  if (const auto stored = storedBaseURL()) {
    // The stored address is at hand, but still goes out through the event loop, so callers see the
    // same order as with discovery: baseURL returns first, `done` runs afterwards.
    QTimer::singleShot(0, this, [done, url = *stored] { done(url); });
    return;
  }
  const QString service = serviceURL();
  http::Request discovery;
  discovery.url = QUrl(service + QStringLiteral("/functions/v1/agent-skill"));
  discovery.headers = {{"Accept", "application/json"}};
  // Discovery has its own, shorter idle limit (10 s by default against 120 s for calls), because
  // every request without a stored address waits for it, and a default address is there if it
  // fails.
  discovery.idleTimeout = limits_.discoveryIdle;
  discovery.totalTimeout = limits_.total;
  http_.send(std::move(discovery), [done, service](http::Reply reply) {
    const Json json = parsed(reply.body);
    const auto base = json.is_object() ? json.find("base_url") : json.end();
    if (!reply.failure && json.is_object() && base != json.end() && base->is_string()) {
      const QString url = QString::fromStdString(base->get<std::string>());
      // Stricter than the test for a stored address, which also lets http to this computer
      // through: an http answer is neither used nor kept. Once an https one is kept, later calls
      // skip discovery.
      if (url.startsWith(QLatin1String("https://"))) {
        UserDefaults::standard().setString(QString::fromLatin1(baseURLKey), url);
        return done(url);
      }
    }
    // Reached when discovery fails or names no https address. This default isn't stored, so the
    // next call asks discovery again.
    done(service + QStringLiteral("/functions/v1/agent-api"));
  });
}

QString DrovikClient::actingWorkspace() const {
  // Two layers of optional: an empty outer one means nothing is pinned and the stored choice
  // counts; a set outer one wins even when the inner is empty, which gives "" and so no workspace
  // header.
  const Pin id = pin_ ? *pin_ : UserDefaults::standard().string(QString::fromLatin1(workspaceKey));
  return id.value_or(QString()).trimmed();
}

void DrovikClient::request(const QByteArray& method, const QString& path,
                           const std::vector<std::pair<QString, QString>>& query, const std::optional<Json>& body,
                           bool acting, Completion<QByteArray> done) {
  // Key, workspace and body are settled before the address lookup and captured by value. A change
  // in Settings while discovery runs therefore affects the next request, not this one.
  const QString key = Keychain::read(QString::fromLatin1(keyAccount));
  if (key.isEmpty())
    return failLater(this, done, ServiceError{QStringLiteral("Add your Drovik API key in Settings → Social first."), {}});
  const QString workspace = acting ? actingWorkspace() : QString();
  QByteArray payload;
  if (body) {
    // dump() throws when a string isn't valid UTF-8; caught here, that becomes an ordinary failure
    // instead of an exception in the caller.
    try {
      payload = QByteArray::fromStdString(body->dump());
    } catch (const Json::exception& e) {
      return failLater(this, done, ServiceError{QString::fromUtf8(e.what()), {}});
    }
  }
  baseURL([this, method, path, query, payload, key, workspace, hasBody = body.has_value(),
           done = std::move(done)](QString base) {
    http::Request r;
    // `path` is joined as it stands, so callers must escape it themselves. Strict parsing makes a
    // malformed address invalid, and send() then refuses it.
    r.url = QUrl(base + path, QUrl::StrictMode);
    if (!query.empty()) {
      QUrlQuery items;
      for (const auto& [name, value] : query) items.addQueryItem(name, value);
      r.url.setQuery(items);
    }
    r.method = method;
    r.headers = {{"Authorization", "Bearer " + key.toUtf8()}};
    // Without this header the service uses its own default workspace, so an empty id must leave it
    // out, not send it blank.
    if (!workspace.isEmpty()) r.headers.push_back({"x-acting-workspace-id", workspace.toUtf8()});
    r.headers.push_back({"Accept", "application/json"});
    if (hasBody) r.headers.push_back({"Content-Type", "application/json"});
    r.body = payload;
    send(std::move(r), done);
  });
}

// The last step for request() and workspaces(), which have both put the Authorization header in by
// now; that is why the request is marked as carrying a secret whatever its path.
void DrovikClient::send(http::Request r, Completion<QByteArray> done) {
  if (!r.url.isValid())
    return failLater(this, done, ServiceError{QStringLiteral("Drovik's address doesn't form a valid link."), {}});
  r.carriesSecret = true;
  r.idleTimeout = limits_.callIdle;
  r.totalTimeout = limits_.total;
  http_.send(std::move(r), [done](http::Reply reply) {
    // Status 0 tells "no HTTP answer" apart from a real status and from local failures, which
    // carry no status at all.
    if (reply.failure) return done(ServiceError{QStringLiteral("Can't reach Drovik: ") + *reply.failure, 0});
    // Any 2xx passes, even with an empty body. Callers that need JSON then report it as
    // unreadable, while schedule() accepts it.
    if (reply.status < 200 || reply.status > 299) return done(apiError(reply.body, reply.status));
    done(std::move(reply.body));
  });
}

void DrovikClient::workspaces(Completion<std::vector<DrovikWorkspace>> done) {
  const QString key = Keychain::read(QString::fromLatin1(keyAccount));
  if (key.isEmpty())
    return failLater(this, done, ServiceError{QStringLiteral("Add your Drovik API key in Settings → Social first."), {}});
  baseURL([this, key, done = std::move(done)](QString base) {
    http::Request r;
    r.url = QUrl(base + QStringLiteral("/workspaces"), QUrl::StrictMode);
    // Never the acting workspace: the list is the key's, whatever is chosen.
    r.headers = {{"Authorization", "Bearer " + key.toUtf8()}, {"Accept", "application/json"}};
    send(std::move(r), [done](ServiceOutcome<QByteArray> body) {
      if (auto* e = std::get_if<ServiceError>(&body)) return done(*e);
      const Json json = parsed(std::get<QByteArray>(body));
      if (json.is_discarded()) return done(unreadable("the text isn't JSON."));
      const auto list = json.is_object() ? json.find("workspaces") : json.end();
      if (!json.is_object() || list == json.end() || !list->is_array())
        return done(ServiceError{QStringLiteral("Drovik didn't return your workspaces."), {}});
      // Entries that can't be read are skipped, not reported: three entries with one lacking an id
      // give two workspaces. An empty list is a success.
      std::vector<DrovikWorkspace> out;
      for (const Json& item : *list)
        if (auto w = DrovikWorkspace::read(item)) out.push_back(std::move(*w));
      done(std::move(out));
    });
  });
}

void DrovikClient::accounts(Completion<std::vector<DrovikAccount>> done) {
  request("GET", QStringLiteral("/accounts"), {}, std::nullopt, true, [done](ServiceOutcome<QByteArray> body) {
    if (auto* e = std::get_if<ServiceError>(&body)) return done(*e);
    const Json json = parsed(std::get<QByteArray>(body));
    if (json.is_discarded()) return done(unreadable("the text isn't JSON."));
    auto list = DrovikAccount::readList(json);
    // readList gives either the accounts or the reason it refused them. One bad account fails the
    // whole call, so a caller never gets a partial list.
    if (auto* why = std::get_if<QString>(&list))
      return done(ServiceError{QStringLiteral("Couldn't read Drovik's accounts: ") + *why, {}});
    done(std::get<std::vector<DrovikAccount>>(std::move(list)));
  });
}

void DrovikClient::createPost(const QString& content, const QString& title, const QStringList& hashtags,
                              const std::optional<QString>& mediaURL, const QString& mediaType,
                              Completion<QString> done) {
  // The status is fixed to draft, so creating a post leaves its release to schedule(). "hashtags"
  // is present even when empty, unlike "title" and "media", which are left out when there is
  // nothing to send.
  Json body = {{"content", content.toStdString()}, {"status", "draft"}, {"hashtags", Json::array()}};
  for (const QString& tag : hashtags) body["hashtags"].push_back(tag.toStdString());
  if (!title.isEmpty()) body["title"] = title.toStdString();
  // The inner braces form one object, giving [{"url": …, "type": …}]. With one pair fewer the
  // array would hold two lists, ["url", …] and ["type", …].
  if (mediaURL) body["media"] = Json::array({{{"url", mediaURL->toStdString()}, {"type", mediaType.toStdString()}}});
  request("POST", QStringLiteral("/posts"), {}, body, true, [done](ServiceOutcome<QByteArray> answer) {
    if (auto* e = std::get_if<ServiceError>(&answer)) return done(*e);
    const Json json = parsed(std::get<QByteArray>(answer));
    if (json.is_discarded()) return done(unreadable("the text isn't JSON."));
    const auto id = json.is_object() ? json.find("id") : json.end();
    // The id has to be a string; a number counts as no post, although the service may already have
    // created one.
    if (!json.is_object() || id == json.end() || !id->is_string())
      return done(ServiceError{QStringLiteral("Drovik didn't return the new post."), {}});
    done(QString::fromStdString(id->get<std::string>()));
  });
}

QString DrovikClient::mimeTypeFor(const QString& fileName) {
  // Matches by extension alone, so the file isn't opened: "clip.mp4" gives "video/mp4". An unknown
  // extension yields the database's default type, which is replaced by the movie type.
  const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
  return type.isValid() && !type.isDefault() ? type.name() : QStringLiteral("video/quicktime");
}

void DrovikClient::uploadMedia(const QString& path, std::function<void(double)> progress, Completion<QString> done) {
  const QFileInfo info(path);
  const bool known = info.exists() && info.isFile();
  // Base64 adds a third, so the largest inline file, 9,437,184 bytes, becomes 12,582,912
  // characters in the request. One byte more goes through a link, and so does an empty or missing
  // file.
  if (known && info.size() >= 1 && info.size() <= inlineLimit)
    uploadInline(path, std::move(progress), std::move(done));
  else
    uploadThroughLink(path, std::move(progress), std::move(done));
}

void DrovikClient::uploadInline(const QString& path, std::function<void(double)> progress, Completion<QString> done) {
  // Runs at once, before uploadMedia returns and before the file is opened, so `progress` must be
  // ready when the call is made.
  progress(0.1);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return failLater(this, done, ServiceError{QStringLiteral("Couldn't read the movie: %1").arg(file.errorString()), {}});
  // The whole file is held in memory, as bytes, as Base64 and again inside the JSON text; the size
  // test in uploadMedia keeps that bounded.
  const Json body = {{"filename", QFileInfo(path).fileName().toStdString()},
                     {"folder", "recordings"},
                     {"content_base64", file.readAll().toBase64().toStdString()},
                     {"mime_type", mimeTypeFor(path).toStdString()}};
  request("POST", QStringLiteral("/media"), {}, body, true, [progress, done](ServiceOutcome<QByteArray> answer) {
    if (auto* e = std::get_if<ServiceError>(&answer)) return done(*e);
    // Reported as soon as a 2xx arrives, before the answer is read, so an error can still follow
    // 1.0.
    progress(1.0);
    const Json json = parsed(std::get<QByteArray>(answer));
    if (json.is_discarded()) return done(unreadable("the text isn't JSON."));
    const auto url = json.is_object() ? json.find("public_url") : json.end();
    if (!json.is_object() || url == json.end() || !url->is_string())
      return done(ServiceError{QStringLiteral("Drovik didn't return the uploaded file's link."), {}});
    done(QString::fromStdString(url->get<std::string>()));
  });
}

std::optional<DrovikClient::UploadLink> DrovikClient::uploadLink(const QByteArray& answer) {
  const Json json = parsed(answer);
  if (!json.is_object()) return std::nullopt;
  // The method is optional: missing or not a string means PUT, and "post" is upper-cased to POST.
  // Both addresses are required, as the upload answer itself isn't read for the public one.
  const auto upload = json.find("upload_url"), publicURL = json.find("public_url"), method = json.find("method");
  if (upload == json.end() || !upload->is_string() || publicURL == json.end() || !publicURL->is_string())
    return std::nullopt;
  UploadLink link{QUrl(QString::fromStdString(upload->get<std::string>()), QUrl::StrictMode),
                  method != json.end() && method->is_string()
                      ? QByteArray::fromStdString(method->get<std::string>()).toUpper()
                      : QByteArray("PUT"),
                  QString::fromStdString(publicURL->get<std::string>())};
  // The file goes only where a web address says, and only to be stored there.
  if (!http::HttpClient::isAllowed(link.url) || link.url.host().isEmpty()) return std::nullopt;
  // Any other method, such as DELETE, makes the whole link unusable.
  if (link.method != "PUT" && link.method != "POST") return std::nullopt;
  return link;
}

void DrovikClient::uploadThroughLink(const QString& path, std::function<void(double)> progress,
                                     Completion<QString> done) {
  // With no "content_base64" the request asks for a place to upload to. The MIME type is left out
  // here and travels as the upload's own Content-Type.
  const Json body = {{"filename", QFileInfo(path).fileName().toStdString()}, {"folder", "recordings"}};
  request("POST", QStringLiteral("/media"), {}, body, true, [this, path, progress, done](ServiceOutcome<QByteArray> answer) {
    if (auto* e = std::get_if<ServiceError>(&answer)) return done(*e);
    // uploadLink gives none for bad JSON and for a missing or refused link alike; parsing here
    // first lets the two have different messages.
    if (parsed(std::get<QByteArray>(answer)).is_discarded()) return done(unreadable("the text isn't JSON."));
    const std::optional<UploadLink> link = uploadLink(std::get<QByteArray>(answer));
    if (!link) return done(ServiceError{QStringLiteral("Drovik didn't return an upload link."), {}});
    http::Request r;
    r.url = link->url;
    r.method = link->method;
    // No key and nothing else: the link itself is the permission.
    r.headers = {{"Content-Type", mimeTypeFor(path).toUtf8()}};
    r.idleTimeout = limits_.uploadIdle;
    r.totalTimeout = limits_.total;
    // Bypasses send(), which would mark the request as carrying the key and apply the shorter idle
    // limit for calls.
    http_.upload(
        std::move(r), path,
        [progress](int64_t sent, int64_t total) {
          // A total of zero or less gives no fraction, which also avoids dividing by zero; an
          // empty file then goes straight to the final 1.0.
          if (total > 0) progress(double(sent) / double(total));
        },
        [progress, done, publicURL = link->publicURL](http::Reply reply) {
          if (reply.failure) return done(ServiceError{QStringLiteral("Can't reach Drovik: ") + *reply.failure, 0});
          if (reply.status < 200 || reply.status > 299) return done(apiError(reply.body, reply.status));
          progress(1.0);
          done(publicURL);
        });
  });
}

std::optional<QString> DrovikClient::schedulePath(const QString& postID) {
  // One path segment, whatever the id holds: "/", "?", "#" are escaped. An id
  // of only dots would climb out of "/posts/" (addresses undo their escaping).
  if (postID.count(QLatin1Char('.')) == postID.size()) return std::nullopt;
  // "a/b" becomes "/posts/a%2Fb/schedule" and "v1.2" stays as it is, while ".." and "" were
  // refused above, since their dots equal their length (2 of 2, 0 of 0).
  return QStringLiteral("/posts/") + QString::fromLatin1(QUrl::toPercentEncoding(postID)) + QStringLiteral("/schedule");
}

Json DrovikClient::scheduleBody(DrovikWhen when, const QStringList& accountIDs, const std::optional<QDateTime>& at) {
  Json body = {{"mode", scheduleMode(when).toStdString()}};
  // A draft names no accounts; the other modes send the list even when it is empty.
  if (when != DrovikWhen::draft) {
    body["account_ids"] = Json::array();
    for (const QString& id : accountIDs) body["account_ids"].push_back(id.toStdString());
  }
  if (when == DrovikWhen::at && at) {
    QDateTime local = at->toLocalTime();
    // Rebuilding the time from hour, minute and second drops the milliseconds.
    local.setTime(QTime(local.time().hour(), local.time().minute(), local.time().second()));
    // Plain local time would print without an offset and leave the moment open. Fixed to its
    // offset, 14:05:09.250 at two hours ahead of UTC ends in "T14:05:09+02:00".
    body["scheduled_at"] = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
  }
  return body;
}

void DrovikClient::schedule(const QString& postID, DrovikWhen when, const QStringList& accountIDs,
                            const std::optional<QDateTime>& at, Completion<Done> done) {
  const std::optional<QString> path = schedulePath(postID);
  if (!path) return failLater(this, done, ServiceError{QStringLiteral("That post can't be scheduled: Drovik gave it no usable id."), {}});
  request("POST", *path, {}, scheduleBody(when, accountIDs, at), true,
          [done](ServiceOutcome<QByteArray> answer) {
            if (auto* e = std::get_if<ServiceError>(&answer)) return done(*e);
            // The answer's body is ignored: any 2xx means the schedule was accepted.
            done(Done{});
          });
}

ServiceError DrovikClient::apiError(const QByteArray& body, int status) {
  const QString generic = QStringLiteral("Drovik returned an error (%1).").arg(status);
  const Json json = parsed(body);
  // A body that isn't a JSON object, such as a proxy's HTML page, has no wording to take, so the
  // generic sentence stands.
  if (json.is_discarded() || !json.is_object()) return ServiceError{generic, status};
  QString message = generic;
  if (const auto m = json.find("message"); m != json.end() && m->is_string())
    message = QString::fromStdString(m->get<std::string>());
  else if (const auto e = json.find("error"); e != json.end() && e->is_string())
    message = QString::fromStdString(e->get<std::string>());
  // These two statuses override whatever the service wrote, so they must come after the message is
  // picked. Otherwise "message" wins over "error".
  if (status == 429) message = QStringLiteral("Too many requests to Drovik right now. Try again in a minute.");
  if (status == 401)
    message = QStringLiteral("Drovik didn't accept the API key. Create a new one in Drovik under Account → API Keys.");
  return ServiceError{message, status};
}

}  // namespace qv
