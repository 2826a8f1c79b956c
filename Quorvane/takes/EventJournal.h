#pragma once
// The append-only side file of a take's events: one JSON event per line,
// written out as the events come, so a take whose process dies keeps its events
// up to the last moment. The recorder removes it once "events.json" is written.
//
// Threads: `append` from any thread (it only queues); the lines are written on
// the journal's own thread, which `close` joins.

#include "takes/TakeEvent.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

inline const QString kTakeEventsJournalFile = QStringLiteral("events.jsonl");

class EventJournal {
 public:
  // Creates (or empties) the file; nothing when it can't be opened.
  static std::unique_ptr<EventJournal> open(const QString& path, QString* error);
  ~EventJournal();

  EventJournal(const EventJournal&) = delete;
  EventJournal& operator=(const EventJournal&) = delete;

  // A first line that is no event: what the take is, kept so a take whose
  // process died can be finished later (readers of events skip it). Written
  // before every event appended after it.
  void writeHeader(Json header);
  void append(const TakeEvent& event);
  // True once a line could not be written (a full disk).
  bool hasFailed() const { return failed_.load(); }
  // Writes every queued event, closes the file and joins the thread; the first
  // write error, if any.
  std::optional<QString> close();

  const QString& path() const { return path_; }

 private:
  EventJournal(QString path, int fd);
  void run();

  const QString path_;
  int fd_ = -1;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Json> header_;
  std::deque<TakeEvent> queued_;
  bool closing_ = false;
  std::optional<QString> error_;  // the writer thread's until it is joined
  std::atomic<bool> failed_{false};
  std::thread writer_;
};

// The events of a side file, in the order written; a line that doesn't read
// (the torn last line of a killed process) is left out.
std::vector<TakeEvent> readEventJournal(const QString& path);

// True while a recorder (of this process or another) writes the side file.
bool eventJournalInUse(const QString& path);

// The header of a side file; nothing when its first line is no header.
std::optional<Json> readEventJournalHeader(const QString& path);

}  // namespace qv
