#pragma once
// Turns one capture target (a display, a followed window or an area) into a
// stream of BGRA frames handed to `onVideo`, and publishes where the captured
// content lies on the desktop. An idle screen sends no frames: a frame is read
// only when the window system reports a change, at most `fps` times a second
// (reads keep a steady cadence; no two come closer than 1/fps less 0.75 ms).
// A followed window's frames keep the size they had at start; a resized window
// is fitted inside it (ScreenFraming.h).
//
// Threads: `start` and `stop` come from one caller at a time, on any thread,
// including from inside `onVideo` and `onError`. A capture thread reads the
// pictures; no callback ever runs on it, so `stop` (which joins it) is safe
// from those callbacks. `frameLock_` guards the content frame and window
// tracking, read by the engine from its render queue and the main thread.

#include "capture/AudioDropCounters.h"
#include "capture/CapturePlan.h"
#include "capture/ScreenDescription.h"
#include "capture/ScreenGrabber.h"
#include "imaging/PixelBuffer.h"
#include "media/AudioSamples.h"
#include "model/SourceDescriptions.h"
#include "platform/AppError.h"
#include "platform/SerialQueue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qv {

class SystemAudioSource;

class ScreenSource {
 public:
  // A frame and its capture time (hostTimeNanos, taken right before it was read).
  using VideoCallback = std::function<void(const PixelBuffer& frame, int64_t hostTimeNanos)>;
  using AudioCallback = std::function<void(const AudioSamples& samples)>;
  using ErrorCallback = std::function<void(const AppError& error)>;
  using GrabberFactory = std::function<std::variant<std::unique_ptr<ScreenGrabber>, AppError>()>;

  // Set before the first start; not changed while capture runs.
  // Runs on the queue "digital.orvel.Quorvane.screen.video".
  VideoCallback onVideo;
  // Runs on the queue "digital.orvel.Quorvane.screen.audio".
  AudioCallback onAudio;
  // Told once when a running capture ends by itself (its window closed). Runs
  // on "digital.orvel.Quorvane.screen.video", after every frame of that capture;
  // not called for a capture that was stopped or replaced in the meantime.
  ErrorCallback onError;

  // Frames waiting for `onVideo` beyond this are dropped, not queued.
  static constexpr int queueDepth = 6;

  // What was dropped since this source was made; any thread.
  struct Drops {
    uint64_t queueFull = 0;   // frames read while `queueDepth` were still waiting for `onVideo`
    uint64_t unreadable = 0;  // changes whose picture could not be read or framed
    AudioDropCounts systemAudio;  // what the desktop's sound lost, over every start with it
    friend bool operator==(const Drops&, const Drops&) = default;
  };

  // `makeGrabber` opens the window-system connection for each start.
  explicit ScreenSource(GrabberFactory makeGrabber = makeScreenGrabber);
  ~ScreenSource();
  ScreenSource(const ScreenSource&) = delete;
  ScreenSource& operator=(const ScreenSource&) = delete;

  // Stops any running capture, then captures `target`; with `audio`, also what
  // the desktop plays. `screens` are the toolkit's screens, described on the
  // main thread (screenDescriptions()). Returns once frames are being read, or
  // with the reason nothing runs. Sound that can't be had (no sound server)
  // doesn't stop the picture: the start succeeds and `systemAudioFailure` says why.
  std::optional<AppError> start(const CaptureTarget& target, int fps, bool audio,
                                const std::vector<ScreenDescription>& screens);
  // Stops whatever runs; once it returns no callback of that capture runs any more
  // (called from a callback, the one running now finishes).
  void stop();

  // Re-reads a followed window's place, at most every 0.25 s.
  void refreshWindowFrame();
  Rect contentFrame() const;
  bool isDeviceCapture() const;

  // The pointer in the space of contentFrame() (desktop points, y up), with
  // the picture it shows, as the window system answered the previous call (the
  // first call waits for an answer); nothing when it can't be read. Any
  // thread; meant for one caller that asks once a frame.
  struct PointerNow {
    Point location;
    std::optional<CursorImage> shape;
  };
  std::optional<PointerNow> pointer();
  // Whether a capture thread is running now.
  bool isCapturing() const;
  Drops drops() const;
  // Why the last start runs without the desktop's sound it was asked for.
  std::optional<AppError> systemAudioFailure() const;

  // When the read after one made at `now` is due, that one having been due at
  // `due`: still on the cadence when `now` is at most `cadenceSlack` late,
  // else `period` after `now`.
  using Clock = std::chrono::steady_clock;
  static constexpr auto cadenceSlack = std::chrono::microseconds(750);
  static Clock::time_point nextReadTime(Clock::time_point due, Clock::time_point now, Clock::duration period);

  // Cabled phones and tablets can't be captured here: always empty.
  static std::vector<MediaDeviceInfo> discoverDevices() { return {}; }

 private:
  struct Running {
    std::unique_ptr<ScreenGrabber> grabber;
    CapturePlan plan;
  };

  std::variant<Running, AppError> prepare(const CaptureTarget& target, const std::vector<ScreenDescription>& screens);
  void stopCapture();
  void captureLoop(std::unique_ptr<ScreenGrabber> grabber, CapturePlan plan, int fps, uint64_t generation);
  void deliver(PixelBuffer frame, int64_t hostTimeNanos, uint64_t generation);
  void endWithError(AppError error, uint64_t generation);
  std::optional<AppError> startAudio();
  // The reader connection, opened on first use; call with windowReaderLock_ held.
  ScreenGrabber* windowReader();

  GrabberFactory makeGrabber_;
  // Made on the first start with audio, so a source that never records sound
  // never talks to the sound server.
  std::unique_ptr<SystemAudioSource> systemAudio_;
  // The same source for drops(), which any thread may call while a start makes it.
  std::atomic<const SystemAudioSource*> systemAudioMade_{nullptr};

  mutable std::mutex frameLock_;
  Rect contentFrame_;
  std::optional<uint32_t> trackedWindowID_;
  int64_t lastWindowRefresh_ = 0;  // hostTimeNanos
  bool isDeviceCapture_ = false;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  std::vector<ScreenDescription> screensAtStart_;
  std::optional<AppError> systemAudioFailure_;

  // Held by start and stop while they change what runs; never by a callback's
  // queue while it waits for that queue.
  std::mutex lifecycle_;
  std::mutex stopMutex_;
  std::condition_variable stopWake_;
  bool stopping_ = false;
  std::thread capture_;
  // Each start gets a new number; queued work of an older one is discarded.
  std::atomic<uint64_t> generation_{0};
  std::atomic<int> framesInFlight_{0};
  std::atomic<bool> running_{false};
  std::atomic<uint64_t> droppedQueueFull_{0};
  std::atomic<uint64_t> droppedUnreadable_{0};

  // A connection of its own for window-place and pointer reads, which come
  // from the engine's threads rather than the capture thread.
  std::mutex windowReaderLock_;
  std::unique_ptr<ScreenGrabber> windowReader_;

  // Last, so it is emptied and joined first when the source goes, while
  // everything its tasks touch is still there.
  SerialQueue videoQueue_;
};

}  // namespace qv
