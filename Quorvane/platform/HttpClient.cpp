#include "platform/HttpClient.h"

#include "platform/FileUpload.h"
#include "platform/HttpFailures.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace qv::http {

namespace {

// Our own words for Qt's error codes: Qt's errorString() may quote the whole URL.
QString describe(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError: return failures::refused();
    case QNetworkReply::RemoteHostClosedError: return failures::closedEarly();
    case QNetworkReply::HostNotFoundError: return failures::notFound();
    case QNetworkReply::TimeoutError: return QStringLiteral("the server didn't answer in time.");
    case QNetworkReply::OperationCanceledError: return failures::cancelled();
    case QNetworkReply::SslHandshakeFailedError: return failures::insecure();
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return QStringLiteral("the network is down.");
    case QNetworkReply::TooManyRedirectsError: return failures::tooManyRedirects();
    // Schemes are checked before sending, so an unknown one came from a redirect.
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::InsecureRedirectError: return failures::insecureRedirect();
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError: return QStringLiteral("the proxy failed.");
    default: return QStringLiteral("the network failed (error %1).").arg(int(error));
  }
}

// Errors after which the reply's status and body are the server's whole answer
// (Qt gives an HTTP 400 as an invalid operation).
bool isHttpLevel(QNetworkReply::NetworkError error) {
  const int e = int(error);
  return e == 0 || (e >= 201 && e < 300) || error == QNetworkReply::ProtocolInvalidOperationError ||
         (e >= 401 && e < 500);
}

bool isLoopback(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

// Moves `from` to `to` unless `to` exists; false with errno EEXIST when it does.
bool renameWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: a hard link also refuses an existing name.
  if (::link(a.constData(), b.constData()) != 0) return false;
  ::unlink(a.constData());
  return true;
}

// What stands in for a secret in a server's text.
const QByteArray blotted = QByteArrayLiteral("\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
// Shorter values are not worth hiding, and would blot out ordinary words.
constexpr qsizetype shortestSecret = 6;

bool holdsSecret(const QByteArray& headerName) {
  const QByteArray name = headerName.toLower();
  return name == "authorization" || name == "proxy-authorization" || name.contains("key") || name.contains("token") ||
         name.contains("secret");
}

}  // namespace

QByteArray HttpClient::hideSecrets(const Request& request, QByteArray text) {
  for (const auto& [name, value] : request.headers) {
    if (!holdsSecret(name)) continue;
    // The whole value, and the credentials after a scheme word ("Bearer abc").
    const qsizetype space = value.indexOf(' ');
    for (const QByteArray& secret : {value, space > 0 ? value.mid(space + 1).trimmed() : QByteArray()}) {
      if (secret.size() < shortestSecret) continue;
      text.replace(secret, blotted);
      // As JSON may escape it.
      if (secret.contains('/')) text.replace(QByteArray(secret).replace("/", "\\/"), blotted);
    }
  }
  return text;
}

// The reply's bytes Qt holds for this thread at most; a download's go on to its
// file as they come.
constexpr qint64 readBufferBytes = 1 << 20;
// A reply read into memory keeps this much in memory while it arrives; the rest
// waits in a temporary file until the reply ends within its limit. Replies that
// grow past their limit then cost little memory however many run at once.
constexpr int64_t heldWhileArriving = int64_t(2) << 20;

// One request in flight: its reply, its two timers and where the bytes go.
class HttpClient::Transfer : public QObject {
 public:
  Transfer(QNetworkReply* reply, const Request& request, int64_t limit, QIODevice* sink)
      : reply_(reply), request_(request), secret_(request.carriesSecret), limit_(limit), sink_(sink) {
    reply_->setParent(this);
    // Without a bound Qt's network thread reads on as fast as the line goes,
    // whatever this thread has taken: a large reply would sit in memory whole.
    // That thread takes the bound only once the request exists there, so it is
    // given at each step: now, on the next turn of the loop, connecting, the
    // request gone out, the headers in. The next turn is the step that counts
    // when several requests start at once: Qt then reports connecting for one of
    // them only, and a chunked body read unbounded keeps that thread too busy to
    // take a bound given with the headers.
    reply_->setReadBufferSize(readBufferBytes);
    const auto bound = [this] { reply_->setReadBufferSize(readBufferBytes); };
    QTimer::singleShot(0, this, bound);
    connect(reply_, &QNetworkReply::socketStartedConnecting, this, bound);
    connect(reply_, &QNetworkReply::requestSent, this, bound);
    connect(reply_, &QNetworkReply::metaDataChanged, this, bound);
    idle_.setSingleShot(true);
    idle_.setInterval(request.idleTimeout);
    total_.setSingleShot(true);
    total_.setInterval(request.totalTimeout);
    connect(&idle_, &QTimer::timeout, this, [this] {
      fail(failures::idle(idle_.intervalAsDuration()));
    });
    connect(&total_, &QTimer::timeout, this, [this] {
      fail(failures::tookTooLong(total_.intervalAsDuration()));
    });
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& to) { onRedirect(to); });
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { onHeaders(); });
    connect(reply_, &QNetworkReply::readyRead, this, [this] { onBytes(); });
    connect(reply_, &QNetworkReply::uploadProgress, this, [this] { idle_.start(); });
    idle_.start();
    total_.start();
  }

  // Runs once, when the reply has finished or was stopped.
  std::function<void(int status, QByteArray body, std::optional<QString> failure)> finished;

  void start() {
    connect(reply_, &QNetworkReply::finished, this, [this] { onFinished(); });
  }

 private:
  void fail(const QString& why) {
    if (!failure_) failure_ = why;
    reply_->abort();
  }

  void onRedirect(const QUrl& to) {
    const QUrl target = reply_->url().resolved(to);
    if (!isAllowed(target)) return fail(failures::insecureRedirect());
    if (secret_ && !sameOrigin(request_.url, target))
      return fail(failures::redirectedElsewhere(shown(target)));
    emit reply_->redirectAllowed();
  }

  void onHeaders() {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limit_) tooLarge();
  }

  void onBytes() {
    if (failure_) return;  // stopped: what is still buffered is not read
    idle_.start();
    const QByteArray chunk = reply_->readAll();
    received_ += chunk.size();
    if (received_ > limit_) return tooLarge();
    if (sink_) {
      if (sink_->write(chunk) != chunk.size())
        fail(QStringLiteral("the file couldn't be written (%1).").arg(sink_->errorString()));
    } else if (!keep(chunk)) {
      fail(QStringLiteral("the reply couldn't be kept in a temporary file (%1).").arg(overflow_->errorString()));
    }
  }

  // Pieces, joined once at the end: a growing array would copy itself (and
  // briefly hold twice the body) at each step of its growth.
  bool keep(const QByteArray& chunk) {
    if (!overflow_ && received_ > heldWhileArriving) {
      auto file = std::make_unique<QTemporaryFile>();
      // Without a temporary file the reply stays in memory, bounded by its limit.
      if (file->open()) overflow_ = std::move(file);
    }
    if (!overflow_) {
      pieces_.push_back(chunk);
      return true;
    }
    return overflow_->write(chunk) == chunk.size();
  }

  void tooLarge() {
    pieces_.clear();
    overflow_.reset();
    fail(failures::tooLarge(limit_));
  }

  std::optional<QByteArray> body() {
    QByteArray whole;
    whole.reserve(qsizetype(received_));
    for (const QByteArray& piece : pieces_) whole += piece;
    pieces_.clear();
    if (!overflow_) return whole;
    const qsizetype held = whole.size();
    whole.resize(qsizetype(received_));
    const qint64 rest = whole.size() - held;
    const bool read = overflow_->seek(0) && overflow_->read(whole.data() + held, rest) == rest;
    overflow_.reset();
    if (!read) return std::nullopt;
    return whole;
  }

  void onFinished() {
    if (!failure_) onBytes();  // whatever arrived with the last signal
    idle_.stop();
    total_.stop();
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!failure_ && (!status.isValid() || !isHttpLevel(reply_->error()))) failure_ = describe(reply_->error());
    std::optional<QByteArray> whole;
    if (!failure_ && !(whole = body()))
      failure_ = QStringLiteral("the reply couldn't be read back from its temporary file.");
    auto done = std::move(finished);
    if (failure_)
      done(0, {}, failure_);
    else
      done(status.toInt(), hideSecrets(request_, std::move(*whole)), std::nullopt);
    deleteLater();
  }

  QNetworkReply* reply_;
  Request request_;
  bool secret_;
  int64_t limit_;
  QIODevice* sink_;
  QTimer idle_, total_;
  std::vector<QByteArray> pieces_;
  std::unique_ptr<QTemporaryFile> overflow_;  // the rest of a reply read into memory
  int64_t received_ = 0;
  std::optional<QString> failure_;
};

HttpClient::HttpClient(QObject* parent) : QObject(parent) {}

bool HttpClient::isAllowed(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  return scheme == QLatin1String("http") && isLoopback(url.host());
}

bool HttpClient::sameOrigin(const QUrl& a, const QUrl& b) {
  const auto port = [](const QUrl& u) { return u.port(u.scheme().toLower() == QLatin1String("https") ? 443 : 80); };
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

QString HttpClient::shown(const QUrl& url) {
  return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

namespace {

std::optional<QString> refusal(const QUrl& url) {
  if (HttpClient::isAllowed(url)) return std::nullopt;
  if (url.scheme().isEmpty()) return QStringLiteral("the address isn't a web address.");
  return QStringLiteral("only secure web addresses are fetched, not \"%1:\" ones.").arg(url.scheme());
}

QNetworkRequest networkRequest(const Request& r) {
  QNetworkRequest out(r.url);
  out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  out.setMaximumRedirectsAllowed(5);
  for (const auto& [name, value] : r.headers) out.setRawHeader(name, value);
  return out;
}

}  // namespace

void HttpClient::send(Request request, std::function<void(Reply)> done) {
  if (auto refused = refusal(request.url)) {
    QTimer::singleShot(0, this, [done, why = *refused] { done({0, {}, why}); });
    return;
  }
  const int64_t limit = request.maxBytes > 0 ? request.maxBytes : kJsonBodyLimit;
  QNetworkReply* reply = network_.sendCustomRequest(networkRequest(request), request.method, request.body);
  auto* transfer = new Transfer(reply, request, limit, nullptr);
  transfer->setParent(this);
  transfer->finished = [done = std::move(done)](int status, QByteArray body, std::optional<QString> failure) {
    done({status, std::move(body), std::move(failure)});
  };
  transfer->start();
}

void HttpClient::upload(Request request, const QString& path,
                        std::function<void(int64_t sent, int64_t total)> progress, std::function<void(Reply)> done) {
  const auto later = [this, &done](const QString& why) {
    QTimer::singleShot(0, this, [done, why] { done({0, {}, why}); });
  };
  if (auto refused = refusal(request.url)) return later(*refused);
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::ReadOnly)) return later(failures::unreadable(file->errorString()));
  // Files are sent by libcurl on a thread of their own: Qt hands each 16 KiB of
  // a body from this thread to its network thread, which halves the speed.
  new FileUpload(std::move(request), std::move(file), std::move(progress), std::move(done), this);
}

void HttpClient::download(Request request, const QString& folder, FileNamer namer,
                          std::function<void(Download)> done) {
  const auto later = [this, &done](const QString& why) {
    QTimer::singleShot(0, this, [done, why] { done({0, {}, why}); });
  };
  if (auto refused = refusal(request.url)) return later(*refused);
  if (!QDir().mkpath(folder)) return later(QStringLiteral("the folder %1 couldn't be made.").arg(folder));
  auto file = std::make_shared<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".download-XXXXXX")));
  if (!file->open()) return later(QStringLiteral("no file could be made in %1.").arg(folder));
  const int64_t limit = request.maxBytes > 0 ? request.maxBytes : kDownloadLimit;
  QNetworkReply* reply = network_.sendCustomRequest(networkRequest(request), request.method, request.body);
  auto* transfer = new Transfer(reply, request, limit, file.get());
  transfer->setParent(this);
  transfer->finished = [file, folder, namer = std::move(namer), done = std::move(done)](
                           int status, QByteArray, std::optional<QString> failure) {
    if (failure || status < 200 || status > 299) return done({status, {}, failure});
    if (!file->flush()) return done({status, {}, QStringLiteral("the file couldn't be written.")});
    const QDir dir(folder);
    for (int attempt = 1; attempt < 100'000; ++attempt) {
      const QString path = dir.filePath(namer(attempt));
      if (renameWithoutReplacing(file->fileName(), path)) return done({status, path, std::nullopt});
      if (errno != EEXIST)
        return done({status, {}, QStringLiteral("the file couldn't be moved into %1.").arg(folder)});
    }
    done({status, {}, QStringLiteral("no free file name was left in %1.").arg(folder)});
  };
  transfer->start();
}

}  // namespace qv::http
