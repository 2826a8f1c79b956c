#pragma once
// The live sources: owns the screen, camera and microphone sources, starts and
// sets them up from the settings, and feeds what they capture to the engine's
// frame-lock group. That group (LiveFrames) stays the engine's, since the
// render tick, recording and the stream state share it with these callbacks.
// Publishes what the camera offers and did (aspect, traits, formats, automatic
// framing, switches) and how many capture starts ran; a change announces
// itself through the engine's `changed`. Whether the screen is captured stays
// the engine's `sourcesRunning` and the microphone level its `micLevel`; the
// capture reports both through the wiring. Also shows the outline around a
// captured area through the view's handler. The engine owns one for its run.
//
// Threads: every call runs on the main thread, except the `…Arrived`
// callbacks, each on its source's own queue: they touch only the frame-lock
// group, their own throttles and the stream output, and hop to the main
// thread through the engine's `onMain` (a face goes to the render side through
// `onRender`).

#include "capture/CameraFormatInfo.h"
#include "capture/CameraMask.h"
#include "capture/CameraTraits.h"
#include "capture/SourceDrops.h"
#include "engine/EngineAccess.h"
#include "imaging/PixelBuffer.h"
#include "model/CameraFormatChoice.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScreen;
class QTimer;

namespace qv {

class CameraSource;
class CaptureAccess;
class LiveFrames;
class MicrophoneSource;
class ProgramOutput;
class ScreenSource;
class SourceCatalog;
struct AppError;
struct AudioSamples;
struct CameraSample;

// Where the outline around a captured area goes: that rectangle (display
// points, top-left origin) on that display.
struct AreaOutlinePlacement {
  Rect area;
  std::optional<uint32_t> displayID;
  friend bool operator==(const AreaOutlinePlacement&, const AreaOutlinePlacement&) = default;
};

class LiveCapture {
 public:
  static constexpr double micLevelIntervalSeconds = 0.05;
  // A microphone that sends nothing this long (unplugged, its stream ended) shows silence.
  static constexpr int micSilentAfterMs = 500;

  // What the capture reaches of the engine beyond EngineAccess; each lives as
  // long as the capture.
  struct Wiring {
    LiveFrames* frames = nullptr;          // any thread
    SourceCatalog* sources = nullptr;      // main thread
    const CaptureAccess* access = nullptr; // the camera and microphone decisions; main thread
    bool watchDevices = true;              // a microphone change lists the devices again
    // Publishes whether the screen is captured (the engine's `sourcesRunning`). Main thread.
    std::function<void(bool)> setRunning;
    // Publishes the microphone level (the engine's `micLevel`). Main thread.
    std::function<void(float)> publishMicLevel;
    // The stream output of the engine's list (null: none). Microphone queue.
    std::function<std::shared_ptr<ProgramOutput>()> streamOutput;
  };

  LiveCapture(EngineAccess engine, Wiring wiring, std::unique_ptr<ScreenSource> screen,
              std::unique_ptr<CameraSource> camera, std::unique_ptr<MicrophoneSource> microphone);
  ~LiveCapture();

  LiveCapture(const LiveCapture&) = delete;
  LiveCapture& operator=(const LiveCapture&) = delete;

  // Starts screen capture for the current settings on a later turn of the
  // event loop (the start itself runs on the main thread).
  void startCapture();
  void setUpCamera();
  void setUpMicrophone();
  // Stops the screen and the camera and ends the microphone; no callback runs
  // afterwards.
  void stop();

  void updateAreaOutline();
  // Shows (a placement) or hides (nothing) the outline around a captured area;
  // the window itself is a view's.
  void setAreaOutlineHandler(std::function<void(const std::optional<AreaOutlinePlacement>&)> handler);
  // Opens the area picker on `screen`, preset with `selection` and the stage's
  // width ÷ height, closing one still open (whose completion then gets
  // nothing); `completion` gets the drawn rectangle (display points, top-left
  // origin) or nothing when cancelled. The picker's window is a view's. Main
  // thread, as is the completion.
  using AreaPickerHandler = std::function<void(QScreen* screen, std::optional<Rect> selection, double stageAspect,
                                               std::function<void(std::optional<Rect>)> completion)>;
  void setAreaPickerHandler(AreaPickerHandler handler);
  // Lets the user draw the area to capture on the chosen display (the first
  // when none is chosen); a drawn area is committed with its display and the
  // area kind. Nothing without a screen or a handler.
  void pickCaptureArea();
  // True when a colour was taken from the camera and stored as the chroma key.
  bool pickChromaKeyColorFromCamera();
  CameraFormatChoice cameraFormatChoice() const;
  void setCameraFormatChoice(const CameraFormatChoice& choice);
  void setCenterStage(bool on);

  // The sources; live as long as the capture.
  ScreenSource& screen() { return *screen_; }
  CameraSource& camera() { return *camera_; }
  // What the sources dropped so far, only those that dropped any, in the order
  // screen, camera, microphone. Main thread (the microphone goes with stop).
  std::vector<SourceDrops> drops() const;

  // Published.
  double cameraAspect() const { return cameraAspect_; }
  const CameraTraits& cameraTraits() const { return cameraTraits_; }
  const std::vector<CameraFormatInfo>& cameraFormats() const { return cameraFormats_; }
  bool centerStageOn() const { return centerStageOn_; }
  // Camera switches that succeeded.
  int cameraSwitchCount() const { return cameraSwitchCount_; }
  // How many capture starts ran.
  int captureStarts() const { return captureStarts_; }

  // ---- callbacks (each on its source's queue) ----
  void screenFrameArrived(const PixelBuffer& frame, int64_t hostTime);
  void systemAudioArrived(const AudioSamples& samples);
  void cameraFrameArrived(const CameraSample& sample, const PixelBuffer& frame);
  void maskArrived(const CameraMask& mask);
  void cameraSwitchConfirmed();
  void faceArrived(std::optional<Rect> face);
  void microphoneSampleArrived(const AudioSamples& samples);
  void microphoneLevelArrived(float level);

 private:
  void wireCallbacks();
  void runCaptureStart();
  void captureStartFailed(const AppError& error);
  void screenCaptureStopped(const AppError& error);
  void publishCameraAspect(double aspect);
  void areaPicked(std::optional<Rect> area, uint32_t displayID);
  double mediaNow() const;
  void showMicLevel(float level);

  EngineAccess engine_;
  Wiring w_;
  LiveFrames& frames_;

  // Published.
  double cameraAspect_ = 16.0 / 9.0;
  CameraTraits cameraTraits_;
  std::vector<CameraFormatInfo> cameraFormats_;
  bool centerStageOn_ = false;
  int cameraSwitchCount_ = 0;
  int captureStarts_ = 0;

  // Main-thread bookkeeping.
  std::function<void(const std::optional<AreaOutlinePlacement>&)> areaOutline_;
  std::optional<AreaOutlinePlacement> areaOutlineShown_;
  AreaPickerHandler areaPicker_;
  // Restarted by every level shown; when it runs out the level falls to silence.
  std::unique_ptr<QTimer> micSilence_;
  // Held weakly by a picker's completion, which may come after the capture is gone.
  std::shared_ptr<LiveCapture*> self_ = std::make_shared<LiveCapture*>(this);

  // Camera queue only.
  double cameraAspectSeen_ = 0;
  // Microphone queue only.
  double lastMicLevelPublish_ = 0;

  std::unique_ptr<ScreenSource> screen_;
  std::unique_ptr<CameraSource> camera_;
  std::unique_ptr<MicrophoneSource> microphone_;
};

}  // namespace qv
