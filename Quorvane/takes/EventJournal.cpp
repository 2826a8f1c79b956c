/*
 * Writes a take's events to disk while it records and reads them back later. Callers queue under
 * the mutex and wake one writer thread, which swaps the queue out and writes with the mutex
 * released, so a slow disk doesn't hold up append. close lets that thread drain the queue and
 * joins it before touching the descriptor or the error. A lock on the open file tells
 * eventJournalInUse that somebody still records.
 */
#include "takes/EventJournal.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr const char* kHeaderKey = "take";

// Writes all of `bytes`; the error text, or nothing.
std::optional<QString> writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes: if 600 of 1000 go, the next round offers the other
    // 400. An interrupted call is simply repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return QString::fromLocal8Bit(std::strerror(errno));
    }
    done += size_t(n);
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<EventJournal> EventJournal::open(const QString& path, QString* error) {
  // O_CLOEXEC matters for the lock too: a program started by this process would otherwise inherit
  // the open file and keep it locked after the recorder is gone.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return nullptr;
  }
  // Held while the take records (and released by the kernel when the process
  // dies), so the recovery of unfinished takes leaves a live take alone.
  ::flock(fd, LOCK_EX | LOCK_NB);
  return std::unique_ptr<EventJournal>(new EventJournal(path, fd));
}

// Tries the lock through an open of its own, which also detects a journal in this same process. A
// lock it wins goes again with the close; a file that can't be opened counts as not in use.
bool eventJournalInUse(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

EventJournal::EventJournal(QString path, int fd) : path_(std::move(path)), fd_(fd) {
  writer_ = std::thread([this] { run(); });
  pthread_setname_np(writer_.native_handle(), "take-events");
}

EventJournal::~EventJournal() { close(); }

void EventJournal::writeHeader(Json header) {
  {
    std::lock_guard lock(mutex_);
    if (closing_) return;
    // Goes ahead of the events it is picked up with, so it is the file's first line only if it is
    // set before the first append.
    header_ = Json{{kHeaderKey, std::move(header)}};
  }
  wake_.notify_one();
}

void EventJournal::append(const TakeEvent& event) {
  {
    std::lock_guard lock(mutex_);
    if (closing_) return;
    queued_.push_back(event);
  }
  wake_.notify_one();
}

void EventJournal::run() {
  for (;;) {
    std::deque<TakeEvent> batch;
    std::optional<Json> header;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || header_ || !queued_.empty(); });
      // Ends only with nothing left to write: what was queued before closing still goes out, and
      // append takes nothing more once closing_ is set.
      if (!header_ && queued_.empty()) return;
      batch.swap(queued_);
      header.swap(header_);
    }
    std::string lines = header ? header->dump() + '\n' : std::string();
    for (const TakeEvent& e : batch) lines += e.toJson().dump() + '\n';
    // One write per batch: a killed process leaves at most its last line torn.
    if (auto failed = writeAll(fd_, lines)) {
      // Needs no mutex, as close reads error_ only after the join. The first error is kept and
      // later batches are still tried.
      if (!error_) error_ = failed;
      failed_.store(true);
    }
  }
}

std::optional<QString> EventJournal::close() {
  // Already joined, so a second call, such as the destructor's after an explicit close, just
  // repeats the result.
  if (!writer_.joinable()) return error_;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  writer_.join();
  if (fd_ >= 0 && ::close(fd_) != 0 && !error_) error_ = QString::fromLocal8Bit(std::strerror(errno));
  fd_ = -1;
  return error_;
}

std::vector<TakeEvent> readEventJournal(const QString& path) {
  std::vector<TakeEvent> events;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return events;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.isEmpty()) continue;
    // Parses without exceptions; a torn line gives a discarded value.
    const Json j = Json::parse(line.constBegin(), line.constEnd(), nullptr, false);
    if (j.is_discarded()) continue;
    if (auto e = TakeEvent::fromJson(j)) events.push_back(std::move(*e));
  }
  return events;
}

std::optional<Json> readEventJournalHeader(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray line = file.readLine().trimmed();
  const Json j = Json::parse(line.constBegin(), line.constEnd(), nullptr, false);
  const Json* header = j.is_discarded() ? nullptr : json::member(j, kHeaderKey);
  if (!header) return std::nullopt;
  return *header;
}

}  // namespace qv
