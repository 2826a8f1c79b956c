/*
 * Plays a video clip as if it were a camera, handing out decoded frames at a steady pace from its
 * own thread. open() must succeed before configuring or starting has an effect, and format or
 * duration changes count only between lockForConfiguration and unlockForConfiguration. The setters
 * and the playback loop meet in fields guarded by one mutex. The loop copies those fields for
 * every frame, so a change made while running shows from a following frame on.
 */
#include "capture/FileCamera.h"

#include "media/VideoFileReader.h"
#include "platform/HostClock.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

namespace qv {
namespace {

constexpr uint32_t clipPixelFormat = fourCC('B', 'G', 'R', 'A');
constexpr int fallbackRate = 30;

// The clip's own size at its declared rate; nothing when it can't be read.
std::vector<DeviceFormat> clipFormats(const QString& path) {
  VideoFileReader reader;
  if (!reader.open(path)) return {};
  const Size size = reader.displaySize();
  // The rate is rounded to whole frames: 29.97 becomes 30, with a frame duration of 1/30 second. A
  // rate below 1 is taken as unknown and replaced by the fallback.
  const int rate = reader.frameRate() >= 1 ? static_cast<int>(std::lround(reader.frameRate())) : fallbackRate;
  return {DeviceFormat{clipPixelFormat, static_cast<int>(size.width), static_cast<int>(size.height),
                       {FrameRateRange{double(rate), double(rate), FrameDuration{1, rate}}}}};
}

FrameDuration firstDuration(const std::vector<DeviceFormat>& formats) {
  if (formats.empty() || formats.front().frameRateRanges.empty()) return {1, fallbackRate};
  return formats.front().frameRateRanges.front().minFrameDuration;
}

}  // namespace

// Members are initialized in the order the class declares them. The path must come before the
// formats, which may be read from the clip, and the formats before the duration taken from them.
FileCamera::FileCamera(QString uniqueID, QString name, QString clipPath, std::vector<DeviceFormat> formats)
    : uniqueID_(std::move(uniqueID)),
      name_(std::move(name)),
      clipPath_(std::move(clipPath)),
      formats_(formats.empty() ? clipFormats(clipPath_) : std::move(formats)),
      duration_(firstDuration(formats_)) {}

FileCamera::~FileCamera() { stopRunning(); }

std::optional<DeviceFormat> FileCamera::activeFormat() const {
  std::lock_guard lock(mutex_);
  if (activeIndex_ >= formats_.size()) return std::nullopt;
  return formats_[activeIndex_];
}

FrameDuration FileCamera::activeFrameDuration() const {
  std::lock_guard lock(mutex_);
  return duration_;
}

std::optional<AppError> FileCamera::open() {
  VideoFileReader probe;
  // Probed before the mutex is taken, so opening the file doesn't block other callers. Requiring a
  // format also ensures that a started playback has an entry at the active index.
  const bool readable = !formats_.empty() && probe.open(clipPath_);
  std::lock_guard lock(mutex_);
  opened_ = readable;
  if (readable) return std::nullopt;
  return AppError{EIO, QStringLiteral("%1: %2").arg(name_, QString::fromLocal8Bit(strerror(EIO)))};
}

bool FileCamera::lockForConfiguration() {
  std::lock_guard lock(mutex_);
  if (!opened_) return false;
  configuring_ = true;
  return true;
}

void FileCamera::unlockForConfiguration() {
  std::lock_guard lock(mutex_);
  configuring_ = false;
}

void FileCamera::setActiveFormat(const DeviceFormat& format) {
  std::lock_guard lock(mutex_);
  if (!configuring_) return;
  for (size_t i = 0; i < formats_.size(); ++i) {
    // A format that isn't on the list leaves the active one as it was. The frame duration is not
    // adjusted to the new format.
    if (formats_[i] == format) activeIndex_ = i;
  }
}

void FileCamera::setFrameDuration(FrameDuration duration) {
  std::lock_guard lock(mutex_);
  if (configuring_ && duration.value > 0 && duration.timescale > 0) duration_ = duration;
}

void FileCamera::startRunning(std::function<void(CameraSample)> onSample) {
  std::lock_guard lock(mutex_);
  // Replaced even when already running, so a second start only redirects the samples to the new
  // receiver.
  onSample_ = std::move(onSample);
  if (running_ || !opened_) return;
  if (player_.joinable()) player_.join();  // a playback that ended on its own
  running_ = true;
  player_ = std::thread([this] { play(); });
}

void FileCamera::stopRunning() {
  {
    std::lock_guard lock(mutex_);
    // Changed under the mutex so that the playback thread can't miss the wake-up between testing
    // the flag and going to sleep.
    running_ = false;
  }
  wake_.notify_all();
  // Joined without the mutex, which the playback thread needs in order to finish. A receiver that
  // stops the camera from within its callback is on that very thread, which cannot join itself.
  if (player_.joinable() && player_.get_id() != std::this_thread::get_id()) player_.join();
}

bool FileCamera::isRunning() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void FileCamera::play() {
  VideoFileReader reader;
  if (!reader.open(clipPath_)) return;
  auto due = std::chrono::steady_clock::now();
  std::unique_lock lock(mutex_);
  while (running_) {
    const DeviceFormat format = formats_[activeIndex_];
    const FrameDuration duration = duration_;
    // Decoding runs unlocked so that setters and queries don't wait for it.
    lock.unlock();
    reader.setOutputSize(Size{double(format.width), double(format.height)});
    auto frame = reader.next();
    if (!frame && reader.seek(0)) frame = reader.next();  // the clip loops
    lock.lock();
    if (!frame) break;
    if (onSample_) {
      // The copy stays valid if another start replaces the receiver meanwhile. Calling it unlocked
      // lets it call back into the camera, whose mutex is not recursive.
      auto receiver = onSample_;
      lock.unlock();
      receiver(CameraSample{frame->bgra, hostTimeNanos(), 0, {}});
      lock.lock();
    }
    // Counted from the previous due time, not from now, so decoding time doesn't add up to drift.
    // At 1/30 second each step is 33333333 ns, and after a late frame the following waits are
    // shorter until the pace is regained.
    due += std::chrono::nanoseconds(static_cast<int64_t>(duration.seconds() * 1e9));
    wake_.wait_until(lock, due, [this] { return !running_; });
  }
  running_ = false;  // an unreadable clip ends the capture
}

}  // namespace qv
