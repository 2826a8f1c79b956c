#pragma once
// One file sent as a request's body by libcurl on a thread of its own: read from
// disk and written to the connection in large pieces by that one thread, with no
// hand-over between threads for each piece. The HTTP client's rules hold: the
// address was checked before (https, or http to loopback); a 307 or 308 redirect
// is followed (the file sent again) only where a redirect may go, other answers
// are the reply; idle and total time-outs; a reply body over the limit fails.
// No proxy is used, as with the rest of the client.
//
// Threads: made and destroyed on the main thread. `progress` and `done` run on
// the main thread through this object (never once it is gone); `done` runs once,
// and the object deletes itself after it. The destructor stops the transfer and
// waits for its thread.

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QFile;

namespace qv::http {

class FileUpload : public QObject {
 public:
  using Progress = std::function<void(int64_t sent, int64_t total)>;

  // `file` is open for reading; the transfer starts at once.
  FileUpload(Request request, std::unique_ptr<QFile> file, Progress progress, std::function<void(Reply)> done,
             QObject* parent);
  ~FileUpload() override;

  // The pieces read from disk and written at once: larger ones were slower
  // against a receiver on the same computer, which reads in pieces this size.
  static constexpr long pieceBytes = 64 << 10;

 private:
  struct Transfer;

  void run(Request request);
  // One attempt at `request.url`: the status, or a failure; `redirect` is set
  // for a 307 or 308 with somewhere to go.
  Reply attempt(const Request& request, QUrl& redirect);
  void report(int64_t sent, int64_t total);

  std::unique_ptr<QFile> file_;
  int64_t size_ = 0;
  Progress progress_;
  std::function<void(Reply)> done_;
  QByteArray trustedAuthorities_;  // PEM, as the rest of the client trusts
  std::atomic<bool> stopping_{false};
  std::thread thread_;  // last: joined first
};

}  // namespace qv::http
