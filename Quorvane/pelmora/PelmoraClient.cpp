/*
 * Turns model lists, picture uploads and generations into tool calls, and fetches finished files.
 * The tool operations go through callTool, which numbers and sends the request; resultText then
 * reduces the reply to the tool's text, and readAnswer parses that text as JSON in its own right.
 * download bypasses this path and sends no token. Failures found before anything is sent are
 * reported through a zero timer, so that done doesn't run while the caller is still inside the
 * call.
 */
#include "pelmora/PelmoraClient.h"

#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/MediaFileKind.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <map>

namespace qv {

namespace {

// Used when neither the user defaults nor Info.json name an address.
constexpr const char* kBuiltInBaseURL = "https://pelmora.app/";

ServiceError error(const QString& message) { return ServiceError{message}; }
// Literals are read as UTF-8 because some sentences hold characters outside ASCII, such as the
// arrow in "Settings → AI".
ServiceError error(const char* message) { return ServiceError{QString::fromUtf8(message)}; }

// Parsing runs with exceptions off, so bad text gives a discarded value instead of a throw. Both
// kinds of failure, text that isn't JSON and JSON of the wrong shape, end in one sentence with the
// detail from reading.problem.
template <typename T> ServiceOutcome<T> readAnswer(const QByteArray& text) {
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  PelmoraReading reading;
  std::optional<T> value;
  if (json.is_discarded())
    reading.problem = QStringLiteral("the text isn't JSON.");
  else
    value = T::read(json, QStringLiteral("the answer"), reading);
  if (!value) return error(QStringLiteral("Couldn't read Pelmora's answer: ") + reading.problem);
  return std::move(*value);
}

// Runs `then` on the value, or hands the error on.
template <typename T, typename U>
void passOn(ServiceOutcome<T>&& outcome, const Completion<U>& done,
            const std::function<ServiceOutcome<U>(T&&)>& then) {
  // done runs once on either path. `then` sees only a success, but may still return an error of
  // its own, for instance when the text can't be read.
  if (auto* e = std::get_if<ServiceError>(&outcome)) return done(*e);
  done(then(std::get<T>(std::move(outcome))));
}

// A missing key and a value that isn't a string both give none, so the conversion to std::string
// can't throw a type error.
std::optional<QString> text(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace

PelmoraClient::PelmoraClient(QObject* parent) : QObject(parent) {}

// The address is looked up afresh at each call, so a changed user default applies from the next
// request on. A stored address that isn't allowed is passed over without an error, and the build's
// address gets the same test before the built-in one is used.
QUrl PelmoraClient::baseURL() {
  if (const auto stored = UserDefaults::standard().string(QString::fromLatin1(baseURLKey))) {
    const QUrl url(*stored, QUrl::StrictMode);
    if (http::HttpClient::isAllowed(url)) return url;
  }
  const QUrl built(infoString(QStringLiteral("QVPelmoraBaseURL")), QUrl::StrictMode);
  return http::HttpClient::isAllowed(built) ? built : QUrl(QString::fromLatin1(kBuiltInBaseURL));
}

// The base path gets a closing slash only when it lacks one: "/sub" and "/sub/" both give
// "/sub/apps/authorize", and an empty path gives "/apps/authorize". `path` must not begin with a
// slash, or it would be doubled.
QUrl PelmoraClient::endpoint(const QUrl& base, const QString& path) {
  QUrl out = base;
  QString joined = base.path();
  if (!joined.endsWith(QLatin1Char('/'))) joined += QLatin1Char('/');
  out.setPath(joined + path);
  return out;
}

void PelmoraClient::callTool(const QString& name, const Json& arguments, const QString& token,
                             std::function<void(ServiceOutcome<QByteArray>)> done) {
  if (token.isEmpty()) {
    // The client is the timer's context object, so the callback is dropped if the client is
    // destroyed first.
    QTimer::singleShot(0, this, [done] { done(error("Connect your Pelmora account in Settings → AI first.")); });
    return;
  }
  // fetch_add returns the value before the increment, so a new client's first request carries 1.
  const int64_t id = nextID_.fetch_add(1);
  http::Request request;
  request.url = endpoint(baseURL(), QStringLiteral("api/public/mcp"));
  request.method = "POST";
  request.headers = {{"Authorization", "Bearer " + token.toUtf8()},
                     {"Content-Type", "application/json"},
                     {"Accept", "application/json"}};
  request.carriesSecret = true;
  request.idleTimeout = limits_.callIdle;
  request.totalTimeout = limits_.total;
  const Json body = {{"jsonrpc", "2.0"},
                     {"id", id},
                     {"method", "tools/call"},
                     {"params", {{"name", name.toStdString()}, {"arguments", arguments}}}};
  // dump throws when a string isn't valid UTF-8. The id is already spent by then, so ids may have
  // gaps.
  try {
    request.body = QByteArray::fromStdString(body.dump());
  } catch (const Json::exception& e) {
    // The message is copied because the exception no longer exists when the timer fires.
    const QString why = QString::fromUtf8(e.what());
    QTimer::singleShot(0, this, [done, why] { done(error(why)); });
    return;
  }
  http_.send(std::move(request), [done = std::move(done)](http::Reply reply) {
    if (reply.failure) return done(error(QStringLiteral("Can't reach Pelmora: ") + *reply.failure));
    done(resultText(reply.body, reply.status));
  });
}

// The body is judged before the status: any JSON object is read as a JSON-RPC reply, whatever the
// HTTP status. The status matters only for other bodies, so a 413 with an HTML page gives the size
// sentence, while a 401 with a JSON error object is told by its code and message.
ServiceOutcome<QByteArray> PelmoraClient::resultText(const QByteArray& body, int status) {
  const Json reply = Json::parse(body.begin(), body.end(), nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) {
    if (status == 413) return error("That's too large to send to Pelmora.");
    if (status == 401) return error("Pelmora didn't accept the token. Create a new one in Pelmora → Settings → MCP.");
    return error(QStringLiteral("Pelmora answered unexpectedly (HTTP %1).").arg(status));
  }
  if (const auto it = reply.find("error"); it != reply.end() && it->is_object()) {
    // A missing code is read as null and ends as 0, which matches no special case and leads to the
    // general sentence.
    const int64_t code = json::toInt(it->value("code", Json())).value_or(0);
    const QString message = text(*it, "message").value_or(QStringLiteral("Unknown error"));
    if (code == -32002) return error("Too many requests to Pelmora right now. Wait a minute and try again.");
    if (code == -32001) return error(QStringLiteral("Pelmora didn't accept the token or it lacks a permission: ") + message);
    return error(QStringLiteral("Pelmora: ") + message);
  }
  const auto result = reply.find("result");
  // content is set only when result is an object holding a non-empty array. The later use of
  // content->front() and result->value() depends on this.
  const Json* content = nullptr;
  if (result != reply.end() && result->is_object())
    if (const auto c = result->find("content"); c != result->end() && c->is_array() && !c->empty()) content = &*c;
  std::optional<QString> found;
  if (content) {
    // The first item of type "text" decides, even if its text is unusable. Failing that, the first
    // item is tried whatever its type: [{"text":"x"}] gives "x".
    for (const Json& item : *content)
      if (item.is_object() && item.value("type", Json()) == "text") {
        found = text(item, "text");
        break;
      }
    if (!found && content->front().is_object()) found = text(content->front(), "text");
  }
  if (!found) return error("Pelmora answered without a result.");
  // A tool that fails still answers with a normal result, marked by isError. Comparing with true
  // makes a missing or non-boolean mark count as success.
  if (result->value("isError", Json()) == true) {
    // The failure text may be plain or a JSON object. {"error":"Insufficient credits"} is
    // unwrapped first and then matched without regard to case, which gives the credits sentence.
    const Json inner = Json::parse(found->toStdString(), nullptr, false);
    const QString message = inner.is_object() ? text(inner, "error").value_or(*found) : *found;
    if (message.contains(QLatin1String("insufficient credits"), Qt::CaseInsensitive))
      return error("Not enough Pelmora credits for this. Add credits in Pelmora and try again.");
    return error(message);
  }
  return found->toUtf8();
}

void PelmoraClient::listModels(PelmoraModality modality, const QString& token,
                               Completion<std::vector<PelmoraModel>> done) {
  // One request asks for at most 200 models; no further request follows.
  const Json arguments = {{"modality", modalityWord(modality).toStdString()}, {"limit", 200}};
  callTool(QStringLiteral("list_models"), arguments, token, [done](ServiceOutcome<QByteArray> text) {
    // Errors come from two levels: passOn hands on those of the call, and the lambda those of
    // reading the text. The lambda names its outcome type in both returns because they must agree.
    passOn<QByteArray, std::vector<PelmoraModel>>(std::move(text), done, [](QByteArray&& t) {
      ServiceOutcome<PelmoraModelPage> page = readAnswer<PelmoraModelPage>(t);
      if (auto* e = std::get_if<ServiceError>(&page)) return ServiceOutcome<std::vector<PelmoraModel>>(*e);
      std::vector<PelmoraModel> models;
      for (PelmoraModel& m : std::get<PelmoraModelPage>(page).models)
        if (m.isAvailable.value_or(true)) models.push_back(std::move(m));
      return ServiceOutcome<std::vector<PelmoraModel>>(std::move(models));
    });
  });
}

void PelmoraClient::uploadAsset(const QByteArray& bytes, const QString& filename, const QString& mimeType,
                                Completion<QString> done) {
  // The limit applies to the raw bytes, before base64 makes them a third longer. Exactly 8,388,608
  // bytes pass and are sent as 11,184,812 characters.
  if (bytes.size() > pictureLimit) {
    QTimer::singleShot(0, this, [done] { done(error("That picture is larger than Pelmora's 8 MB limit.")); });
    return;
  }
  const Json arguments = {{"filename", filename.toStdString()},
                          {"mimeType", mimeType.toStdString()},
                          {"base64", bytes.toBase64().toStdString()}};
  // The token is read at this moment, and an empty one is turned down by callTool.
  callTool(QStringLiteral("upload_asset"), arguments, Keychain::read(QString::fromLatin1(tokenAccount)),
           [done](ServiceOutcome<QByteArray> text) {
             passOn<QByteArray, QString>(std::move(text), done, [](QByteArray&& t) -> ServiceOutcome<QString> {
               ServiceOutcome<PelmoraUploaded> answer = readAnswer<PelmoraUploaded>(t);
               if (auto* e = std::get_if<ServiceError>(&answer)) return *e;
               const PelmoraUploaded& uploaded = std::get<PelmoraUploaded>(answer);
               // The answer may give the id directly or inside an asset; the direct one wins.
               if (uploaded.id) return *uploaded.id;
               if (uploaded.asset) return uploaded.asset->id;
               return error("Pelmora didn't return the uploaded picture.");
             });
           });
}

Json PelmoraClient::generateArguments(const Generate& g) {
  Json arguments = {{"prompt", g.prompt.toStdString()}, {"modality", modalityWord(g.modality).toStdString()}};
  // Exactly one of modelId and autoTier is sent, so the service picks the model only when the
  // caller named none.
  if (g.modelId)
    arguments["modelId"] = g.modelId->toStdString();
  else
    arguments["autoTier"] = "balanced";
  // Settings that don't fit the modality are dropped without an error: an image request with a
  // duration of 5 seconds goes out without durationSeconds. An empty reference list leaves its key
  // out altogether.
  if (g.aspectRatio && isVisual(g.modality)) arguments["aspectRatio"] = g.aspectRatio->toStdString();
  if (g.durationSeconds && g.modality != PelmoraModality::image) arguments["durationSeconds"] = *g.durationSeconds;
  if (!g.referenceAssetIds.isEmpty()) {
    Json ids = Json::array();
    for (const QString& id : g.referenceAssetIds) ids.push_back(id.toStdString());
    arguments["referenceAssetIds"] = std::move(ids);
  }
  return arguments;
}

void PelmoraClient::generate(const Generate& request, Completion<PelmoraGeneration> done) {
  // Copied out because the request is only a reference and may be gone when the reply arrives.
  const bool music = request.modality == PelmoraModality::music;
  callTool(QStringLiteral("generate"), generateArguments(request), Keychain::read(QString::fromLatin1(tokenAccount)),
           [done, music](ServiceOutcome<QByteArray> text) {
             // This test must come before passOn, which consumes the outcome. Other modalities
             // keep the service's own sentence.
             if (auto* e = std::get_if<ServiceError>(&text); e && music && isUnsupportedModality(e->message))
               return done(error("Your Pelmora account can't make music through Quorvane yet. It needs Pelmora's "
                                 "update that adds music to its generate tool."));
             passOn<QByteArray, PelmoraGeneration>(std::move(text), done, [](QByteArray&& t) {
               return readAnswer<PelmoraGeneration>(t);
             });
           });
}

// Looks for fragments in the lowered message, so the fragments must be lower case themselves.
// "Pelmora: Invalid params" matches "invalid params".
bool PelmoraClient::isUnsupportedModality(const QString& message) {
  const QString lower = message.toLower();
  for (const char* words : {"modality", "invalid params", "must be equal to one of", "no music model"})
    if (lower.contains(QLatin1String(words))) return true;
  return false;
}

// The MIME type wins over the address: "image/jpeg" with an address ending in ".png" gives "jpg".
// The table's keys are lower case, so the type is lowered before the lookup.
QString PelmoraClient::fileExtension(const QString& mimeType, const QString& fallback) {
  static const std::map<QString, QString> table = {
      {"image/png", "png"},       {"image/jpeg", "jpg"},      {"image/jpg", "jpg"},   {"image/webp", "webp"},
      {"image/gif", "gif"},       {"video/mp4", "mp4"},       {"video/webm", "webm"}, {"video/quicktime", "mov"},
      {"audio/mpeg", "mp3"},      {"audio/mp3", "mp3"},       {"audio/wav", "wav"},   {"audio/x-wav", "wav"},
      {"audio/wave", "wav"},      {"audio/ogg", "ogg"},       {"audio/flac", "flac"}, {"audio/mp4", "m4a"},
      {"audio/m4a", "m4a"},       {"audio/aac", "m4a"}};
  // "audio/mpeg; charset=binary" is still audio/mpeg.
  const QString bare = mimeType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
  if (const auto it = table.find(bare); it != table.end()) return it->second;
  // Only an extension the editor can place; anything else is told by the content.
  if (mediaKindOfExtension(fallback) != MediaFileKind::other) return fallback.toLower();
  return QString::fromLatin1(unknownExtension);
}

namespace {

// A downloaded file whose type was unknown, renamed after its first bytes to
// the first free "<base>.<ext>" / "<base> N.<ext>"; unchanged when they name nothing.
QString renameBySniffing(const QString& path, const QString& baseName) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return path;
  const QString extension = sniffedMediaExtension(file.read(16));
  file.close();
  if (extension.isEmpty()) return path;
  const QDir folder = QFileInfo(path).absoluteDir();
  // Tries 1 to 9999: with "Clip.png" taken, the file becomes "Clip 2.png". When every name is
  // taken the file keeps its present one.
  for (int n = 1; n < 10000; ++n) {
    const QString name = n == 1 ? QStringLiteral("%1.%2").arg(baseName, extension)
                                : QStringLiteral("%1 %2.%3").arg(baseName).arg(n).arg(extension);
    const QString target = folder.filePath(name);
    if (QFileInfo::exists(target)) continue;
    // QFile::rename doesn't overwrite, so a target that appeared since the check makes it fail.
    // The old path is then returned, which still names the file.
    return QFile::rename(path, target) ? target : path;
  }
  return path;
}

}  // namespace

void PelmoraClient::download(const PelmoraAsset& asset, const QString& folder, const QString& baseName,
                             Completion<QString> done) {
  const QUrl url = asset.url ? QUrl(*asset.url, QUrl::StrictMode) : QUrl();
  // A missing address gives an empty, invalid QUrl. A relative one such as "files/a.png" is valid,
  // so the scheme is tested as well.
  if (!url.isValid() || url.scheme().isEmpty()) {
    QTimer::singleShot(0, this, [done] { done(error("Pelmora didn't return a file to download.")); });
    return;
  }
  // The file as the address names it gives the extension when the MIME type can't.
  const QString extension = fileExtension(asset.mimeType.value_or(QString()), QFileInfo(url.path()).suffix());
  http::Request request;  // no token and no extra header: the address is the service's to choose
  request.url = url;
  request.idleTimeout = limits_.downloadIdle;
  request.totalTimeout = limits_.total;
  request.maxBytes = limits_.downloadBytes;
  // For base "Clip" and extension "png", 1 gives "Clip.png" and 2 gives "Clip 2.png".
  // renameBySniffing follows the same pattern, so a file identified late is named like the others.
  const http::FileNamer namer = [baseName, extension](int n) {
    return n == 1 ? QStringLiteral("%1.%2").arg(baseName, extension)
                  : QStringLiteral("%1 %2.%3").arg(baseName).arg(n).arg(extension);
  };
  http_.download(std::move(request), folder, namer, [done, extension, baseName](http::Download d) {
    if (d.failure) return done(error(QStringLiteral("Couldn't download the result: ") + *d.failure));
    // An HTTP error status isn't a transport failure, so it needs its own test; otherwise an error
    // page would be handed on as the result.
    if (d.status < 200 || d.status > 299)
      return done(error(QStringLiteral("Couldn't download the result (HTTP %1).").arg(d.status)));
    // "bin" doubles as the mark for an unknown type, and only then is the stored file opened to
    // look at its content.
    done(extension == QLatin1String(unknownExtension) ? renameBySniffing(d.path, baseName) : d.path);
  });
}

}  // namespace qv
