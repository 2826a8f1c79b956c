/*
 * Sends one open file as a request body with blocking libcurl calls on a thread the constructor
 * starts. run() repeats attempt() while a permitted redirect comes back; each attempt has its own
 * curl handle and Transfer, through which the callbacks feed file bytes, collect the reply and
 * report progress. Progress and the final reply return as queued calls to the object's own thread.
 * To stop early, the destructor sets the atomic stopping_, the callbacks see it and abort, and the
 * thread is joined.
 */
#include "platform/FileUpload.h"

#include "platform/HttpFailures.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <curl/curl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace qv::http {

namespace {

// libcurl's global set-up, once per process, before any thread uses it.
void initialiseCurl() {
  static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)done;
}

QString curlFailure(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT: return failures::refused();
    case CURLE_COULDNT_RESOLVE_HOST: return failures::notFound();
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return failures::closedEarly();
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return failures::insecure();
    case CURLE_ABORTED_BY_CALLBACK: return failures::cancelled();
    default: return QStringLiteral("the network failed (curl error %1).").arg(int(code));
  }
}

// Each authority the client trusts, in PEM, for libcurl.
QByteArray trustedAuthorities() {
  QByteArray pem;
  for (const QSslCertificate& c : QSslConfiguration::defaultConfiguration().caCertificates()) pem += c.toPem();
  return pem;
}

}  // namespace

// What the callbacks of one attempt share.
struct FileUpload::Transfer {
  FileUpload* upload;
  int fd;
  int64_t offset = 0;
  int64_t limit;
  QByteArray body;
  bool overLimit = false;
  int readError = 0;  // errno of a failed read
  bool finalReported = false;
  std::chrono::steady_clock::time_point lastReport{};

  // Reads at the attempt's own offset and leaves the descriptor's position alone, so a repeat
  // after a redirect starts at byte 0 without a seek. Zero bytes at the end of the file tell
  // libcurl that the body is complete.
  static size_t read(char* into, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    if (t->upload->stopping_) return CURL_READFUNC_ABORT;
    const ssize_t n = ::pread(t->fd, into, size * count, off_t(t->offset));
    if (n < 0) {
      t->readError = errno;
      return CURL_READFUNC_ABORT;
    }
    t->offset += n;
    return size_t(n);
  }

  static size_t write(char* from, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    // Checked before appending, so the body never grows past the limit: with a limit of 100 and 90
    // bytes held, a piece of 10 is kept and one of 20 ends the transfer.
    if (t->body.size() + int64_t(n) > t->limit) {
      t->overLimit = true;
      return 0;  // ends the transfer
    }
    t->body.append(from, qsizetype(n));
    return n;
  }

  static int progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
    auto* t = static_cast<Transfer*>(self);
    // libcurl also calls this while no data moves, so a stop is noticed even when neither side is
    // sending. Any non-zero result aborts the transfer.
    if (t->upload->stopping_) return 1;
    // A few reports a second are all a progress bar shows; the last one, once.
    const int64_t total = t->upload->size_;
    const auto now = std::chrono::steady_clock::now();
    if (sent >= total && total > 0 && !t->finalReported) {
      t->finalReported = true;
      t->upload->report(total, total);
    } else if (sent > 0 && sent < total && now - t->lastReport >= std::chrono::milliseconds(50)) {
      t->lastReport = now;
      t->upload->report(sent, total);
    }
    return 0;
  }
};

FileUpload::FileUpload(Request request, std::unique_ptr<QFile> file, Progress progress,
                       std::function<void(Reply)> done, QObject* parent)
    : QObject(parent), file_(std::move(file)), progress_(std::move(progress)), done_(std::move(done)) {
  initialiseCurl();
  size_ = file_->size();
  if (request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
    trustedAuthorities_ = trustedAuthorities();
  // Started last: the thread reads size_ and trustedAuthorities_ without a lock, so both must be
  // final by now.
  thread_ = std::thread([this, request = std::move(request)]() mutable { run(std::move(request)); });
}

FileUpload::~FileUpload() {
  // The flag must be set before the join, or the join would wait for the whole upload. After it,
  // nothing on the other thread uses this object.
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
}

void FileUpload::report(int64_t sent, int64_t total) {
  if (!progress_ || total <= 0) return;
  QMetaObject::invokeMethod(this, [this, sent, total] { progress_(sent, total); }, Qt::QueuedConnection);
}

void FileUpload::run(Request request) {
  Reply reply;
  QUrl redirect;
  for (int redirects = 0;; ++redirects) {
    redirect.clear();
    reply = attempt(request, redirect);
    if (redirect.isEmpty()) break;
    // Five redirects are followed, with the counter at 0 to 4; a sixth arrives with it at 5 and
    // fails.
    if (redirects == 5) {
      reply = {0, {}, failures::tooManyRedirects()};
      break;
    }
    if (!HttpClient::isAllowed(redirect)) {
      reply = {0, {}, failures::insecureRedirect()};
      break;
    }
    // Compared with the address just used, which moves along at each step, so a request with a
    // secret stays on one origin throughout.
    if (request.carriesSecret && !HttpClient::sameOrigin(request.url, redirect)) {
      reply = {0, {}, failures::redirectedElsewhere(HttpClient::shown(redirect))};
      break;
    }
    request.url = redirect;
  }
  QMetaObject::invokeMethod(
      this,
      [this, reply = std::move(reply)]() mutable {
        // Moved out of the member first, so the callback and what it captured are gone from this
        // object before it is deleted.
        auto done = std::move(done_);
        done(std::move(reply));
        deleteLater();
      },
      Qt::QueuedConnection);
}

Reply FileUpload::attempt(const Request& request, QUrl& redirect) {
  CURL* curl = curl_easy_init();
  if (!curl) return {0, {}, curlFailure(CURLE_FAILED_INIT)};
  Transfer t{this, file_->handle(), 0, request.maxBytes > 0 ? request.maxBytes : kJsonBodyLimit};
  const QByteArray url = request.url.toEncoded();
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  // The upload option already makes the request a PUT; another method changes only the verb, and
  // the body is still sent the same way.
  if (request.method != "PUT") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.constData());
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size_));
  curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, pieceBytes);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Transfer::read);
  curl_easy_setopt(curl, CURLOPT_READDATA, &t);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.totalTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(request.idleTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // libcurl counts this in whole seconds and takes 0 as no check at all, so 1500 ms becomes 1 and
  // 400 ms is raised from 0 to 1.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(std::max<int64_t>(1, request.idleTimeout.count() / 1000)));
  if (!trustedAuthorities_.isEmpty()) {
    // libcurl reads the PEM text in place, which works because the member outlives the curl handle
    // and doesn't change while the thread runs.
    curl_blob authorities{trustedAuthorities_.data(), size_t(trustedAuthorities_.size()), CURL_BLOB_NOCOPY};
    curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &authorities);
  }
  // Only the caller's headers: no "Accept", and the body goes without first
  // asking whether it is wanted.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  headers = curl_slist_append(headers, "Accept:");
  // The list keeps its own copy of each line, so the joined temporary may go at once.
  for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).constData());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

  const auto started = std::chrono::steady_clock::now();
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  char* location = nullptr;
  curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
  // The text belongs to the curl handle, so it is copied into the URL before the clean-up below.
  if (code == CURLE_OK && (status == 307 || status == 308) && location) redirect = QUrl(QString::fromUtf8(location));
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);

  // These two come before the curl code, which would only say that a callback ended the transfer;
  // a failed read would otherwise be described as cancelled.
  if (t.overLimit) return {0, {}, failures::tooLarge(t.limit)};
  if (t.readError) return {0, {}, failures::unreadable(QString::fromLocal8Bit(strerror(t.readError)))};
  if (code == CURLE_OPERATION_TIMEDOUT) {
    // The total limit and the low-speed limit end with the same code, so the elapsed time tells
    // which one it was.
    if (std::chrono::steady_clock::now() - started >= request.totalTimeout)
      return {0, {}, failures::tookTooLong(request.totalTimeout)};
    // Silence while the file was still going out, or while its answer was awaited.
    return {0, {}, t.offset < size_ ? failures::stoppedTaking(request.idleTimeout) : failures::idle(request.idleTimeout)};
  }
  if (code != CURLE_OK) return {0, {}, curlFailure(code)};
  return {int(status), HttpClient::hideSecrets(request, std::move(t.body)), std::nullopt};
}

}  // namespace qv::http
