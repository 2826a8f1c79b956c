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
// - Capture callbacks run on the sources' own queues and touch only the
//   frame-lock group (LiveFrames) and their own throttles.
// - The destructor stops the render timer, the sources and every timer it owns
//   and waits for them, so nothing of the engine runs after it returns.

#include "capture/AudioSamples.h"
#include "capture/CameraDevice.h"
#include "capture/CameraDiscovery.h"
#include "capture/CameraFormatInfo.h"
#include "capture/CameraMask.h"
#include "capture/CameraTraits.h"
#include "capture/KeyText.h"
#include "capture/ScreenSource.h"
#include "engine/DrawOverlayController.h"
#include "engine/LinkCommand.h"
#include "engine/LiveComposer.h"
#include "engine/LiveFrames.h"
#include "engine/PerformanceMonitor.h"
#include "engine/ProjectDialog.h"
#include "engine/ProjectStart.h"
#include "engine/SocialPostRequest.h"
#include "engine/StreamPlan.h"
#include "engine/StrokeStyle.h"
#include "engine/TimerClock.h"
#include "engine/TimerPanelController.h"
#include "engine/CountdownTimer.h"
#include "imaging/PixelBuffer.h"
#include "model/CameraFormatChoice.h"
#include "model/SourceDescriptions.h"
#include "model/StreamPlatform.h"
#include "model/StudioSettings.h"
#include "outputs/ProgramFanOut.h"
#include "outputs/StreamOutput.h"
#include "outputs/StreamState.h"
#include "outputs/YouTubeLive.h"
#include "platform/AppError.h"
#include "takes/TakeFolders.h"
#include "takes/TakeRecorder.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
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
class CameraExtensionManager;
class CameraHotplugMonitor;
class CameraSource;
class CaptureAccess;
class Compositor;
struct EngineRenderSide;
class HotkeyCenter;
class MicrophoneSource;
class PlaybackSource;
class PreviewOutput;
class ProgramOutput;
class RenderTimer;
class SerialQueue;
class SoundOutput;
class VirtualCameraSink;
class X11InputMonitor;

// Where the outline around a captured area goes: that rectangle (display
// points, top-left origin) on that display.
struct AreaOutlinePlacement {
  Rect area;
  std::optional<uint32_t> displayID;
  friend bool operator==(const AreaOutlinePlacement&, const AreaOutlinePlacement&) = default;
};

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
    // Whether some program reads the virtual camera now. Main thread. Empty:
    // the camera daemon's answer.
    std::function<bool()> virtualCameraDeviceInUse;
    // Sets up and watches the virtual camera. Null: the system's.
    std::shared_ptr<CameraExtensionManager> extensionManager;
    // Pointer over the captured content, read once per tick on the render queue.
    // Empty: the window system's pointer over what the screen source captures.
    std::function<PointerReading()> pointer;
    bool watchDevices = true;                    // udev camera hot-plug and microphone changes
  };

  static constexpr double autosaveDelaySeconds = 2.0;
  static constexpr double autoVirtualCameraSeconds = 1.5;
  static constexpr double publishIntervalSeconds = 0.25;
  static constexpr double micLevelIntervalSeconds = 0.05;
  static inline const QString renderQueueLabel = QStringLiteral("digital.orvel.Quorvane.render");
  static inline const QString projectNameKey = QStringLiteral("projectName");

  explicit StudioEngine(QObject* parent = nullptr);
  explicit StudioEngine(Dependencies dependencies, QObject* parent = nullptr);
  ~StudioEngine() override;

  StudioEngine(const StudioEngine&) = delete;
  StudioEngine& operator=(const StudioEngine&) = delete;

  // Starts live work: device lists, capture (on a later turn of the event
  // loop), camera, microphone, area outline, render timer. May run again.
  void start();

  // ---- published state (main thread) -------------------------------------
  const StudioSettings& settings() const { return settings_; }
  // Every assignment saves, schedules the project autosave, copies the value to
  // the render side and restarts what the change needs.
  void setSettings(StudioSettings settings);

  StageScene layout() const { return layout_; }
  bool isRecording() const { return isRecording_; }
  bool isPaused() const { return isPaused_; }
  double recordElapsed() const { return recordElapsed_; }
  bool virtualCameraOn() const { return virtualCameraOn_; }
  void setVirtualCameraOn(bool on);
  const StreamState& streamState() const { return streamState_; }
  float micLevel() const { return micLevel_; }
  const std::vector<DisplayInfo>& displays() const { return displays_; }
  const std::vector<WindowInfo>& windows() const { return windows_; }
  const std::vector<MediaDeviceInfo>& deviceScreens() const { return deviceScreens_; }
  const std::vector<MediaDeviceInfo>& cameras() const { return cameras_; }
  const std::vector<MediaDeviceInfo>& microphones() const { return microphones_; }
  bool sourcesRunning() const { return sourcesRunning_; }
  const PerformanceMonitor::Snapshot& performance() const { return performance_; }
  const std::optional<QString>& errorMessage() const { return errorMessage_; }
  void setErrorMessage(std::optional<QString> message);
  const QString& projectName() const { return projectName_; }
  // Also stored in the user defaults under "projectName".
  void setProjectName(const QString& name);
  int takeNumber() const { return takeNumber_; }
  const std::optional<QDateTime>& projectSavedAt() const { return projectSavedAt_; }
  int projectsVersion() const { return projectsVersion_; }
  double cameraAspect() const { return cameraAspect_; }
  const CameraTraits& cameraTraits() const { return cameraTraits_; }
  const std::vector<CameraFormatInfo>& cameraFormats() const { return cameraFormats_; }
  bool centerStageOn() const { return centerStageOn_; }
  // Camera switches that succeeded.
  int cameraSwitchCount() const { return cameraSwitchCount_; }

  // ---- capture and devices (main thread) ----------------------------------
  // Lists cameras, microphones, displays and windows off the main thread and
  // publishes them on a later turn of the event loop.
  void refreshSources();
  // Starts screen capture for the current settings on a later turn of the
  // event loop (the start itself runs on the main thread).
  void startCapture();
  void setUpCamera();
  void setUpMicrophone();
  void updateAreaOutline();
  // Shows (a placement) or hides (nothing) the outline around a captured area;
  // the window itself is a view's. Main thread.
  void setAreaOutlineHandler(std::function<void(const std::optional<AreaOutlinePlacement>&)> handler);
  // True when a colour was taken from the camera and stored as the chroma key.
  bool pickChromaKeyColorFromCamera();
  CameraFormatChoice cameraFormatChoice() const;
  void setCameraFormatChoice(const CameraFormatChoice& choice);
  void setCenterStage(bool on);
  void resetPositions(bool camera, bool screen);

  // ---- project (main thread) ----------------------------------------------
  // Writes the settings as the project's preset file; cancels a pending autosave.
  void saveProject();
  bool autosavePending() const;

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
  // How many capture starts ran. Main thread.
  int captureStarts() const { return captureStarts_; }

  // ---- stream and virtual camera -------------------------------------------
  // The stream output's state; any thread. Published on the main thread.
  void streamStateChanged(StreamState state);
  // Turns the virtual camera on when the settings allow it and a program reads
  // it. Main thread; runs every 1.5 s by itself.
  void checkAutoVirtualCamera();

  // ---- capture callbacks (each on its source's queue) ----------------------
  void screenFrameArrived(const PixelBuffer& frame, int64_t hostTime);
  void systemAudioArrived(const AudioSamples& samples);
  void cameraFrameArrived(const CameraSample& sample, const PixelBuffer& frame);
  void maskArrived(const CameraMask& mask);
  void cameraSwitchConfirmed();
  void faceArrived(std::optional<Rect> face);
  void microphoneSampleArrived(const AudioSamples& samples);
  void microphoneLevelArrived(float level);

  // The frame-lock group (recording start sets the recorder there).
  LiveFrames& liveFrames() { return frames_; }

 signals:
  // Each published field belongs to exactly one of these.
  void settingsChanged();
  void devicesChanged();          // displays, windows, deviceScreens, cameras, microphones
  void micLevelChanged(float level);
  void statusChanged();           // recordElapsed, performance
  void changed();                 // every other published field

 private:

  struct Listing {
    std::vector<MediaDeviceInfo> cameras;
    std::vector<MediaDeviceInfo> microphones;
    std::vector<DisplayInfo> displays;
    std::vector<WindowInfo> windows;
  };

  void wireCallbacks();
  void publishListing(std::vector<std::shared_ptr<CameraDevice>> cameraDevices, Listing listing);
  void settingsDidSet(const StudioSettings& old);
  void applySettingsChange(const StudioSettings& old);
  void scheduleProjectAutosave();
  void runCaptureStart();
  void captureStartFailed(const AppError& error);
  void screenCaptureStopped(const AppError& error);
  void publishStatus(std::optional<double> elapsed, std::optional<PerformanceMonitor::Snapshot> snapshot);
  void publishCameraAspect(double aspect);
  void publishMicLevel(float level);
  // Runs the focus-on or focus-off shortcut when the busy state changed since
  // its last run (StudioEngineStreaming.cpp).
  void updateLiveState();
  void beginSceneTransition(StageScene scene, const LayoutParams& params, bool cameraSwitched);
  void beginLayoutTransition(const LayoutParams& params);
  void tick();
  std::shared_ptr<ProgramOutput> streamOutput();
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
  StudioSettings settings_;
  bool storingScene_ = false;
  StageScene layout_ = StageScene::screenAndCamera;
  bool isRecording_ = false;
  bool isPaused_ = false;
  double recordElapsed_ = 0;
  bool virtualCameraOn_ = false;
  StreamState streamState_;
  float micLevel_ = 0;
  std::vector<DisplayInfo> displays_;
  std::vector<WindowInfo> windows_;
  std::vector<MediaDeviceInfo> deviceScreens_;
  std::vector<MediaDeviceInfo> cameras_;
  std::vector<MediaDeviceInfo> microphones_;
  bool sourcesRunning_ = false;
  PerformanceMonitor::Snapshot performance_;
  std::optional<QString> errorMessage_;
  QString projectName_;
  int takeNumber_ = 1;

  // Published, second group.
  std::optional<QDateTime> projectSavedAt_;
  int projectsVersion_ = 0;
  double cameraAspect_ = 16.0 / 9.0;
  CameraTraits cameraTraits_;
  std::vector<CameraFormatInfo> cameraFormats_;
  bool centerStageOn_ = false;
  int cameraSwitchCount_ = 0;

  // Main-thread bookkeeping.
  QTimer* projectAutosave_ = nullptr;
  QTimer* autoVirtualCamera_ = nullptr;
  CameraHotplugMonitor* hotplug_ = nullptr;
  std::vector<std::shared_ptr<CameraDevice>> cameraDevices_;
  std::function<void(const std::optional<AreaOutlinePlacement>&)> areaOutline_;
  std::optional<AreaOutlinePlacement> areaOutlineShown_;
  int64_t renderTimerFps_ = 0;
  int renderTimerStarts_ = 0;
  int captureStarts_ = 0;
  uint64_t listingGeneration_ = 0;

  // Camera queue only.
  double cameraAspectSeen_ = 0;
  // Microphone queue only.
  double lastMicLevelPublish_ = 0;

  // The frame-lock group.
  LiveFrames frames_;

  // Where the tick's frame goes, read by the tick and the microphone queue
  // (the stream's sound); never locked together with the frame lock.
  ProgramFanOut outputs_;
  std::shared_ptr<PreviewOutput> preview_;
  std::unique_ptr<Compositor> compositor_;
  std::unique_ptr<SerialQueue> listingQueue_;  // display and window listings
  std::unique_ptr<SerialQueue> renderQueue_;
  std::unique_ptr<EngineRenderSide> render_;  // render queue only
  std::unique_ptr<RenderTimer> renderTimer_;

  // Last, so they stop first; the destructor stops them explicitly anyway.
  std::unique_ptr<ScreenSource> screenSource_;
  std::unique_ptr<CameraSource> cameraSource_;
  std::unique_ptr<MicrophoneSource> micSource_;

  // ======== recording control (StudioEngineRecording.cpp) ========
 public:
  // Main thread. A start while a take records or is still being finished is
  // ignored; a failed start leaves the engine idle with `errorMessage` set.
  void startRecording();
  // Takes the recorder away from the feeders and finishes the take in the
  // background; `isFinishingTake` holds until the result is published.
  void stopRecording();
  // Pauses a running take or resumes a paused one; nothing without a take.
  void togglePause();
  // Asks the publishing sheet to post `file` (an absolute path) under `title`.
  void postToSocial(const QString& file, const QString& title);

  bool isFinishingTake() const { return isFinishingTake_; }
  // The last take whose "take.json" was written.
  const std::optional<TakeSummary>& lastTake() const { return lastTake_; }
  const std::optional<SocialPostRequest>& socialPost() const { return socialPost_; }
  // The sheet clears the request when it closes.
  void setSocialPost(std::optional<SocialPostRequest> request);
  // Finishes, in the background, the takes an earlier run left unfinished when
  // its process died while recording; when there were any, they are listed from
  // then on and `notice` says so.
  void recoverUnfinishedTakes();
  // A sentence for the user that reports no failure; the window shows it until
  // the user closes it, which clears it.
  const std::optional<QString>& notice() const { return notice_; }
  void setNotice(std::optional<QString> notice);
  // For the quit path: true once the take being finished (if any) is on disk,
  // false after `timeout`. Main thread; what it publishes still comes later.
  bool waitUntilTakeFinished(std::chrono::milliseconds timeout) const;

 private:
  void takeFinished(const std::shared_ptr<TakeRecorder>& recorder, const TakeFinish& done);
  void takesRecovered(const std::vector<TakeSummary>& takes);

  bool isFinishingTake_ = false;
  std::optional<QString> notice_;
  std::optional<TakeSummary> lastTake_;
  std::optional<SocialPostRequest> socialPost_;
  std::shared_ptr<TakeRecorder> finishing_;  // main thread
  // Waits for a finish off the main thread; declared last so it is joined
  // before anything the publish touches goes away.
  std::unique_ptr<SerialQueue> finishWaiter_;
  std::unique_ptr<SerialQueue> recoveryQueue_;  // reads every unfinished take's movies
  // ======== end of recording control ========

  // ======== global hot keys and input monitors (StudioEngineHotkeys.cpp) ========
 public:
  // Replaces every global hot key: the nine scene chords with the settings'
  // modifiers, then the eight fixed chords. Main thread.
  void registerHotkeys();
  // Starts watching clicks and key presses on the whole desktop; once per
  // engine. Presses reach the handlers below on the main thread.
  void installEventMonitors();
  // A left or right button press with the pointer at `at` (desktop points,
  // bottom-left origin, y up). Main thread.
  void handleGlobalClick(bool right, Point at);
  // A key press anywhere on the desktop. Main thread.
  void handleGlobalKeyDown(const KeyDown& key);
  // How many of the nine scene chords the window system refused at the latest
  // registration; the views show a hint above 0.
  int hotkeyFailures() const { return hotkeyFailures_; }
  // The registry the chords go to; the shared one unless set. Main thread,
  // before the first registration.
  void setHotkeyCenter(HotkeyCenter* center) { hotkeyCenter_ = center; }

 signals:
  // A scene chord chose the scene at `index` (from 0) of the settings' scenes.
  // Main thread.
  void sceneHotkeyPressed(int index);

 private:
  HotkeyCenter& hotkeyCenter();
  void switchToSceneFromHotkey(int number);
  void toggleRecordingFromHotkey();
  void toggleVirtualCameraFromHotkey();
  std::optional<Point> contentPointOf(Point pointer);
  Point pointerLocation() const;
  // The pointer over the captured content, with its picture, as the window
  // system answered at the previous tick: the tick never waits for a round
  // trip. Render queue.
  PointerReading pointerOverContent();
  // Actions of later work, wired when they land: scenes, streaming, the
  // teleprompter, drawing, spotlight, zoom lock, the virtual camera's observer,
  // hold-to-laser.
  void activateSceneHook(int index);
  void toggleStreamingHook();
  void toggleTeleprompterHook();
  void toggleDrawingHook();
  void toggleSpotlightHook();
  void toggleZoomLockHook();
  void virtualCameraObserverHook(bool previous);
  void holdToLaserHook(const KeyModifiers& held);
  static bool applicationIsFrontmost();
  bool drawOnHook() const;

  HotkeyCenter* hotkeyCenter_ = nullptr;
  int hotkeyFailures_ = 0;
  // Stopped by the destructor before anything its handlers touch goes away.
  std::unique_ptr<X11InputMonitor> inputMonitor_;
  // ======== end of global hot keys and input monitors ========

  // ======== scenes and layout (StudioEngineScenes.cpp) ========
 public:
  // Ids are taken by value here and in the overlays: callers pass ids that
  // live in the settings these operations replace.
  // All on the main thread. Ids that name no scene, blank names, positions and
  // offsets out of range, deleting the last scene and switching to the scene
  // already on stage do nothing and commit nothing.

  // Puts the scene on stage: its settings, the overlays' cross-fade, the
  // animated transition and a "scene" event in a running take.
  void activateScene(QUuid id);
  // The scene at that 1-based position.
  void activateScene(int number);
  // A new base layout for the stage and the active scene; resets the dragged
  // offsets unless the layout is already on stage.
  void applyLayout(StageScene scene);
  // A scene of the current stage, placed after the active one and made active
  // without a transition. A blank name becomes nextSceneName().
  QUuid addScene(const QString& name);
  // "Scene " and the first free number from the scene count + 1.
  QString nextSceneName() const;
  // A copy named "<name> copy" right after the scene, then switched to.
  void duplicateScene(QUuid id);
  void renameScene(QUuid id, const QString& name);
  // Keeps at least one scene; deleting the active one switches to the scene
  // that followed it (or the new last one).
  void deleteScene(QUuid id);
  // Exchanges the scene with the one `offset` places away.
  void moveScene(QUuid id, int offset);

  // Where the camera picture shows inside the frame's camera slot.
  Rect visibleCameraRect(const LayoutFrame& frame) const;
  // A stage drag: shows the offsets on the next frame, settings untouched.
  void previewShifts(Point camera, Point screen);
  // The drag's end: stores the offsets (a layout transition and event follow).
  void setShifts(Point camera, Point screen);

  // Copies of the render side's layout and scene-overlay state, read by a
  // block on the render queue. Main thread.
  LayoutTransitions renderLayoutState() const;
  OverlayStage renderOverlayState() const;
  // ======== end of scenes and layout ========

  // ======== overlays (StudioEngineOverlays.cpp) ========
 public:
  // All on the main thread. An id is looked up in the scene's overlays first,
  // then in the every-scene overlays (the watermarks); an edit acts on the
  // first overlay with that id, and an unknown id changes nothing.

  // Appends the overlay unchanged to one list, commits and selects it.
  void addOverlay(const StageOverlay& overlay, bool onEveryScene);
  std::optional<StageOverlay> overlay(QUuid id) const;
  bool isOnEveryScene(QUuid id) const;
  void toggleOverlayVisibility(QUuid id);
  // Rescales for a new width share (a text overlay by its letter size).
  void resizeOverlay(QUuid id, double toWidth);
  // Centres the overlay's drawn box on a stage of `canvas` pixels.
  void centerOverlay(QUuid id, Size canvas);
  // Runs `change` on the stored overlay (at once, on the calling main thread) and commits.
  void updateOverlay(QUuid id, const std::function<void(StageOverlay&)>& change);
  // Stores the colour (as 0xRRGGBB) in one of the overlay's colour fields.
  void setOverlayColor(QUuid id, uint32_t StageOverlay::* field, const QColor& color);
  // Exchanges the overlay with the one at its place + offset, clamped to its list.
  void moveOverlay(QUuid id, int offset);
  // Moves the overlay to the end of the other list, keeping its id.
  void setOverlay(QUuid id, bool onEveryScene);
  // Removes every overlay with the id from both lists; clears its selection.
  void removeOverlay(QUuid id);
  // A drag on the stage: the render side shows the edited overlay at once;
  // settings, take and selection untouched.
  void previewOverlay(const StageOverlay& overlay);
  // Whether any every-scene overlay is shown.
  bool watermarksVisible() const;
  // Shows all every-scene overlays, or hides all of them when any is shown.
  void toggleWatermarks();

  const std::optional<QUuid>& selectedOverlayID() const { return selectedOverlayID_; }
  void setSelectedOverlayID(std::optional<QUuid> id);

  // The every-scene overlays the render side draws. Main thread.
  std::vector<StageOverlay> renderGlobalOverlays() const;

 private:
  // Edits the first overlay with the id in a copy of the settings and commits;
  // false (nothing committed) when there is none.
  bool editOverlay(QUuid id, const std::function<void(StageOverlay&)>& change);

  std::optional<QUuid> selectedOverlayID_;
  // ======== end of overlays ========

  // ======== projects and presets (StudioEngineProjects.cpp) ========
 public:
  using ProjectDialog = qv::ProjectDialog;
  using ProjectStart = qv::ProjectStart;
  // The preset that keeps the stage as it was before the last load from a list
  // or an import.
  static inline const QString autosavePresetName = QStringLiteral("Autosave before last load");

  // All on the main thread; failures are shown through errorMessage().

  // Saves the current project, switches to `name` and loads its project file
  // when it has one. Refused while busy; the current name does nothing.
  void openProject(const QString& name);
  // Saves the current project, then starts a project under a unique form of
  // `name` from `start` and saves it. Refused while busy.
  void newProject(const QString& name, const ProjectStart& start);
  // A new project holding a copy of the current stage; the old one stays.
  void saveProjectAs(const QString& name);
  // Moves the project's folder to the trimmed name. Refused while a take is
  // recorded or still being finished: its files go to the folder it started in.
  void renameProject(const QString& name);
  // The trimmed name ("Untitled" when blank), or it followed by " 2", " 3", …:
  // the first whose project folder path has nothing at it.
  QString uniqueProjectName(const QString& name) const;

  // Takes over a preset's scenes and look, keeping this machine's devices,
  // stream destination and focus shortcuts. With `autosaveFirst` the current
  // stage is first kept as the autosave preset (unless that is what loads).
  // `name` appears only in the message for bytes that are no preset.
  void loadPreset(const QByteArray& json, const QString& name, bool autosaveFirst);
  void savePreset(const QString& name);
  // Moves the preset file to the trash; the listing is refreshed whatever happens.
  void deletePreset(const QString& url);
  void renamePreset(const QString& url, const QString& name);

  // Increased after every preset load, save, rename and delete request.
  int presetsVersion() const { return presetsVersion_; }
  const std::optional<ProjectDialog>& projectDialog() const { return projectDialog_; }
  void setProjectDialog(std::optional<ProjectDialog> dialog);

 private:
  // The busy test that refuses switching and creating projects.
  bool refusesProjectSwitch() const;
  // Points the engine at another project: its name, next take number.
  void switchProjectName(const QString& name, int takeNumber);

  int presetsVersion_ = 0;
  std::optional<ProjectDialog> projectDialog_;
  // ======== end of projects and presets ========

  // ======== URL scheme commands (StudioEngineLinks.cpp) ========
 public:
  // The user-defaults key that lets links record, go live and turn on the
  // camera without asking; off unless the user chose "Always Allow".
  static inline const QString linkControlKey = QStringLiteral("allowLinkControl");

  // A link of the scheme "quorvane", as the desktop handed it over (its text:
  // the verbs are compared in their letter case). Main thread. A sign-in
  // callback goes to the sign-in handler; scene, layout and presenter verbs
  // act at once; recording, streaming and the camera act only while links
  // are allowed or the approval handler allows this one. Nothing is reported.
  void handleURL(const QString& url);
  // Receives the AI service's sign-in callbacks, on the main thread, on a later
  // turn of the event loop. Main thread, before links arrive.
  void setSignInCallbackHandler(std::function<void(const QUrl&)> handler);
  // Asks the user whether a link may do `verb`; runs on the main thread within
  // handleURL. None set: such links do nothing.
  void setLinkApprovalHandler(std::function<LinkApproval(LinkVerb)> handler);

 private:
  bool linkApproved(LinkVerb verb);
  void perform(const LinkCommand& command);
  // Actions of later work, wired when they land: the laser and the meeting timer.
  void toggleLaserHook();
  void toggleTimerHook();

  std::function<void(const QUrl&)> signInCallback_;
  std::function<LinkApproval(LinkVerb)> linkApproval_;
  bool askingLinkApproval_ = false;
  // ======== end of URL scheme commands ========

  // ======== virtual camera (StudioEngineVirtualCamera.cpp) ========
 public:
  // Main thread. Hands the switch's value to the render side. Switched on while
  // the camera can't be seen, it refreshes the manager, turns the switch back
  // off at once (so it never counts as busy) and sets `errorMessage` to the
  // manager's sentence. Switched off, it stops the virtual-camera output.
  void applyVirtualCamera();
  // The manager that sets up the camera; lives as long as the engine.
  CameraExtensionManager& extensionManager();

 private:
  // Runs after every assignment of `virtualCameraOn`.
  void virtualCameraChanged(bool previous);
  void handOverVirtualCamera(bool on);
  // The virtual-camera output, the engine's own sink when none was set.
  std::shared_ptr<ProgramOutput> virtualCameraOutput();
  void updateVirtualCameraFraming();

  std::shared_ptr<VirtualCameraSink> vcamSink_;  // created on first use
  // ======== end of virtual camera ========

  // ======== drawing, laser, spotlight and zoom lock (StudioEngineDrawing.cpp) ========
 public:
  // All on the main thread; render-side changes go to the render queue as
  // blocks and are never waited for.

  // The drawing window the engine drives (null: none yet). Wires its four
  // callbacks; each does nothing once the engine is gone.
  void setDrawOverlay(std::unique_ptr<DrawOverlayController> overlay);
  DrawOverlayController* drawOverlay() const { return drawOverlay_.get(); }

  // Opens the drawing window in `mode` on the screen under the pointer; draw
  // mode also publishes `drawOn` and ends laser mode.
  void startDrawing(DrawOverlayController::Mode mode);
  // Ends laser mode (switched on or held), or else drawing mode; ending
  // drawing fades out the strokes that stay and logs the clearing.
  void stopDrawing();
  // What the Stage menu, the hot key, the tool row and the URL do.
  void toggleDrawing();
  // Laser mode on or off; nothing while drawing.
  void toggleLaser();
  // Hold-to-laser: the modifiers held after every modifier-key change.
  void handleLaserKey(const KeyModifiers& held);
  // Copies the settings' colours and fade delays to the drawing window.
  void applyDrawSettings();
  StrokeStyle strokeStyle(bool laser) const;
  // The stroke being drawn (desktop points), or nothing once it ended.
  void strokeChanged(const std::optional<std::vector<Point>>& points, bool laser);
  // A finished stroke (desktop points): to the program and the take.
  void strokeFinished(const std::vector<Point>& points, bool laser);
  void toggleSpotlight();
  void toggleZoomLock();

  bool drawOn() const { return drawOn_; }
  bool laserOn() const { return laserOn_; }
  bool spotlightOn() const { return spotlightOn_; }
  bool zoomLocked() const { return zoomLocked_; }

 private:
  // The points that fall on the captured content, as shares of it.
  std::vector<Point> contentPointsOf(const std::vector<Point>& desktopPoints);
  void setDrawOn(bool on);
  void setLaserOn(bool on);
  void stopDrawOverlay();
  std::optional<ScreenDescription> drawingScreen() const;

  bool drawOn_ = false;
  bool laserOn_ = false;
  bool laserHeld_ = false;
  bool spotlightOn_ = false;
  bool zoomLocked_ = false;
  std::unique_ptr<DrawOverlayController> drawOverlay_;
  // ======== end of drawing, laser, spotlight and zoom lock ========

  // ======== going live (StudioEngineStreaming.cpp) ========
 public:
  // All on the main thread.

  // Stops a stream that is connecting or live (or being prepared); otherwise goes
  // live when the chosen platform is ready, else asks for the setup sheet.
  void toggleStreaming();
  // Starts streaming to `settings.streamPlatform` from idle or failed: through a
  // YouTube broadcast of the signed-in account, or to the platform's stored server
  // and key. The output's reports arrive through streamStateChanged.
  void goLive();
  // Cancels a pending YouTube preparation (idle at once) or stops the output.
  void stopStreaming();
  // Whether going live on the platform can start without the setup sheet.
  bool isReady(StreamPlatform platform) const;
  // Whether going live creates a broadcast through the signed-in YouTube account.
  bool usesYouTubeSignIn(StreamPlatform platform) const;
  // The ingest address; "" when none is known.
  QString streamServerURL(StreamPlatform platform) const;
  // The stored key ("" when none), from the Keychain's cache in memory, so views
  // may ask on every repaint. Custom RTMP falls back to the older single key.
  QString streamKey(StreamPlatform platform) const;
  // Stores the address, trimmed and without the platform's key pasted onto its
  // end (so the key never lands in the settings file), under the platform.
  void setStreamServer(const QString& url, StreamPlatform platform);
  bool isStreamActive() const;
  // Recording, virtual camera on, or a stream connecting or live.
  bool isBusy() const;

  bool showStreamSetup() const { return showStreamSetup_; }
  // The YouTube account the engine goes live through; the setup sheet signs in and out here.
  YouTubeLive& youTube();
  // The setup sheet clears the request when it closes.
  void setShowStreamSetup(bool show);
  // The watch page of the YouTube broadcast; cleared at each go-live.
  const std::optional<QUrl>& streamWatchURL() const { return streamWatchURL_; }

  // Test hooks, before the first go-live: the stream output's waits and
  // certificate authorities, and the YouTube client's hosts.
  void setStreamOutputOptions(StreamOutput::Options options) { streamOptions_ = std::move(options); }
  void setYouTubeEnvironment(YouTubeLive::Environment environment) { youTubeEnvironment_ = std::move(environment); }

 private:
  // The YouTube preparation in flight; `cancelled` once it no longer counts.
  struct StreamPrep {
    bool cancelled = false;
  };
  void prepareYouTubeBroadcast(const StudioSettings& s, const StreamPlan& plan);
  void startStreamOutput(const QString& server, const QString& key, const StreamPlan& plan);
  // A state the engine itself decides (around a YouTube preparation).
  void publishStreamState(StreamState state);
  StreamOutput& liveStream();
  // Reads the stream keys into the Keychain's cache in the background.
  void preloadStreamKeys();

  std::shared_ptr<StreamOutput> liveStream_;
  std::optional<StreamOutput::Options> streamOptions_;
  std::unique_ptr<YouTubeLive> youTube_;
  std::optional<YouTubeLive::Environment> youTubeEnvironment_;
  std::shared_ptr<StreamPrep> streamPrep_;
  std::optional<QUrl> streamWatchURL_;
  bool showStreamSetup_ = false;
  bool wasLive_ = false;
  // Gone first when the engine goes, so a late YouTube answer finds it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // ======== end of going live ========

  // ======== playing into the call (StudioEngineCallPlayback.cpp) ========
 public:
  // Main thread. Plays the movie at `path` (an absolute path) in place of the
  // live program: its pictures go to the preview, the stream and the virtual
  // camera but not into a running take, its sound to the default output only.
  // A second file replaces the first. The virtual camera is switched on unless
  // a stream is connecting or live. At the file's end the live program returns;
  // a file that can't be played sets `errorMessage` to "Couldn't play the
  // file: " and why, and the live program returns too.
  void playIntoCall(const QString& path);
  // Main thread. Back to the live program; the virtual camera stays as it is.
  void stopPlayingIntoCall();
  // The file being played; nothing while the live program is shown.
  const std::optional<QString>& playingIntoCall() const { return playingIntoCall_; }

 private:
  // Render queue: the played picture as the whole stage; nothing without an
  // output buffer.
  std::optional<PixelBuffer> playbackFrame(PlaybackSource& source, const StudioSettings& settings);
  // The default sound output of played files and video overlays, made on first
  // use from the engine's sound-server connection.
  std::shared_ptr<SoundOutput> soundOutput();
  // Main thread: the source's end or failure.
  void playbackFinished(const PlaybackSource* source, const std::optional<QString>& failure);
  // Render queue: stops the source on stage and hands it to `playbackRelease_`.
  void releasePlayback();

  std::optional<QString> playingIntoCall_;
  const PlaybackSource* playingSource_ = nullptr;  // main thread; identity only
  std::shared_ptr<SoundOutput> soundOutput_;       // main thread, made on first use
  // Stopped sources are released here: joining a decoder must not hold up a tick.
  std::unique_ptr<SerialQueue> playbackRelease_;
  // ======== end of playing into the call ========

  // ======== meeting timer (StudioEngineTimer.cpp) ========
 public:
  // All on the main thread. Every change runs on the render queue, in order,
  // taking its date there; the published copy follows one main-thread turn later.

  // The floating panel the timer shows in (null: none).
  void setTimerPanel(std::unique_ptr<TimerPanelController> panel);
  TimerPanelController* timerPanel() const { return timerPanel_.get(); }

  // Starts (or restarts) the timer from the settings' `timer` and shows the panel.
  void startTimer();
  // Stops the timer and orders the panel out; mode and length stay.
  void stopTimer();
  void toggleTimer();
  void pauseOrResumeTimer();
  void addTimerMinute();
  void removeTimerMinute();
  // The one channel every change above goes through.
  void updateTimer(std::function<void(CountdownTimer&, double date)> change);

  // Published (signal `changed`).
  const CountdownTimer& timerState() const { return timerState_; }
  bool timerRunning() const { return timerRunning_; }
  // Seconds of the wall clock the timer's dates are in.
  static double timerDate();

 private:
  CountdownTimer timerState_;
  bool timerRunning_ = false;
  std::unique_ptr<TimerPanelController> timerPanel_;
  // ======== end of meeting timer ========

  // ======== start-up gate (StudioEngineStartupGate.cpp) ========
 public:
  // The capture access the engine was built on; the window reads the camera and
  // microphone decisions through it before it starts the engine. Main thread.
  const CaptureAccess& captureAccess() const;
  // ======== end of start-up gate ========

};

}  // namespace qv
