#pragma once
// Reads the words said in takes (their captions) off the main thread for the
// library's search. Loads may overlap; only the newest one's result is handed
// on, so a slow older load never replaces what a newer one found.
//
// Threads: `load` on the main thread; the reader runs on the loader's own
// low-priority pool; `done` runs on the main thread (through `context`, not at
// all once it is gone). The destructor waits for running reads.

#include "takes/LibraryQuery.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace qv {

class TranscriptLoader {
 public:
  // Reads one take folder's transcript; any thread.
  using Reader = std::function<QString(const QString& takeFolder)>;
  using Done = std::function<void(const TakeTranscripts&)>;

  explicit TranscriptLoader(Reader reader = takeCaptionText);
  ~TranscriptLoader();
  TranscriptLoader(const TranscriptLoader&) = delete;
  TranscriptLoader& operator=(const TranscriptLoader&) = delete;

  // Starts reading every folder; the number of this load.
  uint64_t load(const QStringList& folders, QObject* context, Done done);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace qv
