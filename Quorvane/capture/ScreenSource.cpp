#include "capture/ScreenSource.h"

#include "capture/CaptureQueues.h"
#include "capture/ShareableContent.h"
#include "capture/SystemAudioSource.h"
#include "platform/Localization.h"

#include <algorithm>
#include <chrono>

namespace qv {

namespace {

constexpr double windowRefreshInterval = 0.25;
constexpr auto idlePoll = std::chrono::milliseconds(50);

}  // namespace

ScreenSource::ScreenSource() : videoQueue_(captureQueues::screenVideo) {}

ScreenSource::~ScreenSource() { stop(); }

double ScreenSource::hostTimeSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<AppError> ScreenSource::start(const CaptureTarget& target, int fps, bool audio) {
  stop();
  // Targets with no counterpart here fail before any connection is made.
  if (target.as<CaptureTarget::Device>() || target.as<CaptureTarget::Mirroring>()) {
    return std::get<AppError>(planCapture(target, {}, {}, {}));
  }
  auto made = makeScreenGrabber();
  if (auto* error = std::get_if<AppError>(&made)) return *error;
  auto grabber = std::move(std::get<std::unique_ptr<ScreenGrabber>>(made));

  const std::vector<ScreenDescription> screens = screenDescriptions();
  auto planned = planCapture(target, grabber->displays(), grabber->windows(), screens);
  if (auto* error = std::get_if<AppError>(&planned)) return *error;
  const CapturePlan& plan = std::get<CapturePlan>(planned);
  if (auto error = grabber->begin(plan.source)) return error;
  if (audio) {
    if (auto error = startAudio()) return error;
  }

  {
    std::lock_guard lock(frameLock_);
    contentFrame_ = plan.contentFrame;
    trackedWindowID_ = plan.trackedWindowID;
    isDeviceCapture_ = false;
    screensAtStart_ = screens;
  }
  stopping_ = false;
  running_ = true;
  capture_ = std::thread(&ScreenSource::captureLoop, this, std::move(grabber), std::clamp(fps, 1, 240),
                         plan.trackedWindowID);
  return std::nullopt;
}

std::optional<AppError> ScreenSource::startAudio() {
  if (!systemAudio_) {
    systemAudio_ = std::make_unique<SystemAudioSource>();
    systemAudio_->onSamples = [this](const AudioSamples& samples) {
      if (onAudio) onAudio(samples);
    };
  }
  return systemAudio_->start();
}

void ScreenSource::stop() {
  if (systemAudio_) systemAudio_->stop();
  if (capture_.joinable()) {
    {
      std::lock_guard lock(stopMutex_);
      stopping_ = true;
    }
    stopWake_.notify_all();
    capture_.join();
  }
  // Frames already handed to the queue are delivered before stop returns.
  videoQueue_.sync([] {});
}

bool ScreenSource::isCapturing() const { return running_; }

void ScreenSource::captureLoop(std::unique_ptr<ScreenGrabber> grabber, int fps, std::optional<uint32_t> windowID) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  auto next = Clock::now();
  struct Finished {
    std::atomic<bool>& running;
    ~Finished() { running = false; }
  } finished{running_};
  for (;;) {
    {
      std::unique_lock lock(stopMutex_);
      if (stopWake_.wait_until(lock, next, [this] { return stopping_; })) return;
    }
    if (!grabber->waitForChange(idlePoll)) continue;
    const double time = hostTimeSeconds();
    PixelBuffer frame = grabber->grab();
    const auto now = Clock::now();
    next = std::max(next + period, now - period);
    if (frame) {
      deliver(std::move(frame), time);
    } else if (windowID && !grabber->windowFrame(*windowID)) {
      // The followed window is gone: the capture ends, as a stopped stream would.
      if (onError) onError(AppError{13, localized(QStringLiteral("The captured window was closed."))});
      return;
    }
  }
}

void ScreenSource::deliver(PixelBuffer frame, double hostTimeSeconds) {
  if (!onVideo) return;
  if (framesInFlight_.fetch_add(1) >= queueDepth) {
    --framesInFlight_;
    return;
  }
  videoQueue_.async([this, frame = std::move(frame), hostTimeSeconds] {
    onVideo(frame, hostTimeSeconds);
    --framesInFlight_;
  });
}

void ScreenSource::refreshWindowFrame() {
  uint32_t id = 0;
  std::vector<ScreenDescription> screens;
  {
    std::lock_guard lock(frameLock_);
    if (!trackedWindowID_) return;
    const double now = hostTimeSeconds();
    if (!(now - lastWindowRefresh_ > windowRefreshInterval)) return;
    lastWindowRefresh_ = now;
    id = *trackedWindowID_;
    screens = screensAtStart_;
  }
  std::optional<IntRect> frame;
  {
    std::lock_guard lock(windowReaderLock_);
    if (!windowReader_) {
      auto made = makeScreenGrabber();
      if (auto* grabber = std::get_if<std::unique_ptr<ScreenGrabber>>(&made)) windowReader_ = std::move(*grabber);
    }
    if (windowReader_) frame = windowReader_->windowFrame(id);
  }
  if (!frame) return;
  std::lock_guard lock(frameLock_);
  contentFrame_ = appKitRect(frame->rect(), screens);
}

Rect ScreenSource::contentFrame() const {
  std::lock_guard lock(frameLock_);
  return contentFrame_;
}

bool ScreenSource::isDeviceCapture() const {
  std::lock_guard lock(frameLock_);
  return isDeviceCapture_;
}

}  // namespace qv
