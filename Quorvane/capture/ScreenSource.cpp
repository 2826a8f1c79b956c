/*
 * Captures a display or one followed window on a thread of its own and passes the frames to a
 * callback on the video queue, with system audio beside it when asked. A start ends the capture
 * before it, plans the target, publishes the plan under frameLock_ and launches the loop that
 * waits, grabs, fits and delivers. Each stop raises generation_, so work still queued from an
 * earlier capture is recognised and skipped. Pointer and window-frame queries go through a second
 * grabber under windowReaderLock_, because the capture thread owns the first.
 */
#include "capture/ScreenSource.h"

#include "capture/CaptureErrors.h"
#include "capture/CaptureQueues.h"
#include "capture/ScreenFraming.h"
#include "capture/SystemAudioSource.h"
#include "platform/HostClock.h"

#include <algorithm>
#include <chrono>

namespace qv {

namespace {

constexpr int64_t windowRefreshIntervalNanos = 250'000'000;
// Bounds one wait for a change, and with it how long a stop may have to wait on an idle screen.
constexpr auto idlePoll = std::chrono::milliseconds(50);

}  // namespace

ScreenSource::ScreenSource(GrabberFactory makeGrabber)
    : makeGrabber_(std::move(makeGrabber)), videoQueue_(captureQueues::screenVideo) {}

ScreenSource::~ScreenSource() { stop(); }

std::optional<AppError> ScreenSource::start(const CaptureTarget& target, int fps, bool audio,
                                            const std::vector<ScreenDescription>& screens) {
  std::lock_guard life(lifecycle_);
  // The old thread is joined before any shared state changes, and the generation raised here is
  // the one handed to the new thread below.
  stopCapture();
  auto prepared = prepare(target, screens);
  if (auto* error = std::get_if<AppError>(&prepared)) return *error;
  Running& running = std::get<Running>(prepared);
  std::optional<AppError> audioFailure;
  // Comes after prepare, so a target that can't be captured starts no audio. A failure here
  // doesn't fail the start; it is kept for systemAudioFailure().
  if (audio) audioFailure = startAudio();
  const CapturePlan& plan = running.plan;
  {
    std::lock_guard lock(frameLock_);
    systemAudioFailure_ = audioFailure;
    contentFrame_ = plan.contentFrame;
    trackedWindowID_ = plan.trackedWindowID;
    isDeviceCapture_ = false;
    outputWidth_ = plan.outputWidth;
    outputHeight_ = plan.outputHeight;
    screensAtStart_ = screens;
  }
  {
    std::lock_guard lock(stopMutex_);
    // Must be cleared before the thread starts, or the loop would return at its first wait.
    stopping_ = false;
  }
  // Set before the thread exists: a loop that ends at once clears it, and setting it afterwards
  // would overwrite that.
  running_ = true;
  capture_ = std::thread(&ScreenSource::captureLoop, this, std::move(running.grabber), plan, std::clamp(fps, 1, 240),
                         generation_.load());
  return std::nullopt;
}

// Opens the connection, works out the plan and begins reading. A window that
// went away between the listing and the start is captured as the first display.
std::variant<ScreenSource::Running, AppError> ScreenSource::prepare(const CaptureTarget& target,
                                                                   const std::vector<ScreenDescription>& screens) {
  // Targets with no counterpart here fail before any connection is made.
  if (target.as<CaptureTarget::Device>() || target.as<CaptureTarget::Mirroring>()) {
    // std::get throws if planCapture returns a plan, so planCapture has to refuse both of these
    // kinds.
    return std::get<AppError>(planCapture(target, {}, {}, screens));
  }
  auto made = makeGrabber_ ? makeGrabber_() : makeScreenGrabber();
  if (auto* error = std::get_if<AppError>(&made)) return *error;
  Running running{std::move(std::get<std::unique_ptr<ScreenGrabber>>(made)), {}};
  ScreenGrabber& grabber = *running.grabber;

  auto planned = planCapture(target, grabber.displays(), grabber.windows(), screens);
  if (auto* error = std::get_if<AppError>(&planned)) return *error;
  running.plan = std::get<CapturePlan>(planned);
  auto error = grabber.begin(running.plan.source);
  if (error && std::holds_alternative<ScreenGrabber::FollowedWindow>(running.plan.source)) {
    planned = planCapture(CaptureTarget::display(std::nullopt), grabber.displays(), {}, screens);
    if (auto* fallbackError = std::get_if<AppError>(&planned)) return *fallbackError;
    // The whole plan is replaced, so output size, content frame and tracked window keep matching
    // the source that is captured.
    running.plan = std::get<CapturePlan>(planned);
    error = grabber.begin(running.plan.source);
  }
  if (error) return *error;
  return running;
}

std::optional<AppError> ScreenSource::startAudio() {
  if (!systemAudio_) {
    systemAudio_ = std::make_unique<SystemAudioSource>();
    systemAudio_->onSamples = [this](const AudioSamples& samples) {
      if (onAudio) onAudio(samples);
    };
    // Lets drops() reach the audio source without lifecycle_. The source is made once and kept
    // across restarts, so the pointer stays valid.
    systemAudioMade_ = systemAudio_.get();
  }
  return systemAudio_->start();
}

void ScreenSource::stop() {
  {
    // Released before the wait on the queue below: a callback running there may call stop or start
    // itself, and would block on this lock while we waited for it.
    std::lock_guard life(lifecycle_);
    stopCapture();
  }
  // Frames already queued are discarded (their capture is over); waiting for the
  // queue makes sure none is still inside `onVideo` when this returns. From the
  // queue itself this runs inline and only the running callback remains.
  videoQueue_.sync([] {});
}

// With `lifecycle_` held.
void ScreenSource::stopCapture() {
  // Raised before the join, so that frames the thread still queues while winding down are stale
  // too.
  ++generation_;
  if (systemAudio_) systemAudio_->stop();
  if (capture_.joinable()) {
    {
      std::lock_guard lock(stopMutex_);
      // Changed under the mutex so that the loop can't check it, miss the notification and then
      // sleep on.
      stopping_ = true;
    }
    stopWake_.notify_all();
    capture_.join();
  }
}

// A read a little behind its time keeps the cadence, so wake-up delays don't
// lower the rate; one later than that (a change after an idle spell) starts it
// afresh and earns no second frame right behind it.
ScreenSource::Clock::time_point ScreenSource::nextReadTime(Clock::time_point due, Clock::time_point now,
                                                           Clock::duration period) {
  // With a 20 ms period and a read due at 100 ms: made at 103, within the slack, the next is due
  // at 120; made at 180, beyond it, at 200.
  return (now - due <= cadenceSlack ? due : now) + period;
}

bool ScreenSource::isCapturing() const { return running_; }

ScreenSource::Drops ScreenSource::drops() const {
  const SystemAudioSource* audio = systemAudioMade_.load();
  return {droppedQueueFull_.load(), droppedUnreadable_.load(), audio ? audio->dropCounts() : AudioDropCounts{}};
}

void ScreenSource::captureLoop(std::unique_ptr<ScreenGrabber> grabber, CapturePlan plan, int fps,
                               uint64_t generation) {
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  auto next = Clock::now();
  // Clears running_ on every way out of the loop, so isCapturing() also turns false when the
  // followed window closes.
  struct Finished {
    std::atomic<bool>& running;
    ~Finished() { running = false; }
  } finished{running_};
  const auto* window = std::get_if<ScreenGrabber::FollowedWindow>(&plan.source);
  ScreenFramer framer(plan.outputWidth, plan.outputHeight);
  for (;;) {
    {
      std::unique_lock lock(stopMutex_);
      // Sleeps until the next read is due but wakes at once for a stop. After an idle poll the due
      // time has already passed, so this only checks the flag.
      if (stopWake_.wait_until(lock, next, [this] { return stopping_; })) return;
    }
    if (!grabber->waitForChange(idlePoll)) continue;
    // Taken before the grab, so the time spent copying pixels doesn't make the stamp late.
    const int64_t time = hostTimeNanos();
    next = nextReadTime(next, Clock::now(), period);
    PixelBuffer picture = grabber->grab();
    // A null picture alone doesn't end the capture: the window must also have no frame any more.
    // Otherwise the picture counts as unreadable below and the loop tries again.
    if (!picture && window && !grabber->windowFrame(window->id)) {
      // The followed window is gone: the capture ends, as a stopped stream would.
      endWithError(captureErrors::capturedWindowClosed(), generation);
      return;
    }
    PixelBuffer frame = window ? framer.frame(picture) : picture;
    if (!frame) {
      ++droppedUnreadable_;
      continue;
    }
    deliver(std::move(frame), time, generation);
  }
}

void ScreenSource::deliver(PixelBuffer frame, int64_t hostTimeNanos, uint64_t generation) {
  if (!onVideo) return;
  // fetch_add returns the count before this frame, so at most queueDepth frames wait or run at
  // once. When full, the new frame is dropped and its count taken back; the queued ones stay.
  if (framesInFlight_.fetch_add(1) >= queueDepth) {
    --framesInFlight_;
    ++droppedQueueFull_;
    return;
  }
  videoQueue_.async([this, frame = std::move(frame), hostTimeNanos, generation] {
    if (generation == generation_) onVideo(frame, hostTimeNanos);
    // Stale frames are counted down as well, or they would use up the queue's places for the next
    // capture.
    --framesInFlight_;
  });
}

// Raised on the video queue, behind the frames already there, so the handler
// may stop or restart this source.
void ScreenSource::endWithError(AppError error, uint64_t generation) {
  videoQueue_.async([this, error = std::move(error), generation] {
    if (generation == generation_ && onError) onError(error);
  });
}

// Copies what it needs under frameLock_, asks the window system without that lock, then takes it
// again to store the result, so readers of the content frame don't wait for the window system.
void ScreenSource::refreshWindowFrame() {
  uint32_t id = 0;
  std::vector<ScreenDescription> screens;
  int width = 0, height = 0;
  {
    std::lock_guard lock(frameLock_);
    if (!trackedWindowID_) return;
    const int64_t now = hostTimeNanos();
    if (!(now - lastWindowRefresh_ > windowRefreshIntervalNanos)) return;
    // Noted before the query, so other callers skip theirs meanwhile and a failed read isn't
    // repeated until the interval has passed.
    lastWindowRefresh_ = now;
    id = *trackedWindowID_;
    screens = screensAtStart_;
    width = outputWidth_;
    height = outputHeight_;
  }
  std::optional<IntRect> frame;
  {
    std::lock_guard lock(windowReaderLock_);
    if (ScreenGrabber* reader = windowReader()) frame = reader->windowFrame(id);
  }
  // When the window can't be found, the last known content frame stays.
  if (!frame) return;
  const Rect content = framedContent(appKitRect(frame->rect(), screens), frame->width, frame->height, width, height);
  std::lock_guard lock(frameLock_);
  contentFrame_ = content;
}

// Call with windowReaderLock_ held. If no grabber can be made this returns null, and the next call
// tries again.
ScreenGrabber* ScreenSource::windowReader() {
  if (!windowReader_) {
    auto made = makeGrabber_ ? makeGrabber_() : makeScreenGrabber();
    if (auto* grabber = std::get_if<std::unique_ptr<ScreenGrabber>>(&made)) windowReader_ = std::move(*grabber);
  }
  return windowReader_.get();
}

std::optional<ScreenSource::PointerNow> ScreenSource::pointer() {
  std::optional<ScreenGrabber::Pointer> read;
  {
    std::lock_guard lock(windowReaderLock_);
    if (ScreenGrabber* reader = windowReader()) read = reader->pointerOneBehind();
  }
  if (!read) return std::nullopt;
  std::vector<ScreenDescription> screens;
  {
    std::lock_guard lock(frameLock_);
    screens = screensAtStart_;
  }
  PointerNow now{desktopPoint(read->location, screens), std::move(read->shape)};
  // The same scale desktopPoint divides by, so the pointer's picture and its location agree.
  // Without a usable scale the shape keeps its own value.
  if (now.shape && !screens.empty() && screens.front().scale > 0) now.shape->pixelsPerPoint = screens.front().scale;
  return now;
}

Rect ScreenSource::contentFrame() const {
  std::lock_guard lock(frameLock_);
  return contentFrame_;
}

bool ScreenSource::isDeviceCapture() const {
  std::lock_guard lock(frameLock_);
  return isDeviceCapture_;
}

// The outcome of the last start that got past prepare; nothing when audio started or wasn't asked
// for.
std::optional<AppError> ScreenSource::systemAudioFailure() const {
  std::lock_guard lock(frameLock_);
  return systemAudioFailure_;
}

}  // namespace qv
