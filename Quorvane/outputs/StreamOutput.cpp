/*
 * Runs each live stream as a session object shared by the main thread, which starts and stops it,
 * the callers that push frames and sound into its queues, and a worker that connects, then encodes
 * and writes what it takes from them. Outcomes travel back as queued calls tagged with a
 * generation number, so the main thread can drop those of a stream it has since stopped or
 * replaced. Stopping hands the worker to a teardown thread. Where both locks are held,
 * sessionMutex_ is taken before the session's own mutex.
 */
#include "outputs/StreamOutput.h"

#include "outputs/RtmpPublisher.h"
#include "platform/Localization.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <optional>
#include <variant>

#include <pthread.h>

namespace qv {

namespace {
constexpr size_t kFramesKept = 4;
constexpr size_t kSoundsKept = 32;
constexpr std::chrono::milliseconds kCleanStop{1500};  // to drain the encoders and tell the server
constexpr std::chrono::milliseconds kCutStop{500};     // once every wait is cut short
}  // namespace

// Held through shared_ptr by the owner, the worker and the teardown, so a worker that outlives its
// stop still finds its state alive. The mutex guards the queues, the plain flags and
// lastFrameSlot; settings and intervalNanos are filled in before the session is shared and only
// read afterwards; abort is atomic because the publisher polls it without the lock.
struct StreamOutput::Session {
  RtmpSettings settings;
  uint64_t generation = 0;
  int64_t intervalNanos = 0;

  std::mutex mutex;
  std::condition_variable wake;      // work queued, or stop asked
  std::condition_variable finished;  // the worker is done
  struct Frame {
    PixelBuffer buffer;
    int64_t time;
  };
  std::deque<Frame> frames;
  std::deque<AudioSamples> sounds;
  bool accepting = false;  // live: the queues take frames and sound
  bool stopRequested = false;
  bool done = false;
  std::optional<int64_t> lastFrameSlot;
  std::atomic<bool> abort{false};  // cut every network wait short
};

StreamOutput::StreamOutput() : StreamOutput(Options{}) {}

StreamOutput::StreamOutput(Options options) : options_(std::move(options)), mainContext_(std::make_unique<QObject>()) {}

// Flags come first and joins after, so the threads wind down side by side instead of one after
// another. mainContext_ goes last because the worker and teardown threads may post to it until
// they are joined; destroying it discards the calls still queued.
StreamOutput::~StreamOutput() {
  {
    std::lock_guard lock(sessionMutex_);
    if (session_) {
      std::lock_guard sessionLock(session_->mutex);
      session_->accepting = false;
      session_->stopRequested = true;
      session_->abort = true;
      session_->wake.notify_all();
    }
    session_.reset();
  }
  for (auto& teardown : teardowns_) teardown.session->abort = true;
  if (worker_.joinable()) worker_.join();
  for (auto& teardown : teardowns_) teardown.thread.join();
  mainContext_.reset();
}

void StreamOutput::setOnStateChange(std::function<void(StreamState)> onStateChange) {
  onStateChange_ = std::move(onStateChange);
}

// state_ changes at once, so the guard in start sees it, while the callback is queued with its own
// copy of the state and reports this change even if state_ has moved on by then.
void StreamOutput::report(StreamState state) {
  state_ = state;
  QMetaObject::invokeMethod(
      mainContext_.get(),
      [this, state] {
        if (onStateChange_) onStateChange_(state);
      },
      Qt::QueuedConnection);
}

void StreamOutput::finishSession(uint64_t generation, StreamState outcome) {
  if (generation != generation_) return;  // stopped or replaced since: dropped
  if (state_.kind != StreamState::Kind::connecting && state_.kind != StreamState::Kind::live) return;
  if (outcome.kind == StreamState::Kind::failed) {
    // Without a session, pushes return early and a later stop takes its short path, which only
    // joins the worker.
    std::lock_guard lock(sessionMutex_);
    session_.reset();
  }
  state_ = outcome;
  if (onStateChange_) onStateChange_(outcome);
}

void StreamOutput::start(const StreamRequest& request) {
  if (state_.kind == StreamState::Kind::connecting || state_.kind == StreamState::Kind::live) return;
  reapTeardowns();
  if (request.server.isEmpty() || request.streamKey.isEmpty()) {
    report(StreamState::failed(localized(QStringLiteral("Connect a platform first: click Stream to set it up."))));
    return;
  }
  if (!isPublishableStreamURL(request.server)) {
    report(StreamState::failed(
        localized(QStringLiteral("Couldn't go live: ")) +
        localized(QStringLiteral("Only rtmp:// and rtmps:// server addresses can be streamed to."))));
    return;
  }
  // An earlier stream's worker has reported its end and is closing; wait for it.
  if (worker_.joinable()) worker_.join();

  const uint64_t generation = ++generation_;
  videoSize_ = streamVideoSize(request.canvasSize, request.shortSide);
  auto session = std::make_shared<Session>();
  session->generation = generation;
  session->intervalNanos = minFrameIntervalNanos(request.fps);
  RtmpSettings& s = session->settings;
  s.server = request.server;
  s.streamKey = request.streamKey;
  s.videoSize = videoSize_;
  s.fps = encoderFrameRate(request.fps);
  s.videoBitRate = streamBitRate(request.bitrateKbps, videoSize_);
  s.connectTimeout = options_.connectTimeout;
  s.writeTimeout = options_.writeTimeout;
  s.caFile = options_.caFile;
  {
    // Shared only once its settings are complete. Pushes can find it from here on, but accepting
    // stays false until the publish succeeds, so they queue nothing.
    std::lock_guard lock(sessionMutex_);
    session_ = session;
  }
  report(StreamState::connecting());

  QObject* context = mainContext_.get();
  auto post = [this, context, generation](StreamState outcome) {
    QMetaObject::invokeMethod(
        context, [this, generation, outcome] { finishSession(generation, outcome); }, Qt::QueuedConnection);
  };
  worker_ = std::thread([session, post] {
    pthread_setname_np(pthread_self(), "qv.stream");
    RtmpPublisher publisher([session] { return session->abort.load(); });
    auto markDone = [&session] {
      std::lock_guard lock(session->mutex);
      session->done = true;
      session->finished.notify_all();
    };
    if (auto error = publisher.open(session->settings)) {
      publisher.close(false);
      post(StreamState::failed(localized(QStringLiteral("Couldn't go live: ")) + *error));
      markDone();
      return;
    }
    {
      std::lock_guard lock(session->mutex);
      // A stop during open leaves accepting false, and the loop below then ends on its first pass.
      session->accepting = !session->stopRequested;
    }
    post(StreamState::live());

    std::optional<QString> failure;
    for (;;) {
      std::variant<std::monostate, Session::Frame, AudioSamples> item;
      {
        // The lock covers only taking one item out; encoding and writing run without it, so a slow
        // network doesn't block the pushing threads.
        std::unique_lock lock(session->mutex);
        session->wake.wait(lock, [&] {
          return session->stopRequested || !session->frames.empty() || !session->sounds.empty();
        });
        // Checked before the queues: once a stop is seen no further item is written, and close
        // drains only what the encoders already hold.
        if (session->stopRequested) break;
        // Oldest first across both queues, so the muxer gets time order.
        const bool takeSound =
            !session->sounds.empty() &&
            (session->frames.empty() || session->sounds.front().hostTimeNs <= session->frames.front().time);
        if (takeSound) {
          item = std::move(session->sounds.front());
          session->sounds.pop_front();
        } else {
          item = std::move(session->frames.front());
          session->frames.pop_front();
        }
      }
      if (auto* frame = std::get_if<Session::Frame>(&item)) {
        failure = publisher.writeVideo(frame->buffer, frame->time);
      } else {
        failure = publisher.writeAudio(std::get<AudioSamples>(item));
      }
      if (failure) break;
    }
    {
      // Nothing reads the queues from here on, yet after a failure the session stays reachable
      // until the main thread handles the outcome, so pushes have to be turned away.
      std::lock_guard lock(session->mutex);
      session->accepting = false;
      session->frames.clear();
      session->sounds.clear();
    }
    publisher.close(!failure && !session->abort.load());
    if (failure)
      post(StreamState::lost(
          localizedFormat(QStringLiteral("The connection to the server was lost: %1$@"), {*failure})));
    // Set last, after close, because the teardown takes done as the end of the publish.
    markDone();
  });
}

void StreamOutput::stop() {
  if (stopping_) return;  // the teardown under way reports idle
  ++generation_;          // whatever the running attempt still reports is dropped
  reapTeardowns();
  std::shared_ptr<Session> session;
  {
    std::lock_guard lock(sessionMutex_);
    session = std::move(session_);
  }
  if (!session) {
    // Failed or idle: the worker has reported its end and returns at once.
    if (worker_.joinable()) worker_.join();
    report(StreamState::idle());
    return;
  }
  {
    std::lock_guard lock(session->mutex);
    // Nothing to drain while connecting: cut the attempt short at once.
    if (!session->accepting) session->abort = true;
    session->accepting = false;
    session->stopRequested = true;
    session->frames.clear();
    session->sounds.clear();
    session->wake.notify_all();
  }
  // The worker is waited for on a thread of its own, so a stuck network never
  // holds the main thread; idle comes back through the event loop.
  stopping_ = true;
  auto finished = std::make_shared<std::atomic<bool>>(false);
  QObject* context = mainContext_.get();
  auto reportIdle = [this, context] {
    QMetaObject::invokeMethod(
        context,
        [this] {
          stopping_ = false;
          reapTeardowns();
          state_ = StreamState::idle();
          if (onStateChange_) onStateChange_(state_);
        },
        Qt::QueuedConnection);
  };
  // Taking the worker along leaves worker_ empty, so a start after idle can launch a new worker
  // even while the old one is still stuck.
  std::thread thread([session, worker = std::move(worker_), reportIdle, finished]() mutable {
    pthread_setname_np(pthread_self(), "qv.stream.stop");
    {
      std::unique_lock lock(session->mutex);
      // A clean end first (the encoders drain, the server is told); then cut short.
      if (!session->finished.wait_for(lock, kCleanStop, [&] { return session->done; })) {
        session->abort = true;
        session->finished.wait_for(lock, kCutStop, [&] { return session->done; });
      }
    }
    reportIdle();
    // A stuck attempt (a name lookup can't be interrupted) ends on its own; it
    // touches only its session.
    worker.join();
    // The last step, so the join in reapTeardowns waits only for the thread to exit. The idle call
    // may run before this, and the entry then stays in the list until a later start or stop reaps
    // it.
    finished->store(true);
  });
  teardowns_.push_back({std::move(thread), std::move(session), std::move(finished)});
}

void StreamOutput::reapTeardowns() {
  for (auto it = teardowns_.begin(); it != teardowns_.end();) {
    if (it->finished->load()) {
      it->thread.join();
      it = teardowns_.erase(it);
    } else {
      ++it;
    }
  }
}

// The session pointer is copied under sessionMutex_ and that lock released before the session's
// own is taken; the copy keeps the session alive even if stop lets go of it meanwhile.
void StreamOutput::pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) {
  if (frame.isNull()) return;
  std::shared_ptr<Session> session;
  {
    std::lock_guard lock(sessionMutex_);
    session = session_;
  }
  if (!session) return;
  {
    std::lock_guard lock(session->mutex);
    if (!session->accepting) return;
    const auto slot = pacedFrameSlot(session->lastFrameSlot, hostTimeNanos, session->intervalNanos);
    if (!slot) return;
    session->lastFrameSlot = slot;
    session->frames.push_back({frame, hostTimeNanos});
    // Added first and trimmed after: a fifth frame pushes out the oldest, so the queue is back at
    // 4 and the count rises by one. The slot stays recorded, so a displaced frame doesn't change
    // the pacing.
    if (session->frames.size() > kFramesKept) {
      session->frames.pop_front();
      dropped_.fetch_add(1);
    }
  }
  session->wake.notify_one();
}

// Works as pushFrame does but without pacing: each buffer is queued while live, and a 33rd waiting
// one displaces the oldest.
void StreamOutput::pushAudio(const AudioSamples& samples) {
  std::shared_ptr<Session> session;
  {
    std::lock_guard lock(sessionMutex_);
    session = session_;
  }
  if (!session) return;
  {
    std::lock_guard lock(session->mutex);
    if (!session->accepting) return;
    session->sounds.push_back(samples);
    if (session->sounds.size() > kSoundsKept) {
      session->sounds.pop_front();
      dropped_.fetch_add(1);
    }
  }
  session->wake.notify_one();
}

}  // namespace qv
