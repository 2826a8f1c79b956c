/*
 * Signs a user in to YouTube through the browser and sets up live broadcasts over Google's HTTP
 * API. signIn waits on a loopback port for the browser's redirect, and finishSignIn trades the
 * returned code for tokens: the refresh token goes to the keychain, the short-lived access token
 * to cache_. API calls go through request, which first asks accessToken for a token and so renews
 * it when it has run out. prepareBroadcast chains three such calls. Results arrive in completions
 * that hold either a value or a ServiceError, and a failed step ends its chain with that error.
 */
#include "outputs/YouTubeLive.h"

#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/Localization.h"
#include "platform/Pkce.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimeZone>

#include <chrono>
#include <type_traits>

namespace qv {

namespace {

// These characters are the ones a PKCE code verifier may contain, and none of them needs
// percent-encoding in a URL.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::chrono::milliseconds kIdleTimeout{60'000};

QString clientID() { return infoString(QStringLiteral("QVYouTubeClientID")); }
QString clientSecret() { return infoString(QStringLiteral("QVYouTubeClientSecret")); }

// Parsing with exceptions off turns malformed text into a discarded value, which is no object.
// That, and valid JSON such as an array, becomes {}, so callers can look up fields without
// checking first.
YouTubeLive::Json parseObject(const QByteArray& body) {
  auto json = YouTubeLive::Json::parse(body.toStdString(), nullptr, false);
  return json.is_object() ? json : YouTubeLive::Json::object();
}

// The type is checked before get, which would throw on a mismatch. A field holding null or a
// number therefore counts as missing.
std::optional<QString> stringField(const YouTubeLive::Json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return QString::fromStdString(it->get<std::string>());
}

// The result points into `object`, so it is valid only while that value lives unchanged.
const YouTubeLive::Json* objectField(const YouTubeLive::Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return (it != object.end() && it->is_object()) ? &*it : nullptr;
}

QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

ServiceError failed(const QString& key) { return ServiceError{localized(key)}; }

// No HTTP answer came, or one was refused (too large, redirected away).
ServiceError unreachable(const QString& why) {
  return ServiceError{localizedFormat(QStringLiteral("Can't reach YouTube: %1$@"), {why})};
}

// Every completion runs from the event loop, also one known before any request.
template <typename T>
void answerLater(QObject* context, Completion<T> completion, std::type_identity_t<ServiceOutcome<T>> outcome) {
  // The queued call is tied to `context`: if that object is destroyed before the event loop gets
  // to it, the completion doesn't run.
  QMetaObject::invokeMethod(
      context, [completion = std::move(completion), outcome = std::move(outcome)] { completion(outcome); },
      Qt::QueuedConnection);
}

}  // namespace

YouTubeLive::YouTubeLive(QObject* parent) : YouTubeLive(Environment{}, parent) {}

YouTubeLive::YouTubeLive(Environment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)) {
  // Gaps in the environment are filled here once, so the other methods call openBrowser and now
  // and use defaults without checking them.
  if (!environment_.openBrowser)
    environment_.openBrowser = [](const QUrl& url) {
      QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
    };
  if (!environment_.now)
    environment_.now = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
  if (!environment_.defaults) environment_.defaults = &UserDefaults::standard();
}

YouTubeLive::~YouTubeLive() = default;

double YouTubeLive::now() const { return environment_.now(); }

bool YouTubeLive::isAvailable() { return !clientID().isEmpty(); }

QString YouTubeLive::randomString(int length) {
  constexpr quint32 count = sizeof(kAlphabet) - 1;  // 66
  // The largest multiple of 66 that fits: values at or above it are drawn again.
  constexpr quint64 limit = (quint64(1) << 32) - ((quint64(1) << 32) % count);
  QString out;
  out.reserve(length);
  while (out.size() < length) {
    // 2^32 leaves 4 when divided by 66, so limit is 4294967292 and just the four highest values
    // are redrawn. Without that, the first four characters of the alphabet would come up slightly
    // more often than the rest.
    const quint32 r = QRandomGenerator::system()->generate();
    if (r >= limit) continue;
    out += QLatin1Char(kAlphabet[r % count]);
  }
  return out;
}

std::optional<QString> YouTubeLive::errorMessage(const Json& response) {
  // The API reports errors as an object. The token endpoint's "error" is a plain string, read in
  // accessToken, and would give nullopt here.
  const Json* error = objectField(response, "error");
  if (!error) return std::nullopt;
  QString reason;
  if (const auto it = error->find("errors"); it != error->end() && it->is_array() && !it->empty())
    reason = stringField((*it)[0], "reason").value_or(QString());
  if (reason == QLatin1String("liveStreamingNotEnabled"))
    return localized(QStringLiteral("Live streaming isn't enabled on this YouTube channel yet. Turn it on in "
                                    "YouTube Studio (it can take 24 hours)."));
  if (reason == QLatin1String("insufficientLivePermissions"))
    return localized(QStringLiteral("This YouTube account can't stream live."));
  // Other reasons fall back to the server's own text; without one, the result is nullopt and
  // request reports the status number.
  return stringField(*error, "message");
}

void YouTubeLive::send(const QUrl& url, const QByteArray& verb, std::vector<std::pair<QByteArray, QByteArray>> headers,
                       const QByteArray& body, std::function<void(http::Reply)> done) {
  http::Request request;
  request.url = url;
  request.method = verb;
  request.headers = std::move(headers);
  request.body = body;
  // The token endpoint's forms hold the client secret and a code or refresh
  // token; the API's requests hold the access token.
  request.carriesSecret = true;
  request.idleTimeout = kIdleTimeout;
  http_.send(std::move(request), std::move(done));
}

// A ServiceError from here means that no usable reply came. An error answer from the server
// arrives as a Json value, which is how accessToken gets to see "invalid_grant".
void YouTubeLive::postForm(const QString& url, const FormFields& fields, Completion<Json> completion) {
  send(QUrl(url), "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}, formBody(fields),
       [completion = std::move(completion)](http::Reply reply) {
         if (reply.failure) return completion(unreachable(*reply.failure));
         // The status isn't examined: callers decide by the fields present.
         completion(parseObject(reply.body));
       });
}

void YouTubeLive::fillCache(const QString& token, const Json& response) {
  double lifetime = 3540;
  // The token is given up 60 s early so it doesn't run out during a request: 3600 becomes 3540,
  // the same as the default. A lifetime of 60 or less gives an entry that has already expired, and
  // the next call refreshes again.
  if (const auto it = response.find("expires_in"); it != response.end() && it->is_number())
    lifetime = it->get<double>() - 60;
  cache_ = std::make_pair(token, now() + lifetime);
}

// Answers from the cache while it is valid, and otherwise trades the stored refresh token for a
// new access token. The keychain is read only after the cache has missed.
void YouTubeLive::accessToken(Completion<QString> completion) {
  if (cache_ && cache_->second > now()) return answerLater(this, std::move(completion), cache_->first);
  const QString refreshToken = Keychain::read(QString::fromLatin1(refreshTokenAccount));
  if (refreshToken.isEmpty())
    return answerLater(this, std::move(completion), failed(QStringLiteral(QV_TEXT("Sign in to YouTube first."))));
  postForm(environment_.endpoints.token,
           {{QStringLiteral("refresh_token"), refreshToken},
            {QStringLiteral("client_id"), clientID()},
            {QStringLiteral("client_secret"), clientSecret()},
            {QStringLiteral("grant_type"), QStringLiteral("refresh_token")}},
           [this, completion = std::move(completion)](ServiceOutcome<Json> result) {
             if (const auto* e = std::get_if<ServiceError>(&result)) return completion(*e);
             const Json& answer = std::get<Json>(result);
             // The presence of the token decides success, since postForm passes on answers of any
             // status.
             if (const auto token = stringField(answer, "access_token")) {
               fillCache(*token, answer);
               return completion(*token);
             }
             // Only a refresh token Google no longer accepts signs the user
             // out; a passing fault at the token endpoint keeps it.
             if (stringField(answer, "error") == QStringLiteral("invalid_grant")) {
               signOut();
               return completion(failed(QStringLiteral(QV_TEXT("YouTube sign-in expired. Sign in again."))));
             }
             completion(failed(QStringLiteral(QV_TEXT("Google's sign-in service didn't answer as expected. Try again."))));
           });
}

// Looks only at the stored token and asks no server, so true doesn't prove that Google still
// accepts it; accessToken finds that out.
bool YouTubeLive::isSignedIn() { return !Keychain::cached(QString::fromLatin1(refreshTokenAccount)).isEmpty(); }

// The three go together: a cache left behind would let accessToken keep answering for the old
// account until it expired, and the channel name would outlive the sign-in.
void YouTubeLive::signOut() {
  Keychain::save(QString(), QString::fromLatin1(refreshTokenAccount));
  environment_.defaults->remove(QString::fromLatin1(channelKey));
  cache_.reset();
}

// Writes the body, gets a token, sends, and turns the reply into a Json object or an error. `path`
// is appended to the API root as it stands, so callers must encode the values they put in its
// query.
void YouTubeLive::request(const QString& method, const QString& path, std::optional<Json> body,
                          Completion<Json> completion) {
  QByteArray payload;  // null: no body
  if (body) {
    try {
      // dump throws when a string isn't valid UTF-8, which a caller's title could cause. Catching
      // it here ends the request before a token is fetched or anything is sent.
      payload = QByteArray::fromStdString(body->dump());
    } catch (const std::exception&) {
      return answerLater(this, std::move(completion),
                         failed(QStringLiteral(QV_TEXT("The request to YouTube couldn't be written."))));
    }
  }
  accessToken([this, method, path, payload, completion = std::move(completion)](ServiceOutcome<QString> token) mutable {
    if (const auto* e = std::get_if<ServiceError>(&token)) return completion(*e);
    std::vector<std::pair<QByteArray, QByteArray>> headers{{"Authorization", "Bearer " + std::get<QString>(token).toUtf8()}};
    // The test is for null, not empty: a null payload means that the caller gave no body, and then
    // no content type is announced.
    if (!payload.isNull()) headers.emplace_back("Content-Type", "application/json");
    const QUrl url(environment_.endpoints.apiRoot + path, QUrl::TolerantMode);
    send(url, method.toUtf8(), headers, payload, [completion = std::move(completion)](http::Reply reply) {
      if (reply.failure) return completion(unreachable(*reply.failure));
      Json object = parseObject(reply.body);
      // A success with an empty body, such as a 204, yields {}. A 404 whose body holds no error
      // object is reported as "YouTube returned error 404."
      if (reply.status < 300) return completion(std::move(object));
      completion(ServiceError{errorMessage(object).value_or(
          localizedFormat(QStringLiteral("YouTube returned error %1$@."), {QString::number(reply.status)}))});
    });
  });
}

void YouTubeLive::signIn(Completion<Done> completion) {
  const QString id = clientID();
  if (id.isEmpty())
    return answerLater(this, std::move(completion), failed(QStringLiteral(QV_TEXT("YouTube sign-in isn't set up in this build."))));
  // The verifier stays in this process until the code is exchanged, and only its challenge goes to
  // the browser. The state does go out, and must come back unchanged in the redirect.
  const QString verifier = randomString(64);
  const QString state = randomString(24);
  auto receiver = std::make_unique<LoopbackReceiver>();
  const auto port = receiver->start();
  if (const auto* e = std::get_if<ServiceError>(&port)) return answerLater(this, std::move(completion), *e);
  // Stored only after it has started, so a failed start leaves receiver_ as it was. The assignment
  // destroys the receiver of an earlier sign-in that is still waiting.
  receiver_ = std::move(receiver);
  // The port is known only once the receiver runs, so this has to follow start. The same string is
  // needed again for the token exchange.
  const QString redirectURI = QStringLiteral("http://127.0.0.1:") + QString::number(std::get<quint16>(port));

  // Offline access makes Google issue a refresh token, and the consent prompt makes it do so again
  // for a user who agreed before. finishSignIn fails without one.
  const std::pair<const char*, QString> items[] = {
      {"client_id", id},
      {"redirect_uri", redirectURI},
      {"response_type", QStringLiteral("code")},
      {"scope", environment_.endpoints.scope},
      {"code_challenge", pkce::codeChallenge(verifier)},
      {"code_challenge_method", QStringLiteral("S256")},
      {"state", state},
      {"access_type", QStringLiteral("offline")},
      {"prompt", QStringLiteral("consent")},
  };
  QStringList query;
  // Values are encoded one by one because the redirect address contains ':' and '/', and the
  // strict parsing below doesn't repair a malformed URL.
  for (const auto& [name, value] : items) query << QString::fromLatin1(name) + QLatin1Char('=') + encoded(value);
  const QUrl page(environment_.endpoints.authorization + QLatin1Char('?') + query.join(QLatin1Char('&')),
                  QUrl::StrictMode);

  // Kept to compare identities: if a newer sign-in has replaced receiver_ by the time the callback
  // runs, the newer receiver must stay.
  LoopbackReceiver* waiting = receiver_.get();
  waiting->waitForRedirect(environment_.redirectTimeoutSeconds,
                           [this, waiting, state, verifier, redirectURI, completion = std::move(completion)](
                               ServiceOutcome<RedirectParameters> redirect) mutable {
                             // The receiver is done with; let it go once this call has returned.
                             if (receiver_.get() == waiting) receiver_.release()->deleteLater();
                             if (const auto* e = std::get_if<ServiceError>(&redirect)) return completion(*e);
                             finishSignIn(std::get<RedirectParameters>(redirect), state, verifier, redirectURI,
                                          std::move(completion));
                           });
  // Opened last, so the receiver is already waiting when the browser comes back with the redirect.
  environment_.openBrowser(page);
}

void YouTubeLive::finishSignIn(const RedirectParameters& parameters, const QString& state, const QString& verifier,
                               const QString& redirectURI, Completion<Done> completion) {
  const auto field = [&](const char* name) -> std::optional<QString> {
    const auto it = parameters.find(QString::fromLatin1(name));
    return it == parameters.end() ? std::nullopt : std::optional<QString>(it->second);
  };
  // Checked before the error or the code is used, so a redirect that doesn't belong to this
  // sign-in has no effect beyond this message. A missing state compares unequal and fails too.
  if (field("state") != state) return completion(failed(QStringLiteral(QV_TEXT("Sign-in was interrupted. Try again."))));
  if (const auto error = field("error")) {
    if (*error == QLatin1String("access_denied")) return completion(failed(QStringLiteral(QV_TEXT("Sign-in was cancelled."))));
    return completion(ServiceError{*error});
  }
  const auto code = field("code");
  if (!code) return completion(failed(QStringLiteral(QV_TEXT("Google didn't return a sign-in code."))));

  // Google compares redirect_uri with the one the browser was sent with, and hashes code_verifier
  // to match the earlier challenge. A difference in either makes the exchange fail.
  postForm(environment_.endpoints.token,
           {{QStringLiteral("code"), *code},
            {QStringLiteral("client_id"), clientID()},
            {QStringLiteral("client_secret"), clientSecret()},
            {QStringLiteral("redirect_uri"), redirectURI},
            {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
            {QStringLiteral("code_verifier"), verifier}},
           [this, completion = std::move(completion)](ServiceOutcome<Json> result) mutable {
             if (const auto* e = std::get_if<ServiceError>(&result)) return completion(*e);
             const Json& answer = std::get<Json>(result);
             const auto refresh = stringField(answer, "refresh_token");
             const auto access = stringField(answer, "access_token");
             // Both are required: the refresh token for later sessions, the access token for the
             // channel lookup below.
             if (!refresh || !access) return completion(failed(QStringLiteral(QV_TEXT("Google didn't grant YouTube access."))));
             // Saved before the cache is filled; otherwise a failed save would report an error
             // while accessToken still answered from the cache.
             if (!Keychain::save(*refresh, QString::fromLatin1(refreshTokenAccount)))
               return completion(failed(QStringLiteral(QV_TEXT("The YouTube sign-in couldn't be saved in the keyring."))));
             // With the cache filled, the request below uses the new token without another
             // refresh, and a token cached for an earlier account is replaced.
             fillCache(*access, answer);
             // The channel's title is a nicety: any failure here still signs in.
             request(QStringLiteral("GET"), QStringLiteral("channels?part=snippet&mine=true"), std::nullopt,
                     [this, completion = std::move(completion)](ServiceOutcome<Json> channels) {
                       if (const Json* answer = std::get_if<Json>(&channels)) {
                         const auto& items = answer->find("items");
                         if (items != answer->end() && items->is_array() && !items->empty())
                           if (const Json* snippet = objectField((*items)[0], "snippet"))
                             if (const auto title = stringField(*snippet, "title"))
                               environment_.defaults->setString(QString::fromLatin1(channelKey), *title);
                       }
                       completion(Done{});
                     });
           });
}

// Creates the broadcast, then the stream, then binds the two. Each request starts in the callback
// of the one before, because the bind needs both identifiers.
void YouTubeLive::prepareBroadcast(const QString& title, const QString& privacy, Completion<Destination> completion) {
  const QString name = title.isEmpty() ? QStringLiteral("Live with Quorvane") : title;
  // The current time, cut to whole seconds and written in UTC, so the broadcast is scheduled for
  // now.
  const QString start =
      QDateTime::fromSecsSinceEpoch(qint64(now()), Qt::UTC).toString(Qt::ISODate);
  // With automatic start and stop, YouTube takes the broadcast live when video arrives and ends it
  // when the video stops, so no further request is needed for either.
  Json broadcast = {
      {"snippet", {{"title", name.toStdString()}, {"scheduledStartTime", start.toStdString()}}},
      {"status", {{"privacyStatus", privacy.toStdString()}, {"selfDeclaredMadeForKids", false}}},
      {"contentDetails", {{"enableAutoStart", true}, {"enableAutoStop", true}, {"latencyPreference", "low"}}},
  };
  request(
      QStringLiteral("POST"), QStringLiteral("liveBroadcasts?part=snippet,status,contentDetails"), broadcast,
      [this, name, completion = std::move(completion)](ServiceOutcome<Json> created) mutable {
        if (const auto* e = std::get_if<ServiceError>(&created)) return completion(*e);
        // Variable rate and resolution leave the encoder free to choose its format. A stream that
        // isn't reusable serves this broadcast alone.
        Json stream = {
            {"snippet", {{"title", name.toStdString()}}},
            {"cdn", {{"frameRate", "variable"}, {"ingestionType", "rtmp"}, {"resolution", "variable"}}},
            {"contentDetails", {{"isReusable", false}}},
        };
        // The broadcast's answer travels along in the callback, since `created` no longer exists
        // when the stream's answer arrives.
        request(
            QStringLiteral("POST"), QStringLiteral("liveStreams?part=snippet,cdn,contentDetails"), stream,
            [this, broadcastResponse = std::get<Json>(created), completion = std::move(completion)](
                ServiceOutcome<Json> made) mutable {
              if (const auto* e = std::get_if<ServiceError>(&made)) return completion(*e);
              const Json& answer = std::get<Json>(made);
              const auto broadcastID = stringField(broadcastResponse, "id");
              const auto streamID = stringField(answer, "id");
              const Json* cdn = objectField(answer, "cdn");
              const Json* ingestion = cdn ? objectField(*cdn, "ingestionInfo") : nullptr;
              const auto key = ingestion ? stringField(*ingestion, "streamName") : std::nullopt;
              // The encrypted RTMPS address is preferred, and the plain one is taken only when
              // that is absent.
              auto server = ingestion ? stringField(*ingestion, "rtmpsIngestionAddress") : std::nullopt;
              if (!server && ingestion) server = stringField(*ingestion, "ingestionAddress");
              // All four are checked before binding, so an incomplete answer never leads to a bind
              // request or a half-filled destination.
              if (!broadcastID || !streamID || !key || !server)
                return completion(failed(QStringLiteral(QV_TEXT("YouTube didn't return stream details."))));
              // Identifiers are encoded before they go into a query or a link.
              const QString bind = QStringLiteral("liveBroadcasts/bind?id=") + encoded(*broadcastID) +
                                   QStringLiteral("&part=id,contentDetails&streamId=") + encoded(*streamID);
              // Built now, while the answers are at hand, but given to the caller only once the
              // bind has succeeded; before that, video sent to the stream wouldn't reach the
              // broadcast.
              Destination destination{*server, *key,
                                      QUrl(QStringLiteral("https://") + environment_.endpoints.watchHost +
                                               QLatin1Char('/') + encoded(*broadcastID),
                                           QUrl::StrictMode)};
              request(QStringLiteral("POST"), bind, std::nullopt,
                      [destination, completion = std::move(completion)](ServiceOutcome<Json> bound) {
                        if (const auto* e = std::get_if<ServiceError>(&bound)) return completion(*e);
                        completion(destination);
                      });
            });
      });
}

}  // namespace qv
