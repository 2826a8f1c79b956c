#pragma once
// The live studio's one long-lived object: owns the capture sources, the
// compositor, the render loop and its outputs, and the state the views show.
// Views read the published getters and call the operations; they never own
// anything of the engine's.
//
// Threads:
// - The engine is a QObject of the main thread. Every published field changes
//   on the main thread only, and each change emits its signal there (work on
//   other threads hops over with a queued call, dropped once the engine is gone).
// - The render loop runs on the serial queue "digital.orvel.Quorvane.render";
//   the render-side copies of the settings are touched only there, and the main
//   thread changes them by blocks on that queue.
// - Capture callbacks run on the sources' own queues (LiveCapture) and touch
//   only the frame-lock group (LiveFrames, which stays here) and their own
//   throttles.
// - The destructor stops the render timer, the sources and every timer it owns
//   and waits for them, so nothing of the engine runs after it returns.

#include "capture/CameraDiscovery.h"
#include "capture/ScreenSource.h"
#include "engine/LiveCapture.h"
#include "engine/LiveStreamControl.h"
#include "engine/LiveComposer.h"
#include "engine/LiveFrames.h"
#include "engine/PerformanceMonitor.h"
#include "engine/SourceCatalog.h"
#include "engine/StudioActions.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "engine/TeleprompterController.h"
#include "engine/TimerClock.h"
#include "model/StageDocument.h"
#include "model/StudioSettings.h"
#include "outputs/ProgramFanOut.h"
#include "outputs/StreamState.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

class QTimer;

namespace qv {

class AudioBackend;
class CallPlayback;
class CameraExtensionManager;
class CaptureAccess;
class Compositor;
class DesktopInput;
class DrawingTools;
struct EngineAccess;
struct EngineRenderSide;
class LinkHandler;
class MeetingTimer;
class ProjectControl;
class PreviewOutput;
class ProgramOutput;
class RenderTimer;
class SerialQueue;
class VirtualCameraControl;

class StudioEngine : public QObject {
  Q_OBJECT
 public:
  // What the engine is built on. Empty members mean the real thing; tests swap
  // in what a build machine lacks.
  struct Dependencies {
    CameraDiscovery cameraDiscovery;             // empty: V4L2 cameras
    bool loadVisionModels = true;                // false: no masks, no faces
    std::shared_ptr<AudioBackend> audioBackend;  // null: the shared sound-server connection
    ScreenSource::GrabberFactory makeGrabber;    // empty: the window system's grabber
    std::function<std::unique_ptr<TimerClock>()> makeTimerClock;  // empty: the steady clock
    // Host time in nanoseconds; also the media clock (seconds = nanos / 1e9).
    // Read on any thread. Empty: hostTimeNanos().
    std::function<int64_t()> clock;
    CaptureAccess* access = nullptr;             // null: systemCaptureAccess()
    // How many programs read the virtual camera now. Main thread. Empty: the
    // camera daemon's answer.
    std::function<uint32_t()> virtualCameraReaders;
    // Sets up and watches the virtual camera. Null: the system's.
    std::shared_ptr<CameraExtensionManager> extensionManager;
    // Pointer over the captured content, read once per tick on the render queue.
    // Empty: the window system's pointer over what the screen source captures.
    std::function<PointerReading()> pointer;
    bool watchDevices = true;                    // udev camera hot-plug and microphone changes
  };

  static constexpr double publishIntervalSeconds = 0.25;
  static inline const QString renderQueueLabel = QStringLiteral("digital.orvel.Quorvane.render");

  explicit StudioEngine(QObject* parent = nullptr);
  explicit StudioEngine(Dependencies dependencies, QObject* parent = nullptr);
  ~StudioEngine() override;

  StudioEngine(const StudioEngine&) = delete;
  StudioEngine& operator=(const StudioEngine&) = delete;

  // Starts live work: device lists, capture (on a later turn of the event
  // loop), camera, microphone, area outline, render timer. May run again.
  void start();

  // ---- published state (main thread) -------------------------------------
  // The stage document the engine observes: every commit there saves, schedules
  // the project autosave, copies the value to the render side, restarts what the
  // change needs and begins the transitions and take events it implies.
  StageDocument& document() { return document_; }
  const StageDocument& document() const { return document_; }
  const StudioSettings& settings() const { return document_.settings(); }
  // A commit of the whole value to the document.
  void setSettings(StudioSettings settings);

  // The engine's live fields in their groups, each with its signal; views
  // connect there.
  StudioStatus& status() { return status_; }
  const StudioStatus& status() const { return status_; }
  // The engine's own operations, for views that hold no engine.
  StudioActions actions();
  StageScene layout() const { return status_.layout(); }
  bool isRecording() const { return status_.isRecording(); }
  bool isPaused() const { return status_.isPaused(); }
  double recordElapsed() const { return status_.recordElapsed(); }
  bool virtualCameraOn() const { return status_.virtualCameraOn(); }
  void setVirtualCameraOn(bool on);
  const StreamState& streamState() const { return status_.streamState(); }
  float micLevel() const { return status_.micLevel(); }
  bool sourcesRunning() const { return status_.sourcesRunning(); }
  const PerformanceMonitor::Snapshot& performance() const { return status_.performance(); }
  const std::optional<QString>& errorMessage() const { return status_.errorMessage(); }
  void setErrorMessage(std::optional<QString> message);
  void resetPositions(bool camera, bool screen);

  // ---- devices and capture (main thread; each lives as long as the engine) ----
  // The device lists and their listing.
  SourceCatalog& sources() { return *sources_; }
  const SourceCatalog& sources() const { return *sources_; }
  // The sources, their set-up and their callbacks, which feed `liveFrames`.
  LiveCapture& capture() { return *capture_; }
  const LiveCapture& capture() const { return *capture_; }
  // Lets the user draw the area to capture (LiveCapture::pickCaptureArea).
  void pickCaptureArea() { capture_->pickCaptureArea(); }

  // ---- render loop ---------------------------------------------------------
  // Main thread: (re)starts the strict render timer at the settings' rate.
  void startRenderTimer();
  // One tick on the render queue; from any other thread it runs there and
  // waits. Never while the render queue waits for the caller.
  void renderTick();
  // What the tick shows in the live preview; lives as long as the engine.
  PreviewOutput& previewOutput() { return *preview_; }
  // Every place the tick sends its frame, each by its rule: the preview, the
  // take's program movie, the stream, the virtual camera, and whatever else is
  // added (a null output to measure with). Lives as long as the engine.
  ProgramFanOut& programOutputs() { return outputs_; }
  // The live stream's and the virtual camera's outputs in that list (null:
  // none). The virtual camera receives frames while `virtualCameraOn`, the
  // stream while it is live. Main thread.
  void setStreamOutput(std::shared_ptr<ProgramOutput> output);
  void setVirtualCameraOutput(std::shared_ptr<ProgramOutput> output);
  // Fps of the running render timer (0 before the first start) and how many
  // times it was armed. Main thread.
  int64_t renderTimerFps() const { return renderTimerFps_; }
  int renderTimerStarts() const { return renderTimerStarts_; }

  // ---- stream ----------------------------------------------------------------
  // The stream output's state; any thread. Published on the main thread.
  void streamStateChanged(StreamState state);

  // The frame-lock group (recording start sets the recorder there).
  LiveFrames& liveFrames() { return frames_; }

 signals:
  // The document's value was committed (the document's own `changed`).
  void settingsChanged();
  // Carried on to the status' micLevelChanged.
  void micLevelChanged(float level);
  void statusChanged();           // recordElapsed, performance
  // Any other group of the status changed; views connect to the group instead.
  void changed();

 private:
  // The device lists and the capture, wired to the engine (StudioEngineCapture.cpp).
  void makeCapture();
  // The document's changed(): the live work a new value implies.
  void documentChanged(const StudioSettings& before, const StudioSettings& after);
  void applySettingsChange(const StudioSettings& old);
  // Emits the status' `group` signal and `changed`.
  void announce(void (StudioStatus::*group)());
  void publishStatus(std::optional<double> elapsed, std::optional<PerformanceMonitor::Snapshot> snapshot);
  // Runs the focus-on or focus-off shortcut when the busy state changed since
  // its last run (StudioEngineStreaming.cpp).
  void updateLiveState();
  void beginSceneTransition(StageScene scene, const LayoutParams& params, bool cameraSwitched);
  // The published layout and the render side's parameters and overlays
  // (cross-faded; with `fadeAlways` even to equal ones) of a scene an edit put
  // on stage (StudioEngineScenes.cpp).
  void showSwitchedScene(const StudioScene& scene, bool fadeAlways);
  void beginLayoutTransition(const LayoutParams& params);
  void tick();
  void stopEverything();
  double mediaNow() const;
  int64_t hostNow() const;
  // Runs `work` on the main thread, in the order given; dropped once the engine
  // is gone. The hand-over goes through a lock of ours, so what the work carries
  // is visibly published to the main thread (Qt's own queue is not instrumented).
  void onMain(std::function<void()> work);
  void runMainWork();

  // First, so they outlive every thread the members below own and join: those
  // threads hand work to the main thread up to their end.
  std::mutex mainWorkMutex_;
  std::deque<std::function<void()>> mainWork_;
  Dependencies deps_;

  // Published, first group.
  StageDocument document_;
  // The document's value, read by every section of the engine.
  const StudioSettings& settings_ = document_.settings();
  // Published, the other groups.
  StudioStatus status_;

  // Main-thread bookkeeping.
  int64_t renderTimerFps_ = 0;
  int renderTimerStarts_ = 0;

  // The frame-lock group.
  LiveFrames frames_;

  // Where the tick's frame goes, read by the tick and the microphone queue
  // (the stream's sound); never locked together with the frame lock.
  ProgramFanOut outputs_;
  std::shared_ptr<PreviewOutput> preview_;
  std::unique_ptr<Compositor> compositor_;
  std::unique_ptr<SourceCatalog> sources_;
  std::unique_ptr<SerialQueue> renderQueue_;
  std::unique_ptr<EngineRenderSide> render_;  // render queue only
  std::unique_ptr<RenderTimer> renderTimer_;

  // Last, so its sources stop first; the destructor stops them explicitly anyway.
  std::unique_ptr<LiveCapture> capture_;

  // ======== recording control (StudioEngineRecording.cpp) ========
 public:
  // Main thread. A start while a take records or is still being finished is
  // ignored; a failed start leaves the engine idle with `errorMessage` set.
  void startRecording();
  // Takes the recorder away from the feeders and hands it to `takes` to finish.
  void stopRecording();
  // Pauses a running take or resumes a paused one; nothing without a take.
  void togglePause();
  // The take being finished, the last take, recovery, the notice and the
  // request to post a video. Main thread; lives as long as the engine.
  TakeControl& takes() { return *takes_; }
  const TakeControl& takes() const { return *takes_; }

 private:
  void makeTakeControl();

  // Its queues hand work to the main thread up to their end.
  std::unique_ptr<TakeControl> takes_;
  // ======== end of recording control ========

  // ======== global hot keys and input monitors (DesktopInput; StudioEngineHotkeys.cpp) ========
 public:
  // The global hot keys, the desktop's clicks and key presses, and the pointer
  // over the captured content. Main thread; lives as long as the engine.
  DesktopInput& desktopInput() { return *desktopInput_; }

 signals:
  // A scene chord chose the scene at `index` (from 0) of the settings' scenes.
  // Main thread.
  void sceneHotkeyPressed(int index);

 private:
  void makeDesktopInput();
  void toggleRecordingFromHotkey();
  void toggleVirtualCameraFromHotkey();

  // Its monitor is stopped by the destructor before anything its handlers touch goes away.
  std::unique_ptr<DesktopInput> desktopInput_;
  // ======== end of global hot keys and input monitors ========

  // ======== scenes and layout (StudioEngineScenes.cpp) ========
 public:
  // The scene and layout edits are the document's; the engine reacts to them.
  // All on the main thread.

  // Where the camera picture shows inside the frame's camera slot.
  Rect visibleCameraRect(const LayoutFrame& frame) const;
  // A stage drag: shows the offsets on the next frame, settings untouched; the
  // release commits them through the document.
  void previewShifts(Point camera, Point screen);

  // Copies of the render side's layout and scene-overlay state, read by a
  // block on the render queue. Main thread.
  LayoutTransitions renderLayoutState() const;
  OverlayStage renderOverlayState() const;
  // ======== end of scenes and layout ========

  // ======== overlays (StudioEngineOverlays.cpp) ========
 public:
  // The overlay edits are the document's; these need what only the live side
  // has. All on the main thread.

  // Centres the overlay's drawn box (as the renderer measures it) on a stage
  // of `canvas` pixels.
  void centerOverlay(QUuid id, Size canvas);
  // Stores the colour (as 0xRRGGBB) in one of the overlay's colour fields.
  void setOverlayColor(QUuid id, uint32_t StageOverlay::* field, const QColor& color);
  // A drag on the stage: the render side shows the edited overlay at once;
  // settings, take and selection untouched.
  void previewOverlay(const StageOverlay& overlay);
  // Plays a video overlay's file again from its start, as the engine holds the
  // overlay now; nothing for an unknown id or another kind.
  void restartVideoOverlay(QUuid id);

  // The every-scene overlays the render side draws. Main thread.
  std::vector<StageOverlay> renderGlobalOverlays() const;

  // ======== end of overlays ========

  // ======== projects and presets (ProjectControl) ========
 public:
  // The current project, its autosave, and the presets. Main thread; lives as
  // long as the engine.
  ProjectControl& projects() { return *projects_; }
  const ProjectControl& projects() const { return *projects_; }

 private:
  std::unique_ptr<ProjectControl> projects_;
  // ======== end of projects and presets ========

  // ======== URL scheme commands (StudioEngineLinks.cpp) ========
 public:
  // Links of the scheme "quorvane", each verb acting through an engine
  // operation. Main thread.
  LinkHandler& links() { return *links_; }

 private:
  void makeLinkHandler();

  std::unique_ptr<LinkHandler> links_;
  // ======== end of URL scheme commands ========

  // ======== virtual camera (VirtualCameraControl; StudioEngineVirtualCamera.cpp) ========
 public:
  // The camera's manager and sink, the automatic switch-on and whether another
  // program holds the camera. Main thread; lives as long as the engine.
  VirtualCameraControl& virtualCamera() { return *virtualCamera_; }

 private:
  void makeVirtualCamera();
  // Runs after every assignment of `virtualCameraOn`.
  void virtualCameraChanged();

  std::unique_ptr<VirtualCameraControl> virtualCamera_;
  // ======== end of virtual camera ========

  // ======== drawing, laser, spotlight and zoom lock (StudioEngineDrawing.cpp) ========
 public:
  // The drawing window, the laser, the spotlight and the zoom lock. Main thread.
  DrawingTools& drawing() { return *drawing_; }
  const DrawingTools& drawing() const { return *drawing_; }
  // The screen that shows what the screen source captures (the display, or
  // the display of the captured window or area); nothing while nothing on
  // the desktop is captured.
  std::optional<ScreenDescription> capturedScreen();

 private:
  void makeDrawingTools();
  // What the engine's parts reach of it (StudioEngine.cpp).
  // A part's changes announce `group`.
  EngineAccess engineAccess(void (StudioStatus::*group)());

  std::unique_ptr<DrawingTools> drawing_;
  // ======== end of drawing, laser, spotlight and zoom lock ========

  // ======== going live (LiveStreamControl; StudioEngineStreaming.cpp) ========
 public:
  // The stream's destinations and keys, the setup request, going live and
  // stopping. Main thread; lives as long as the engine.
  LiveStreamControl& liveStream() { return *liveStream_; }
  const LiveStreamControl& liveStream() const { return *liveStream_; }
  // Recording, virtual camera on, or a stream connecting or live. Main thread.
  bool isBusy() const;

 private:
  std::unique_ptr<LiveStreamControl> makeLiveStream();
  // A state the stream control decides itself (around a YouTube preparation).
  void publishStreamState(StreamState state);

  bool wasLive_ = false;
  std::unique_ptr<LiveStreamControl> liveStream_ = makeLiveStream();
  // ======== end of going live ========

  // ======== playing into the call (StudioEngineCallPlayback.cpp) ========
 public:
  // A movie file played in place of the live program. Main thread; the render
  // tick reads its picture on the render queue.
  CallPlayback& callPlayback() { return *callPlayback_; }
  const CallPlayback& callPlayback() const { return *callPlayback_; }

 private:
  void makeCallPlayback();

  std::unique_ptr<CallPlayback> callPlayback_;
  // ======== end of playing into the call ========

  // ======== teleprompter (StudioEngineTimer.cpp) ========
 public:
  // The script panel (null: none yet); kept for the whole run. Main thread.
  void setTeleprompter(std::unique_ptr<TeleprompterController> teleprompter);
  TeleprompterController* teleprompter() const { return teleprompter_.get(); }
  // What the menu item, the hot key and the link do: play or pause the script.
  void toggleTeleprompterPlayback();

 private:
  std::unique_ptr<TeleprompterController> teleprompter_;
  // ======== end of teleprompter ========

  // ======== meeting timer (StudioEngineTimer.cpp) ========
 public:
  // The meeting timer and its panel. Main thread.
  MeetingTimer& timer() { return *timer_; }
  const MeetingTimer& timer() const { return *timer_; }

 private:
  void makeMeetingTimer();

  std::unique_ptr<MeetingTimer> timer_;
  // ======== end of meeting timer ========

  // ======== start-up gate (StudioEngineStartupGate.cpp) ========
 public:
  // The capture access the engine was built on; the window reads the camera and
  // microphone decisions through it before it starts the engine. Main thread.
  const CaptureAccess& captureAccess() const;
  // ======== end of start-up gate ========

};

}  // namespace qv
