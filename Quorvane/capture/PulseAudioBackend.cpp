/*
 * Talks to the PulseAudio server through one threaded main loop and one context, both shared by
 * device listing, default lookup and record streams. Each public call takes the loop lock, has
 * ensureConnected() make or reuse the context, sends an asynchronous request and waits with the
 * lock released until a callback on the loop thread fills in a Reply. Recorded audio takes the
 * opposite path: the loop thread reads fragments, stamps them with a capture time and passes them
 * to the stream's handler. Device changes and a lost connection reach the registered observers,
 * also from libpulse callbacks. Failures are kept for lastError(), which has its own mutex and
 * needs no loop lock.
 */
#include "capture/PulseAudioBackend.h"

#include <pulse/pulseaudio.h>

#include <condition_variable>
#include <cstring>
#include <utility>

#include "capture/AudioSampleClock.h"
#include "platform/HostClock.h"

namespace qv {

namespace {

using Clock = std::chrono::steady_clock;

// Holds the main loop's lock; can let go of it while the caller waits for a reply.
class LoopLock {
 public:
  // The loop thread holds this same lock while it runs callbacks, so code holding it never
  // overlaps a callback, and the callbacks below touch shared state without locking the loop
  // themselves.
  explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~LoopLock() {
    if (held_) pa_threaded_mainloop_unlock(loop_);
  }
  // Clearing held_ keeps the destructor from unlocking a second time when the caller returns
  // without calling lock() again, as openCapture() does on failure.
  void unlock() {
    pa_threaded_mainloop_unlock(loop_);
    held_ = false;
  }
  void lock() {
    pa_threaded_mainloop_lock(loop_);
    held_ = true;
  }

 private:
  pa_threaded_mainloop* loop_;
  bool held_ = true;
};

// A one-shot signal from the loop thread to a waiting caller. Results are written
// by callbacks under the loop lock and read by the caller after it re-takes it.
struct Reply {
  std::mutex mutex;
  std::condition_variable cv;
  bool done = false;
  bool ok = false;

  // Callbacks reach this with the loop lock held. A waiter has to take that lock again before its
  // Reply goes out of scope, so a Reply on the caller's stack outlives the callback that is
  // finishing it.
  void finish(bool success) {
    std::lock_guard guard(mutex);
    done = true;
    ok = success;
    cv.notify_all();
  }
  // The predicate covers a reply that arrives before the wait begins: done is already true and the
  // call returns at once.
  bool waitUntil(Clock::time_point deadline) {
    std::unique_lock guard(mutex);
    return cv.wait_until(guard, deadline, [this] { return done; });
  }
};

// Waits for `op` without holding the loop lock; cancels it on timeout so its
// callback can no longer touch `reply`. Returns whether it completed successfully.
bool awaitOperation(LoopLock& lock, pa_operation* op, Reply& reply) {
  // libpulse returns a null operation when the request could not be sent, so no callback will come
  // and waiting would only use up the timeout.
  if (!op) return false;
  lock.unlock();
  reply.waitUntil(Clock::now() + PulseAudioBackend::replyTimeout);
  lock.lock();
  // done is read again after the loop lock is back, instead of trusting the wait's result: a
  // callback may have run between the timeout and lock(), and its answer then still counts. From
  // here on no callback can run, so cancelling cannot race with one.
  bool finished;
  {
    std::lock_guard guard(reply.mutex);
    finished = reply.done;
  }
  if (!finished) pa_operation_cancel(op);
  pa_operation_unref(op);
  return finished && reply.ok;
}

QString fromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

struct SourceListReply : Reply {
  std::vector<AudioDevice> devices;
};

// Called once per source with eol 0, then once more without a source: eol above 0 ends the list,
// below 0 reports an error. Two sources therefore mean three calls, and only the last one wakes
// the waiter.
void onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* userdata) {
  auto* reply = static_cast<SourceListReply*>(userdata);
  if (eol != 0) {
    reply->finish(eol > 0);
    return;
  }
  if (!info) return;
  reply->devices.push_back(AudioDevice{fromUtf8(info->name), fromUtf8(info->description),
                                       info->monitor_of_sink != PA_INVALID_INDEX});
}

struct ServerInfoReply : Reply {
  QString defaultSource;
  QString defaultSink;
};

void onServerInfo(pa_context*, const pa_server_info* info, void* userdata) {
  auto* reply = static_cast<ServerInfoReply*>(userdata);
  if (info) {
    reply->defaultSource = fromUtf8(info->default_source_name);
    reply->defaultSink = fromUtf8(info->default_sink_name);
  }
  reply->finish(info != nullptr);
}

struct SinkMonitorReply : Reply {
  QString monitor;
};

// A lookup by name uses the same protocol as a list: one call with the sink, then one with eol
// set. A sink that names no monitor counts as failure, so a successful reply always carries a
// non-empty name.
void onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* userdata) {
  auto* reply = static_cast<SinkMonitorReply*>(userdata);
  if (eol != 0) {
    reply->finish(eol > 0 && !reply->monitor.isEmpty());
    return;
  }
  if (info) reply->monitor = fromUtf8(info->monitor_source_name);
}

void onSuccess(pa_context*, int success, void* userdata) {
  static_cast<Reply*>(userdata)->finish(success != 0);
}

// One record stream on the backend's context. The stream's own callbacks run on
// the loop thread; the destructor detaches them under the loop lock, so none runs
// once it has returned.
class PulseCaptureStream : public AudioCaptureStream {
 public:
  PulseCaptureStream(std::shared_ptr<PulseAudioBackend> backend, AudioFormat format,
                     AudioSampleHandler handler, AudioDropCounters& counters)
      : backend_(std::move(backend)),
        format_(format),
        handler_(std::move(handler)),
        counters_(counters),
        clock_(format.sampleRate) {}

  ~PulseCaptureStream() override {
    // The lock is a local, so it is released at the end of this body, before the member backend_
    // lets go of what may be the last reference to the loop's owner.
    LoopLock lock(backend_->mainloop());
    if (!stream_) return;
    // Callbacks are cleared before the disconnect because disconnecting changes the stream's
    // state, which would otherwise call onState on an object being destroyed.
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_read_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }

  // With the loop locked: connects and waits until the stream records or fails.
  std::optional<AppError> connect(LoopLock& lock, const QString& deviceID) {
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32LE, uint32_t(format_.sampleRate),
                              uint8_t(format_.channels)};
    stream_ = pa_stream_new(backend_->context(), "Quorvane capture", &sampleFormat, nullptr);
    if (!stream_) return backend_->recordContextError("stream");
    pa_stream_set_state_callback(stream_, &PulseCaptureStream::onState, this);
    pa_stream_set_read_callback(stream_, &PulseCaptureStream::onRead, this);
    // About 20 ms per fragment: short enough for level meters, and the null sink's
    // monitor delivers complete audio only with a short fragment.
    pa_buffer_attr attr;
    // All bits set is PulseAudio's "let the server choose" value for each field; only the fragment
    // size is then given. For 48 kHz mono float, 20 ms is 960 frames, or 3840 bytes.
    std::memset(&attr, 0xff, sizeof attr);
    attr.fragsize = uint32_t(pa_usec_to_bytes(20'000, &sampleFormat));
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE |
                                         PA_STREAM_INTERPOLATE_TIMING);
    const QByteArray device = deviceID.toUtf8();
    if (pa_stream_connect_record(stream_, device.constData(), &attr, flags) < 0)
      return backend_->recordContextError("record");
    // The lock must be released here, or the loop thread could not process the server's answer and
    // run onState.
    lock.unlock();
    ready_.waitUntil(Clock::now() + PulseAudioBackend::replyTimeout);
    lock.lock();
    // The state itself decides, not the wait's result, since it may have changed before the lock
    // was taken again. Still CREATING means the time ran out; the failed stream stays in stream_
    // for the destructor to release.
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) return std::nullopt;
    if (state == PA_STREAM_CREATING) return backend_->recordTimeout();
    return backend_->recordContextError("record");
  }

  // Only the server-side routing changes: the stream, its handler and its clock carry on. Must not
  // be called from the loop thread, which has to be free to deliver the reply.
  std::optional<AppError> moveTo(const QString& deviceID) override {
    LoopLock lock(backend_->mainloop());
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY)
      return AppError{-PA_ERR_BADSTATE, QString::fromUtf8(pa_strerror(PA_ERR_BADSTATE))};
    Reply reply;
    const QByteArray device = deviceID.toUtf8();
    pa_operation* op = pa_context_move_source_output_by_name(
        backend_->context(), pa_stream_get_index(stream_), device.constData(), onSuccess, &reply);
    if (awaitOperation(lock, op, reply)) return std::nullopt;
    return backend_->recordContextError("move");
  }

  // Atomic because callers read it without the loop lock. It is false until the stream is ready
  // and again once it fails or ends, which makes MicrophoneSource open a new stream instead of
  // moving a dead one.
  bool isAlive() const override { return alive_.load(); }

 private:
  static void onState(pa_stream* stream, void* userdata) {
    auto* self = static_cast<PulseCaptureStream*>(userdata);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    self->alive_ = state == PA_STREAM_READY;
    if (state == PA_STREAM_READY) self->ready_.finish(true);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) self->ready_.finish(false);
  }

  // Drains everything readable, since one notification may cover several fragments. Each peeked
  // fragment, hole or not, must be dropped, or the next peek would return it again.
  static void onRead(pa_stream* stream, size_t, void* userdata) {
    auto* self = static_cast<PulseCaptureStream*>(userdata);
    while (pa_stream_readable_size(stream) > 0) {
      const void* data = nullptr;
      size_t length = 0;
      // A length of 0 means the buffer is empty; there is nothing to drop then.
      if (pa_stream_peek(stream, &data, &length) < 0 || length == 0) return;
      const size_t frameBytes = sizeof(float) * size_t(self->format_.channels);
      if (data) {
        self->deliver(static_cast<const float*>(data), length / sizeof(float));
      } else {
        // A hole: the server skipped this much of the stream.
        self->counters_.addLost(int64_t(length / frameBytes));
        // The clock has to hear of the hole as well, because these frames never pass through
        // deliver().
        self->clock_.skip(length / frameBytes);
      }
      pa_stream_drop(stream);
    }
  }

  // When the first frame of the fragment just peeked was captured, as the server
  // sees it: the stream's latency (still counted from that frame, since it is not
  // dropped yet) taken back from now. A monitor's latency can be negative (the
  // sound is captured before it is heard); it then lies ahead of now. Before the
  // first timing report the fragment's own length stands in for the latency.
  int64_t measuredCaptureTimeNs(size_t frames) const {
    const int64_t now = hostTimeNanos();
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &latency, &negative) == 0)
      return negative ? now + int64_t(latency) * 1000 : now - int64_t(latency) * 1000;
    // For example, 960 frames at 48000 Hz give 960 * 1'000'000'000 / 48000 = 20'000'000 ns, so the
    // first frame is placed 20 ms before now.
    return now - int64_t(frames) * 1'000'000'000 / format_.sampleRate;
  }

  // Runs on the loop thread with its lock held, and so does the handler: a slow handler holds up
  // all other sound server traffic. The samples are copied because the peeked memory is valid only
  // until the drop. `count` is in samples, not frames; the two differ once there is more than one
  // channel.
  void deliver(const float* samples, size_t count) {
    AudioSamples buffer;
    buffer.samples.assign(samples, samples + count);
    buffer.sampleRate = format_.sampleRate;
    buffer.channels = format_.channels;
    const size_t frames = buffer.frameCount();
    const AudioSampleClock::Stamp stamp = clock_.stamp(measuredCaptureTimeNs(frames), frames);
    if (stamp.lostFrames > 0) counters_.addLost(stamp.lostFrames);
    if (stamp.repeatedFrames > 0) counters_.addRepeated(stamp.repeatedFrames);
    buffer.hostTimeNs = stamp.hostTimeNs;
    if (handler_) handler_(std::move(buffer));
  }

  std::shared_ptr<PulseAudioBackend> backend_;
  AudioFormat format_;
  AudioSampleHandler handler_;
  // Held by reference, so the counters must outlive the stream.
  AudioDropCounters& counters_;
  AudioSampleClock clock_;  // loop thread only
  pa_stream* stream_ = nullptr;
  Reply ready_;
  std::atomic<bool> alive_{false};
};

}  // namespace

struct PulseAudioBackend::ServerNames {
  QString defaultSource;
  QString defaultSink;
};

// The backend must be owned by a shared_ptr, since openCapture() calls shared_from_this().
std::shared_ptr<PulseAudioBackend> PulseAudioBackend::create() {
  return std::shared_ptr<PulseAudioBackend>(new PulseAudioBackend());
}

PulseAudioBackend::PulseAudioBackend() {
  mainloop_ = pa_threaded_mainloop_new();
  pa_threaded_mainloop_set_name(mainloop_, "qv-pulse");
  pa_threaded_mainloop_start(mainloop_);
}

PulseAudioBackend::~PulseAudioBackend() {
  {
    LoopLock lock(mainloop_);
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_set_subscribe_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
      context_ = nullptr;
    }
  }
  // The stop joins the loop thread, which needs the lock to finish, so the block above has already
  // released it.
  pa_threaded_mainloop_stop(mainloop_);
  pa_threaded_mainloop_free(mainloop_);
}

namespace {

void onContextState(pa_context* context, void* userdata) {
  auto* backend = static_cast<PulseAudioBackend*>(userdata);
  const pa_context_state_t state = pa_context_get_state(context);
  backend->contextStateChanged(state == PA_CONTEXT_READY, state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED);
  // Wakes ensureConnected(), which sleeps in pa_threaded_mainloop_wait() until the state is final.
  pa_threaded_mainloop_signal(backend->mainloop(), 0);
}

void onSubscription(pa_context*, pa_subscription_event_type_t event, uint32_t, void* userdata) {
  const auto facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
  const auto type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
  // Source "change" events fire on every suspend and volume step; only arrivals,
  // departures and changed defaults matter here.
  const bool sourceCameOrWent = facility == PA_SUBSCRIPTION_EVENT_SOURCE && type != PA_SUBSCRIPTION_EVENT_CHANGE;
  const bool defaultsChanged = facility == PA_SUBSCRIPTION_EVENT_SERVER;
  if (sourceCameOrWent || defaultsChanged) static_cast<PulseAudioBackend*>(userdata)->notifyDevicesChanged();
}

}  // namespace

// Call with the loop lock held. The lock is released during each wait, so other callers and
// callbacks may run before this returns.
bool PulseAudioBackend::ensureConnected() {
  if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY) return true;
  // A connection still being made (by a caller that is now waiting for it with the
  // lock let go) is waited for, not replaced; a failed one is made anew.
  if (!context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
    if (context_) {
      // Detached first, so that closing the old context is not reported as an event of the new
      // one.
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_set_subscribe_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Quorvane");
    contextWasReady_ = false;
    if (!context_) {
      recordError(AppError{-PA_ERR_INTERNAL, QString::fromUtf8(pa_strerror(PA_ERR_INTERNAL))});
      return false;
    }
    pa_context_set_state_callback(context_, onContextState, this);
    pa_context_set_subscribe_callback(context_, onSubscription, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
      recordContextError("connect");
      return false;
    }
  }
  // The state callback signals the loop on each change; wait for a final state.
  const auto deadline = Clock::now() + replyTimeout;
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) {
      recordContextError("connect");
      return false;
    }
    if (Clock::now() >= deadline) {
      recordTimeout();
      // Leaves the context in an ended state, so the next call builds a new one instead of waiting
      // on this attempt again.
      pa_context_disconnect(context_);
      return false;
    }
    // Woken by the state callback, or at the latest by this short timer.
    pa_time_event* tick = pa_context_rttime_new(
        context_, pa_rtclock_now() + 50'000,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* loop) {
          pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        },
        mainloop_);
    pa_threaded_mainloop_wait(mainloop_);
    if (tick) pa_threaded_mainloop_get_api(mainloop_)->time_free(tick);
  }
  const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
  if (pa_operation* op = pa_context_subscribe(context_, mask, nullptr, nullptr)) pa_operation_unref(op);
  return true;
}

AppError PulseAudioBackend::recordContextError(const char* what) {
  int code = context_ ? pa_context_errno(context_) : PA_ERR_CONNECTIONREFUSED;
  // Guarantees a non-zero code in the error, even when libpulse has none to report.
  if (code == 0) code = PA_ERR_UNKNOWN;
  AppError error{-code, QStringLiteral("Sound server (%1): %2")
                            .arg(QLatin1String(what), QString::fromUtf8(pa_strerror(code)))};
  recordError(error);
  return error;
}

AppError PulseAudioBackend::recordTimeout() {
  AppError error{-PA_ERR_TIMEOUT, QStringLiteral("Sound server: %1").arg(QString::fromUtf8(pa_strerror(PA_ERR_TIMEOUT)))};
  recordError(error);
  return error;
}

void PulseAudioBackend::recordError(AppError error) {
  std::lock_guard guard(errorMutex_);
  lastError_ = std::move(error);
}

AppError PulseAudioBackend::lastError() const {
  std::lock_guard guard(errorMutex_);
  return lastError_;
}

// Only the loss of a connection that had been ready is announced, and once: a failed attempt finds
// contextWasReady_ false and stays silent.
void PulseAudioBackend::contextStateChanged(bool ready, bool ended) {
  if (ready) contextWasReady_ = true;
  if (ended && std::exchange(contextWasReady_, false)) notifyDevicesChanged();
}

// Observers run with observersMutex_ held, so removeDevicesObserver() waits for a running round
// and the observer is not called after it returns. An observer must not add or remove observers,
// which would change the map being walked. Callbacks come here already holding the loop lock, so
// never take that lock while holding this mutex.
void PulseAudioBackend::notifyDevicesChanged() {
  std::lock_guard guard(observersMutex_);
  for (const auto& [token, observer] : observers_) observer();
}

int PulseAudioBackend::addDevicesObserver(std::function<void()> observer) {
  {
    LoopLock lock(mainloop_);
    // The result is ignored on purpose: observers belong to the backend, not to the context, so
    // one added while the server is away starts to hear events once a later call connects.
    ensureConnected();  // events only flow on a live, subscribed connection
  }
  std::lock_guard guard(observersMutex_);
  const int token = nextObserverToken_++;
  observers_.emplace(token, std::move(observer));
  return token;
}

void PulseAudioBackend::removeDevicesObserver(int token) {
  std::lock_guard guard(observersMutex_);
  observers_.erase(token);
}

// Includes the monitors of outputs, marked as such. An empty list can mean failure as well as no
// devices; lastError() holds the reason for a failure.
std::vector<AudioDevice> PulseAudioBackend::captureDevices() {
  LoopLock lock(mainloop_);
  if (!ensureConnected()) return {};
  SourceListReply reply;
  pa_operation* op = pa_context_get_source_info_list(context_, onSourceInfo, &reply);
  if (!awaitOperation(lock, op, reply)) {
    recordContextError("sources");
    return {};
  }
  return reply.devices;
}

std::optional<PulseAudioBackend::ServerNames> PulseAudioBackend::serverNames() {
  LoopLock lock(mainloop_);
  if (!ensureConnected()) return std::nullopt;
  ServerInfoReply reply;
  pa_operation* op = pa_context_get_server_info(context_, onServerInfo, &reply);
  if (!awaitOperation(lock, op, reply)) {
    recordContextError("server");
    return std::nullopt;
  }
  return ServerNames{reply.defaultSource, reply.defaultSink};
}

std::optional<QString> PulseAudioBackend::defaultCaptureDeviceID() {
  const auto names = serverNames();
  if (!names || names->defaultSource.isEmpty()) return std::nullopt;
  return names->defaultSource;
}

std::optional<QString> PulseAudioBackend::defaultOutputMonitorID() {
  const auto names = serverNames();
  if (!names) return std::nullopt;
  if (names->defaultSink.isEmpty()) {
    recordError(AppError{-PA_ERR_NOENTITY, QStringLiteral("Sound server: there is no output to record.")});
    return std::nullopt;
  }
  // serverNames() released the lock on return, so the connection may have been lost in between and
  // is checked again.
  LoopLock lock(mainloop_);
  if (!ensureConnected()) return std::nullopt;
  SinkMonitorReply reply;
  const QByteArray sink = names->defaultSink.toUtf8();
  pa_operation* op = pa_context_get_sink_info_by_name(context_, sink.constData(), onSinkInfo, &reply);
  if (!awaitOperation(lock, op, reply)) {
    recordContextError("sink");
    return std::nullopt;
  }
  return reply.monitor;
}

// The stream holds a shared reference to the backend and so keeps the connection's owner alive.
// The handler can be called before this function returns, as soon as the stream is recording.
OpenedCapture PulseAudioBackend::openCapture(const QString& deviceID, AudioFormat format,
                                             AudioSampleHandler handler, AudioDropCounters& counters) {
  auto stream = std::make_unique<PulseCaptureStream>(shared_from_this(), format, std::move(handler), counters);
  {
    LoopLock lock(mainloop_);
    if (!ensureConnected()) return lastError();
    if (auto error = stream->connect(lock, deviceID)) {
      lock.unlock();
      stream.reset();  // takes the lock itself
      return *error;
    }
  }
  return std::unique_ptr<AudioCaptureStream>(std::move(stream));
}

std::shared_ptr<AudioBackend> sharedAudioBackend() {
  static std::mutex mutex;
  // Weak, so the connection closes when its last user lets go, and the next call makes a new
  // backend. The mutex keeps two simultaneous first callers from creating one each.
  static std::weak_ptr<PulseAudioBackend> shared;
  std::lock_guard guard(mutex);
  auto backend = shared.lock();
  if (!backend) {
    backend = PulseAudioBackend::create();
    shared = backend;
  }
  return backend;
}

}  // namespace qv
