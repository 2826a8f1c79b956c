#pragma once
// Turns one capture target (a display, a followed window or an area) into a
// stream of BGRA frames handed to `onVideo`, and publishes where the captured
// content lies on the desktop. An idle screen sends no frames: a frame is read
// only when the window system reports a change, at most `fps` times a second.
//
// Threads: `start` and `stop` come from one caller at a time, off the main thread
// or on it; a capture thread reads the pictures; `onVideo` runs on the queue
// "digital.orvel.Quorvane.screen.video", `onAudio` on "…screen.audio" (the system
// audio source's queue), `onError` on the capture thread.
// `frameLock_` guards the content frame and window tracking, read by the engine
// from its render queue and the main thread.

#include "capture/AudioSamples.h"
#include "capture/CapturePlan.h"
#include "capture/ScreenGrabber.h"
#include "imaging/PixelBuffer.h"
#include "model/SourceDescriptions.h"
#include "platform/AppError.h"
#include "platform/SerialQueue.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qv {

class SystemAudioSource;

class ScreenSource {
 public:
  // A frame and its capture time in seconds of the monotonic clock.
  using VideoCallback = std::function<void(const PixelBuffer& frame, double hostTimeSeconds)>;
  using AudioCallback = std::function<void(const AudioSamples& samples)>;
  using ErrorCallback = std::function<void(const AppError& error)>;

  // Set before the first start; not changed while capture runs.
  VideoCallback onVideo;
  AudioCallback onAudio;
  ErrorCallback onError;

  // Frames waiting for `onVideo` beyond this are dropped, not queued.
  static constexpr int queueDepth = 6;

  ScreenSource();
  ~ScreenSource();
  ScreenSource(const ScreenSource&) = delete;
  ScreenSource& operator=(const ScreenSource&) = delete;

  // Stops any running capture, then captures `target`; with `audio`, also what
  // the desktop plays. Returns once frames are being read, or with the reason
  // nothing runs.
  std::optional<AppError> start(const CaptureTarget& target, int fps, bool audio);
  // Stops whatever runs; when it returns no further frame of it is delivered.
  void stop();

  // Re-reads a followed window's place, at most every 0.25 s.
  void refreshWindowFrame();
  Rect contentFrame() const;
  bool isDeviceCapture() const;
  // Whether a capture thread is running now.
  bool isCapturing() const;

  // Cabled phones and tablets can't be captured here: always empty.
  static std::vector<MediaDeviceInfo> discoverDevices() { return {}; }

 private:
  void captureLoop(std::unique_ptr<ScreenGrabber> grabber, int fps, std::optional<uint32_t> windowID);
  void deliver(PixelBuffer frame, double hostTimeSeconds);
  static double hostTimeSeconds();

  std::optional<AppError> startAudio();

  SerialQueue videoQueue_;
  // Made on the first start with audio, so a source that never records sound
  // never talks to the sound server.
  std::unique_ptr<SystemAudioSource> systemAudio_;

  mutable std::mutex frameLock_;
  Rect contentFrame_;
  std::optional<uint32_t> trackedWindowID_;
  double lastWindowRefresh_ = 0;
  bool isDeviceCapture_ = false;
  std::vector<ScreenDescription> screensAtStart_;

  std::mutex stopMutex_;
  std::condition_variable stopWake_;
  bool stopping_ = false;
  std::thread capture_;
  std::atomic<int> framesInFlight_{0};
  std::atomic<bool> running_{false};

  // A connection of its own for window-place reads, which come from the
  // engine's threads rather than the capture thread.
  std::mutex windowReaderLock_;
  std::unique_ptr<ScreenGrabber> windowReader_;
};

}  // namespace qv
