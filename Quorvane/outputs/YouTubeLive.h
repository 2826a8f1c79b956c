#pragma once
// YouTube sign-in and broadcast set-up. Signs in to the user's Google account
// with OAuth 2.0 for installed apps (PKCE S256, a state value and a loopback
// redirect), keeps the refresh token in the Keychain and the access token in
// memory, and creates a live broadcast and stream bound together, so the user
// never pastes a stream key for YouTube. Requests go through the program's
// HttpClient: its reply limit, time-outs, and redirects kept to Google's own
// host (every request carries a secret: a code, a token or the client secret).
//
// The client identifier and secret are build-time values from Info.json
// ("QVYouTubeClientID", "QVYouTubeClientSecret"), read afresh at each use and
// never logged or shown. The Google hosts are fixed here; only tests replace
// them (Environment).
//
// Thread: main (Qt's event loop). Every completion runs there, from the event
// loop, exactly once. Keychain reads and writes are synchronous calls of the
// Keychain layer (bounded by its own time-out).

#include "outputs/FormEncoding.h"
#include "outputs/LoopbackReceiver.h"
#include "platform/ServiceOutcome.h"
#include "platform/HttpClient.h"

#include <QObject>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class UserDefaults;

struct YouTubeEndpoints {
  QString authorization = QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth");
  QString token = QStringLiteral("https://oauth2.googleapis.com/token");
  QString apiRoot = QStringLiteral("https://www.googleapis.com/youtube/v3/");
  QString scope = QStringLiteral("https://www.googleapis.com/auth/youtube");
  QString watchHost = QStringLiteral("youtu.be");
};

class YouTubeLive : public QObject {
  Q_OBJECT
 public:
  using Json = nlohmann::ordered_json;

  struct Destination {
    QString server;  // the RTMPS ingestion address when given, else the RTMP one
    QString key;     // the stream name
    QUrl watchURL;
  };

  struct Environment {
    YouTubeEndpoints endpoints;
    // Opens the sign-in page; by default the desktop's URL opener (xdg-open).
    std::function<void(const QUrl&)> openBrowser;
    // Wall-clock seconds, for the access token's expiry; by default the system's.
    std::function<double()> now;
    UserDefaults* defaults = nullptr;  // by default UserDefaults::standard()
    double redirectTimeoutSeconds = 300;
  };

  static constexpr const char* refreshTokenAccount = "youtube.refreshToken";
  static constexpr const char* channelKey = "youtube.channel";

  explicit YouTubeLive(QObject* parent = nullptr);
  explicit YouTubeLive(Environment environment, QObject* parent = nullptr);
  ~YouTubeLive() override;

  // True when this build has a client identifier.
  static bool isAvailable();
  // Whether an account is signed in: the Keychain holds its refresh token. Read from
  // the Keychain's cache in memory, so views may ask on every repaint.
  static bool isSignedIn();

  void signIn(Completion<Done> completion);
  void accessToken(Completion<QString> completion);
  // Deletes the refresh token and the channel title, and empties the cache.
  void signOut();

  void postForm(const QString& url, const FormFields& fields, Completion<Json> completion);
  // `path` goes below the API root as it is (its query included).
  void request(const QString& method, const QString& path, std::optional<Json> body, Completion<Json> completion);
  void prepareBroadcast(const QString& title, const QString& privacy, Completion<Destination> completion);

  // Characters drawn uniformly from the 66 unreserved characters of RFC 7636,
  // from the system's secure random source.
  static QString randomString(int length);
  static std::optional<QString> errorMessage(const Json& response);

 private:
  void send(const QUrl& url, const QByteArray& verb, std::vector<std::pair<QByteArray, QByteArray>> headers,
            const QByteArray& body, std::function<void(http::Reply)> done);
  void fillCache(const QString& token, const Json& response);
  void finishSignIn(const RedirectParameters& parameters, const QString& state, const QString& verifier,
                    const QString& redirectURI, Completion<Done> completion);
  double now() const;

  Environment environment_;
  http::HttpClient http_;
  std::unique_ptr<LoopbackReceiver> receiver_;
  std::optional<std::pair<QString, double>> cache_;  // access token, expiry (seconds)
};

}  // namespace qv
