/*
 * Reads transcripts on a private pool and posts the finished set back to the main thread. Each
 * load takes the next number from a shared counter, which both stops older reads between folders
 * and drops a late result.
 */
#include "takes/TranscriptLoader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <utility>

namespace qv {

struct TranscriptLoader::State {
  explicit State(Reader r) : reader(std::move(r)) {
    pool.setMaxThreadCount(2);
    pool.setThreadPriority(QThread::LowPriority);
  }
  Reader reader;
  std::atomic<uint64_t> newest{0};  // written on the main thread
  QThreadPool pool;
};

TranscriptLoader::TranscriptLoader(Reader reader) : state_(std::make_shared<State>(std::move(reader))) {}

// A worker holds a strong reference while it reads; without the wait it could be the last owner
// and destroy the pool from one of the pool's own threads.
TranscriptLoader::~TranscriptLoader() { state_->pool.waitForDone(); }

uint64_t TranscriptLoader::load(const QStringList& folders, QObject* context, Done done) {
  const uint64_t generation = ++state_->newest;
  std::weak_ptr<State> weak = state_;
  QPointer<QObject> receiver(context);
  state_->pool.start([weak, folders, generation, receiver, done = std::move(done)] {
    const auto state = weak.lock();
    if (!state) return;
    TakeTranscripts found;
    for (const QString& folder : folders) {
      if (state->newest != generation) return;  // a newer load took over
      found.insert(folder, state->reader(folder));
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, generation, found, receiver, done] {
          const auto state = weak.lock();
          // A newer load may have started while this call sat in the queue.
          if (receiver && state && state->newest == generation) done(found);
        },
        Qt::QueuedConnection);
  });
  return generation;
}

}  // namespace qv
