/*
 * Builds the studio's parts in dependency order, tears them down again and turns settings edits
 * into live work. An edit goes through `document_`, whose `changed` signal reaches
 * `documentChanged`; that shows a switched scene, then `applySettingsChange` saves, copies the
 * value to the render queue and restarts what the comparison asks for. Other threads return to the
 * main thread through `onMain`, and the main thread reaches the running render state through
 * blocks on `renderQueue_`. `engineAccess` gives a part callbacks instead of the engine itself.
 */
#include "engine/StudioEngine.h"

#include "capture/CameraSource.h"
#include "capture/CaptureAccess.h"
#include "compositor/Compositor.h"
#include "media/LivePictures.h"
#include "engine/CallPlayback.h"
#include "engine/DesktopInput.h"
#include "engine/DrawingTools.h"
#include "engine/EngineAccess.h"
#include "engine/EngineRenderSide.h"
#include "engine/LinkHandler.h"
#include "engine/MeetingTimer.h"
#include "engine/ProjectControl.h"
#include "engine/PublishedField.h"
#include "engine/RenderTimer.h"
#include "engine/SettingsChange.h"
#include "engine/SteadyTimerClock.h"
#include "engine/VirtualCameraControl.h"
#include "outputs/CameraExtensionManager.h"
#include "outputs/PreviewOutput.h"
#include "outputs/ProgramOutput.h"
#include "outputs/VirtualCameraSink.h"
#include "platform/HostClock.h"
#include "platform/Localization.h"
#include "platform/SerialQueue.h"
#include "takes/TakeFolders.h"
#include "takes/TakeRecorder.h"

#include <QTimer>

namespace qv {

namespace {

// Fills only what the caller left empty, so one dependency can be replaced and the rest kept.
// `pointer` stays empty here: its default needs `desktopInput_`, so the constructor sets it.
StudioEngine::Dependencies withDefaults(StudioEngine::Dependencies d) {
  if (!d.cameraDiscovery) d.cameraDiscovery = makeCameraDiscovery();
  if (!d.makeGrabber) d.makeGrabber = makeScreenGrabber;
  if (!d.makeTimerClock) d.makeTimerClock = [] { return std::make_unique<SteadyTimerClock>(); };
  if (!d.clock) d.clock = hostTimeNanos;
  if (!d.access) d.access = &systemCaptureAccess();
  if (!d.extensionManager) d.extensionManager = std::make_shared<CameraExtensionManager>();
  if (!d.virtualCameraReaders) d.virtualCameraReaders = [] { return VirtualCameraSink::readerCount(); };
  return d;
}

void seedZoom(ZoomController& zoom, const StudioSettings& s) {
  zoom.enabled = s.autoZoom;
  zoom.strength = s.zoomStrength;
  zoom.springStrength = ZoomController::springStrengthFor(s.zoomFeel);
}

// The saved settings with their scenes, the active one on stage.
StudioSettings loadedSettings() {
  StudioSettings loaded = StudioSettings::load();
  // `ensureScenes` comes first because the active scene is looked up next and applied over the
  // loaded values.
  loaded.ensureScenes();
  if (const auto i = loaded.activeSceneIndex()) loaded.apply(loaded.scenes[*i]);
  return loaded;
}

}  // namespace

StudioEngine::StudioEngine(QObject* parent) : StudioEngine(Dependencies{}, parent) {}

StudioEngine::StudioEngine(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(withDefaults(std::move(dependencies))), document_(loadedSettings()) {
  preview_ = std::make_shared<PreviewOutput>();
  outputs_.set(ProgramOutputName::preview, OutputRule::always, preview_);
  // Backdrop pictures and picture overlays decode on the pictures' own queue.
  compositor_ = std::make_unique<Compositor>(std::make_shared<LivePictures>());
  renderQueue_ = std::make_unique<SerialQueue>(renderQueueLabel);
  // Before the render side, which plays video overlays on the call playback's sound output.
  makeDrawingTools();
  makeMeetingTimer();
  makeCallPlayback();
  makeLinkHandler();
  makeTakeControl();
  // The tick calls this only once the constructor has made the screen source.
  if (!deps_.pointer) deps_.pointer = [this] { return desktopInput_->pointerOverContent(); };
  render_ = std::make_unique<EngineRenderSide>(*compositor_, deps_.pointer, callPlayback_->soundOutput());
  outputs_.set(ProgramOutputName::takeProgram, OutputRule::takeProgram, render_->takeProgram);

  makeCapture();
  makeDesktopInput();

  const auto active = settings_.activeSceneIndex();
  // Without an active scene the stage starts with screen and camera. The same value goes to the
  // render side and, further down, to the published layout, so the two agree from the start.
  const StageScene scene = active ? settings_.scenes[*active].base : StageScene::screenAndCamera;
  // Nothing runs on the render queue yet, so the copies are set in place.
  render_->rSettings = settings_;
  auto& state = render_->composer.state();
  state.layout.rScene = scene;
  state.layout.rParams = settings_.layoutParams();
  state.overlays.rOverlays = settings_.overlays;
  seedZoom(state.rZoom, settings_);
  frames_.setMicMuted(settings_.micMuted);

  // The first two lambdas ask when they are called, so the project control sees the current busy
  // and recording state, not the one at construction.
  projects_ = std::make_unique<ProjectControl>(
      engineAccess(&StudioStatus::projectsChanged), ProjectControl::Wiring{&document_, [this] { return isBusy(); },
                                             [this] { return status_.isRecording_ || takes_->isFinishingTake(); },
                                             [this] { takes_->forgetLastTake(); }});
  status_.layout_ = scene;

  connect(&document_, &StageDocument::changed, this, &StudioEngine::documentChanged);
  connect(&document_, &StageDocument::selectionChanged, this, &StudioEngine::changed);
  connect(this, &StudioEngine::micLevelChanged, &status_, &StudioStatus::micLevelChanged);

  makeVirtualCamera();
}

StudioEngine::~StudioEngine() { stopEverything(); }

void StudioEngine::stopEverything() {
  // The input monitor first: its thread queues work for the main thread.
  desktopInput_->stopEventMonitors();
  // The last edits reach the project's file even when the delay had not run out.
  projects_->finishAutosave();
  virtualCamera_->stopWatching();
  // The timer first, so no tick is queued once the sources stop feeding frames.
  renderTimer_.reset();
  capture_->stop();
  // Drain what is queued while everything a block touches is still here.
  sources_->stop();
  // Ended by hand, because queued blocks dereference `render_`, which is declared after the queue
  // and would otherwise be destroyed before it.
  renderQueue_.reset();
  // Last, because a tick that finishes during the drain may still show its frame there.
  preview_->stop();
}

// Host and media time read the same clock: 2,500,000,000 ns is 2.5 s here, so the two can be
// compared.
double StudioEngine::mediaNow() const { return double(deps_.clock()) / 1e9; }
int64_t StudioEngine::hostNow() const { return deps_.clock(); }

// The work runs on a later turn of the event loop even when asked for on the main thread, so a
// caller can't count on its effect on return. Each call adds one item and one event, and each
// event takes one item from the front, which keeps the order.
void StudioEngine::onMain(std::function<void()> work) {
  {
    std::lock_guard lock(mainWorkMutex_);
    mainWork_.push_back(std::move(work));
  }
  QMetaObject::invokeMethod(this, [this] { runMainWork(); }, Qt::QueuedConnection);
}

void StudioEngine::runMainWork() {
  std::function<void()> work;
  {
    std::lock_guard lock(mainWorkMutex_);
    if (mainWork_.empty()) return;
    // Taken out under the lock but run without it: work that calls `onMain` again would otherwise
    // lock a mutex its own thread holds.
    work = std::move(mainWork_.front());
    mainWork_.pop_front();
  }
  work();
}

StudioActions StudioEngine::actions() {
  StudioActions a;
  a.startRecording = [this] { startRecording(); };
  a.stopRecording = [this] { stopRecording(); };
  a.togglePause = [this] { togglePause(); };
  a.setVirtualCameraOn = [this](bool on) { setVirtualCameraOn(on); };
  a.resetPositions = [this](bool camera, bool screen) { resetPositions(camera, screen); };
  a.toggleTeleprompterPlayback = [this] { toggleTeleprompterPlayback(); };
  a.isBusy = [this] { return isBusy(); };
  a.setErrorMessage = [this](std::optional<QString> message) { setErrorMessage(std::move(message)); };
  return a;
}

void StudioEngine::announce(void (StudioStatus::*group)()) {
  emit (status_.*group)();
  emit changed();
}

// Apart from the clock, which is copied, the callbacks look things up when called, so a part can
// get its access before the render side exists.
EngineAccess StudioEngine::engineAccess(void (StudioStatus::*group)()) {
  EngineAccess a;
  // The written return type keeps this a reference; without it the lambda would return a copy of
  // all settings.
  a.settings = [this]() -> const StudioSettings& { return settings_; };
  a.commit = [this](StudioSettings value) { setSettings(std::move(value)); };
  a.changed = [this, group] { announce(group); };
  a.showError = [this](const QString& message) { setErrorMessage(message); };
  a.onRender = [this](std::function<void(EngineRenderSide&)> block) {
    renderQueue_->async([this, block = std::move(block)] { block(*render_); });
  };
  a.onMain = [this](std::function<void()> work) { onMain(std::move(work)); };
  a.clock = deps_.clock;
  a.recorder = [this] { return frames_.recorder(); };
  return a;
}

// ---- lifecycle ---------------------------------------------------------------

void StudioEngine::start() {
  LiveStreamControl::preloadKeys();
  sources_->refresh();
  capture_->startCapture();
  capture_->setUpCamera();
  capture_->setUpMicrophone();
  capture_->updateAreaOutline();
  startRenderTimer();
  desktopInput_->installEventMonitors();
  desktopInput_->registerHotkeys();
  virtualCamera_->extensionManager().refresh();
  if (deps_.watchDevices) sources_->watchHotplug();
}

// ---- settings ----------------------------------------------------------------

void StudioEngine::setSettings(StudioSettings value) {
  // Only commits: the live work follows from the document's `changed` signal, so edits made
  // directly on the document get the same treatment.
  document_.commit(localized(QStringLiteral("Change Settings")), std::move(value));
}

void StudioEngine::documentChanged(const StudioSettings& before, const StudioSettings& after) {
  std::optional<StudioScene> switched;
  const auto& stageSwitch = document_.stageSwitch();
  // A recorded switch counts only if its scene is the active one in the new value. The scene is
  // copied, so it stays unchanged through the handlers that run before its transition.
  if (stageSwitch && after.activeSceneID == stageSwitch->scene)
    if (const auto i = after.activeSceneIndex()) switched = after.scenes[*i];
  // A switch is on the published layout and the next frame before anyone hears
  // of the new value, so the change itself asks for no second transition.
  if (switched) showSwitchedScene(*switched, stageSwitch->wholeStage);
  emit settingsChanged();
  // Compared again after the change is applied: a count that went from 3 to 4 means the edit also
  // switched the camera, and the transition is told so.
  const int switchesBefore = capture_->cameraSwitchCount();
  applySettingsChange(before);
  if (switched)
    beginSceneTransition(switched->base, switched->params, capture_->cameraSwitchCount() != switchesBefore);
}

void StudioEngine::applySettingsChange(const StudioSettings& old) {
  // `settings_` is a live reference to the document; this copy stays the same if a slot run by
  // `announce` below commits again.
  const StudioSettings now = settings_;
  now.save();
  projects_->scheduleAutosave();
  renderQueue_->async([this, now] {
    render_->rSettings = now;
    seedZoom(render_->composer.state().rZoom, now);
  });

  // `settingsChange` only decides, from the old and new values, the published layout and the
  // current mute; the steps below carry out what it sets.
  const SettingsChange change = settingsChange(old, now, status_.layout_, frames_.micMuted());
  if (change.sceneTransitionTo) {
    status_.layout_ = *change.sceneTransitionTo;
    announce(&StudioStatus::layoutChanged);
    const LayoutParams params = now.layoutParams();
    // Waits for the render queue, so the new parameters are in place before the transition begins;
    // the settings block queued above has run by then too.
    renderQueue_->sync([this, params] { render_->composer.state().layout.rParams = params; });
    beginSceneTransition(*change.sceneTransitionTo, params, false);
  } else if (change.layoutTransition) {
    beginLayoutTransition(now.layoutParams());
  }

  if (change.logLayout) {
    // Also undoes a drag preview left on the render side by an edit of the other list.
    renderQueue_->async([this, overlays = now.overlays] {
      auto& shown = render_->composer.state().overlays.rOverlays;
      if (shown != overlays) shown = overlays;
    });
    // There is a recorder only during a take; without one the change is not logged.
    if (auto recorder = frames_.recorder()) {
      TakeEventExtras extras;
      extras.params = now.layoutParams();
      extras.overlays = now.overlays;
      extras.globalOverlays = now.globalOverlays;
      extras.screenLook = now.screenLook();
      recorder->log(TakeEvent::Kind::layout, hostNow(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                    extras);
    }
  }

  if (change.restartCapture) {
    capture_->startCapture();
    if (change.rearmRenderTimer) startRenderTimer();
  }
  if (change.setUpCamera) capture_->setUpCamera();
  if (change.updateAreaOutline) capture_->updateAreaOutline();
  if (change.setUpMicrophone) capture_->setUpMicrophone();
  if (change.updateMute) frames_.setMicMuted(now.micMuted);
  if (change.registerHotkeys) desktopInput_->registerHotkeys();
  CameraSource& camera = capture_->camera();
  // An empty optional means no change, while one that holds false switches the feature off. The
  // `if` tests the first, the `*` passes on the second.
  if (change.segmentationEnabled) camera.setSegmentationEnabled(*change.segmentationEnabled);
  if (change.cutoutQuality) camera.setCutoutQuality(*change.cutoutQuality);
  if (change.faceTrackingEnabled) camera.setFaceTrackingEnabled(*change.faceTrackingEnabled);
}

void StudioEngine::setErrorMessage(std::optional<QString> message) {
  // An equal message announces nothing, which is why `streamStateChanged` assigns its failure
  // message directly.
  if (assign(status_.errorMessage_, std::move(message))) announce(&StudioStatus::errorChanged);
}

// ---- stream and virtual camera -----------------------------------------------

void StudioEngine::streamStateChanged(StreamState state) {
  onMain([this, state] {
    if (assign(status_.streamState_, state)) announce(&StudioStatus::streamChanged);
    frames_.setStreaming(state.isLive());
    if (state.kind == StreamState::Kind::failed) {
      // An equal message is set again so the views show it again.
      status_.errorMessage_ = state.message;
      announce(&StudioStatus::errorChanged);
    }
    updateLiveState();
  });
}

void StudioEngine::setVirtualCameraOn(bool on) {
  const bool previous = status_.virtualCameraOn_;
  status_.virtualCameraOn_ = on;
  // The observer may turn a refused switch back off before anyone sees it.
  virtualCameraChanged();
  // When a switch-on is refused, the flag goes false, true, false; it then equals `previous` and
  // nothing is announced.
  if (status_.virtualCameraOn_ != previous) announce(&StudioStatus::virtualCameraChanged);
}

// This setter and the next hand their share of the output to the fan-out and keep no pointer in
// the engine, unlike the preview, which `preview_` also holds.
void StudioEngine::setStreamOutput(std::shared_ptr<ProgramOutput> output) {
  outputs_.set(ProgramOutputName::stream, OutputRule::stream, std::move(output));
}

void StudioEngine::setVirtualCameraOutput(std::shared_ptr<ProgramOutput> output) {
  outputs_.set(ProgramOutputName::virtualCamera, OutputRule::virtualCamera, std::move(output));
}

}  // namespace qv
