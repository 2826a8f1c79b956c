#pragma once
// The program's one way onto the web: JSON requests and streamed downloads over
// Qt Network, with the rules every web client here shares.
// - Only https, or http to a loopback host (tests, local proxies); anything else
//   (file:, qrc:, data:, plain http elsewhere) is refused before a request exists.
// - A redirect must pass the same scheme rule; a request carrying a token or key
//   follows only redirects to its own origin, so the secret never travels on.
// - Each request has an idle time-out (no bytes for that long) and a total one.
// - Replies read into memory stop at 16 MiB and keep about their first 2 MiB in
//   memory while they arrive (the rest waits in a temporary file); downloads stop at
//   2 GiB and go to a temporary file in the destination folder, renamed to a free
//   name (never over an existing file).
// - Nothing here logs a header, and a failure sentence never shows the URL's query.
// - A reply read into memory never holds the request's own secrets: a server that
//   echoes the key or token it was sent ("Invalid credentials: Bearer …") has it
//   blotted out before any caller can show or log the text.
//
// Thread: the thread that made the client (the main thread in the program), which
// must run an event loop; every `done` callback runs on that thread, once, on a
// later turn of the loop. Requests still running when the client is destroyed
// are dropped without their callback.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qv::http {

inline constexpr int64_t kJsonBodyLimit = int64_t(16) << 20;
inline constexpr int64_t kDownloadLimit = int64_t(2) << 30;

struct Request {
  QUrl url;
  QByteArray method = "GET";
  std::vector<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // True when a header carries a token or key: redirects then stay on the origin.
  bool carriesSecret = false;
  std::chrono::milliseconds idleTimeout{60'000};
  std::chrono::milliseconds totalTimeout{900'000};
  // Bytes accepted in the reply; 0 means the kind's own limit (16 MiB or 2 GiB).
  int64_t maxBytes = 0;
};

struct Reply {
  // The HTTP status, or 0 when no HTTP reply came (then `failure` says why).
  int status = 0;
  QByteArray body;
  // What went wrong, lower-case and ending in a full stop, to follow a caller's own
  // opening ("Can't reach X: "): a transport failure, time-out, refused address or
  // a reply over the limit; never the URL's query. Empty when an HTTP reply arrived.
  std::optional<QString> failure;
};

struct Download {
  int status = 0;  // 0 when `failure` is set
  // The stored file, set only for a 2xx reply that was kept.
  QString path;
  std::optional<QString> failure;
};

// The file name to try for the n-th attempt (1, 2, 3 ...) at a free name.
using FileNamer = std::function<QString(int attempt)>;

class HttpClient : public QObject {
 public:
  explicit HttpClient(QObject* parent = nullptr);

  // Whether `url` may be fetched at all: https with a host, or http to a loopback host.
  static bool isAllowed(const QUrl& url);
  // Same scheme, host and port.
  static bool sameOrigin(const QUrl& a, const QUrl& b);
  // "https://host:port/path", without user, query or fragment, for failure sentences.
  static QString shown(const QUrl& url);
  // `text` with every secret of `request` (the value of a header that holds a
  // key, token or credentials, and the credentials after "Bearer ") blotted out.
  static QByteArray hideSecrets(const Request& request, QByteArray text);

  // Sends the request and reads the whole reply (up to 16 MiB unless set lower).
  void send(Request request, std::function<void(Reply)> done);

  // Sends the file at `path` as the body, streamed from disk (never read whole);
  // `progress` gets the bytes sent and the bytes in all as they grow.
  void upload(Request request, const QString& path, std::function<void(int64_t sent, int64_t total)> progress,
              std::function<void(Reply)> done);

  // Streams the reply into `folder` (made when missing) under the first name from
  // `namer` that is free; non-2xx replies leave nothing behind.
  void download(Request request, const QString& folder, FileNamer namer, std::function<void(Download)> done);

 private:
  class Transfer;
  QNetworkAccessManager network_;
};

}  // namespace qv::http
