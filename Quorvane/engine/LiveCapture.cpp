/*
 * Runs the screen, camera and microphone sources and carries what they deliver to the take, the
 * stream and the render side. wireCallbacks ties the sources to the methods here: frames and
 * samples are handled on the sources' own queues with LiveFrames as the shared store, while
 * published state changes through engine_.onMain. The start and set-up methods read the current
 * settings on the main thread and report failures as messages. Choices such as a picked area, key
 * colour or camera format go back through engine_.commit.
 */
#include "engine/LiveCapture.h"

#include "capture/CameraFormats.h"
#include "capture/CameraSource.h"
#include "capture/CaptureAccess.h"
#include "capture/MicrophoneSource.h"
#include "capture/ScreenSource.h"
#include "capture/ShareableContent.h"
#include "compositor/ChromaKey.h"
#include "engine/CaptureTarget.h"
#include "engine/EngineRenderSide.h"
#include "engine/LiveFrames.h"
#include "engine/PublishedField.h"
#include "engine/SourceCatalog.h"
#include "outputs/ProgramOutput.h"
#include "platform/Localization.h"
#include "takes/TakeRecorder.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Capture rates stored in settings may be anything; the source needs a sane one.
int captureFps(int64_t fps) { return int(std::clamp<int64_t>(fps, 1, 240)); }

}  // namespace

// frames_ binds to what w_.frames points at, so w_ has to be initialized before it. All three
// sources must be given, because wireCallbacks uses them at once.
LiveCapture::LiveCapture(EngineAccess engine, Wiring wiring, std::unique_ptr<ScreenSource> screen,
                         std::unique_ptr<CameraSource> camera, std::unique_ptr<MicrophoneSource> microphone)
    : engine_(std::move(engine)),
      w_(std::move(wiring)),
      frames_(*w_.frames),
      screen_(std::move(screen)),
      camera_(std::move(camera)),
      microphone_(std::move(microphone)) {
  // Each shown level restarts this timer. If none follows within micSilentAfterMs, it publishes
  // zero, so the meter doesn't stay at its last reading.
  micSilence_ = std::make_unique<QTimer>();
  micSilence_->setSingleShot(true);
  micSilence_->setInterval(micSilentAfterMs);
  QObject::connect(micSilence_.get(), &QTimer::timeout, [this] { w_.publishMicLevel(0); });
  wireCallbacks();
}

// Defined here, where the source types are complete, as deleting them through unique_ptr requires.
LiveCapture::~LiveCapture() = default;

void LiveCapture::wireCallbacks() {
  screen_->onVideo = [this](const PixelBuffer& frame, int64_t hostTime) { screenFrameArrived(frame, hostTime); };
  screen_->onAudio = [this](const AudioSamples& samples) { systemAudioArrived(samples); };
  // The error is captured by value, because the reference may be gone by the time the main thread
  // runs this.
  screen_->onError = [this](const AppError& error) { engine_.onMain([this, error] { screenCaptureStopped(error); }); };
  camera_->setOnFrame(
      [this](const CameraSample& sample, const PixelBuffer& frame) { cameraFrameArrived(sample, frame); });
  camera_->setOnMask([this](const CameraMask& mask) { maskArrived(mask); });
  camera_->setOnSwitch([this] { cameraSwitchConfirmed(); });
  camera_->setOnFace([this](std::optional<Rect> face) { faceArrived(face); });
  microphone_->onSample = [this](const AudioSamples& samples) { microphoneSampleArrived(samples); };
  microphone_->onLevel = [this](float level) { microphoneLevelArrived(level); };
  if (w_.watchDevices) microphone_->onDevicesChanged = [this] { engine_.onMain([this] { w_.sources->refresh(); }); };
}

std::vector<SourceDrops> LiveCapture::drops() const {
  std::vector<SourceDrops> list;
  const ScreenSource::Drops screen = screen_->drops();
  appendDrops(list, CaptureSourceName::screen, int64_t(screen.queueFull + screen.unreadable));
  appendDrops(list, CaptureSourceName::computerSound, droppedAudio(screen.systemAudio));
  appendDrops(list, CaptureSourceName::camera, droppedFrames(camera_->dropCounts()));
  // The microphone is null once stop() has run; the screen and camera objects remain and can still
  // be asked.
  if (microphone_) appendDrops(list, CaptureSourceName::microphone, droppedAudio(microphone_->dropCounts()));
  return list;
}

// The microphone is destroyed, not just stopped, so setUpMicrophone must not be called after this.
void LiveCapture::stop() {
  screen_->stop();
  camera_->stop();
  microphone_.reset();
  micSilence_->stop();
}

double LiveCapture::mediaNow() const { return double(engine_.clock()) / 1e9; }

// ---- screen capture ------------------------------------------------------------

void LiveCapture::startCapture() {
  // Put off to a later turn, so the start never runs inside the caller and reads the settings as
  // they are by then.
  engine_.onMain([this] { runCaptureStart(); });
}

void LiveCapture::runCaptureStart() {
  // Counts attempts, including those that fail.
  ++captureStarts_;
  const StudioSettings& s = engine_.settings();
  const auto error = screen_->start(captureTarget(s), captureFps(s.fps), s.captureSystemAudio, screenDescriptions());
  if (!error) {
    w_.setRunning(true);
    // Missing system sound doesn't end the capture: the screen keeps running and the failure is
    // only reported.
    if (const auto sound = screen_->systemAudioFailure())
      engine_.showError(localized(QStringLiteral("Couldn't capture system audio: ")) + sound->description);
    return;
  }
  captureStartFailed(*error);
}

void LiveCapture::captureStartFailed(const AppError& error) {
  // Whatever ran before was stopped by the failed start: no screen is captured
  // now, whatever the kind, so recording must not think there is one.
  w_.setRunning(false);
  // Screen access is never withheld on this desktop, so the reason is always shown.
  engine_.showError(localized(QStringLiteral("Couldn't capture: ")) + error.description);
}

void LiveCapture::screenCaptureStopped(const AppError& error) {
  w_.setRunning(false);
  engine_.showError(localized(QStringLiteral("Screen capture stopped: ")) + error.description);
}

// ---- camera and microphone -------------------------------------------------------

void LiveCapture::setUpCamera() {
  // Without granted access nothing starts and no error is shown.
  if (w_.access->authorizationStatus(CaptureMediaType::video) != CaptureAuthorizationStatus::authorized) return;
  const StudioSettings& s = engine_.settings();
  camera_->setCutoutQuality(s.cutoutQuality);
  // Removing and blurring the background both need the person separated from it, so either setting
  // turns segmentation on.
  camera_->setSegmentationEnabled(s.removeBackground || s.blurBackground);
  camera_->setFaceTrackingEnabled(s.cameraAutoFrame);
  const SourceCatalog::CameraDevices& devices = w_.sources->cameraDevices();

  const auto& current = camera_->currentDeviceID();
  const auto next = CameraSource::resolvedCameraID(s.cameraID, devices);
  // Worked out before start(), which can change the current device. A switch needs an old and a
  // new camera, so the first start doesn't count as one.
  const bool switched = current && next && *current != *next;
  // Announced before the new camera starts, so none of its frames can arrive ahead of the switch.
  // A failed start takes the fade back below.
  if (switched) frames_.beginCameraSwitch(mediaNow());

  if (const auto error = camera_->start(s.cameraID, s.cameraFormatChoices, devices)) {
    if (switched) frames_.resetCameraFade();
    engine_.showError(error->description);
  } else if (switched) {
    ++cameraSwitchCount_;
  }
  bool any = assign(cameraTraits_, camera_->traits());
  // The |= form runs every assign, even after an earlier one reported a change; a short-circuiting
  // || would leave later fields stale.
  any |= assign(cameraFormats_, camera_->formats());
  // No camera here offers automatic framing, so it is never on.
  any |= assign(centerStageOn_, false);
  // One announcement covers all the fields, and a switch is announced even if the new camera has
  // equal traits and formats.
  if (any || switched) engine_.changed();
}

void LiveCapture::setUpMicrophone() {
  if (w_.access->authorizationStatus(CaptureMediaType::audio) != CaptureAuthorizationStatus::authorized) return;
  if (const auto error = microphone_->start(engine_.settings().microphoneID)) engine_.showError(error->description);
}

void LiveCapture::setAreaOutlineHandler(std::function<void(const std::optional<AreaOutlinePlacement>&)> handler) {
  areaOutline_ = std::move(handler);
}

// Derives the outline from the settings alone: it shows only for area capture with the outline
// turned on and an area chosen. In every other case the handler receives nothing, which takes the
// outline away.
void LiveCapture::updateAreaOutline() {
  const StudioSettings& s = engine_.settings();
  std::optional<AreaOutlinePlacement> placement;
  if (s.captureKind == CaptureKind::area && s.showAreaOutline && s.captureArea)
    placement = AreaOutlinePlacement{*s.captureArea, s.displayID};
  areaOutlineShown_ = placement;
  if (areaOutline_) areaOutline_(placement);
}

void LiveCapture::setAreaPickerHandler(AreaPickerHandler handler) { areaPicker_ = std::move(handler); }

void LiveCapture::pickCaptureArea() {
  const StudioSettings& s = engine_.settings();
  std::optional<uint32_t> display = s.displayID;
  // With no display in the settings, the first one in the catalog is used.
  if (!display && !w_.sources->displays().empty()) display = w_.sources->displays().front().id;
  QScreen* target = qv::screen(display);
  if (!target || !areaPicker_) return;
  // The outline is taken away while the user picks; areaPicked brings it back.
  areaOutlineShown_.reset();
  if (areaOutline_) areaOutline_(std::nullopt);
  const Size stage = s.outputSize();
  // A stage of 1920 by 1080 gives about 1.78. The lower bound of 1 avoids dividing by a zero
  // height.
  const double aspect = stage.width / std::max(stage.height, 1.0);
  // The screen's own number; the asked-for one when the screen has none.
  const uint32_t own = displayID(target);
  const uint32_t picked = own != 0 ? own : display.value_or(0);
  // The answer may come after this object is gone. The lock on self_ then fails and the answer is
  // dropped, which a plain `this` couldn't do.
  areaPicker_(target, s.captureArea, aspect,
              [weak = std::weak_ptr<LiveCapture*>(self_), picked](std::optional<Rect> area) {
                if (const auto self = weak.lock()) (*self)->areaPicked(area, picked);
              });
}

void LiveCapture::areaPicked(std::optional<Rect> area, uint32_t displayID) {
  if (area) {
    // Kind, display and area go into one commit, so a single undo step takes them back together.
    StudioSettings copy = engine_.settings();
    copy.captureKind = CaptureKind::area;
    copy.displayID = displayID;
    copy.captureArea = *area;
    engine_.commit(std::move(copy));
  }
  // Needed after a cancelled pick too, since the outline was hidden before the picker opened.
  updateAreaOutline();
}

// Returns false and leaves the settings alone when there is no camera frame yet or no colour can
// be sampled from it.
bool LiveCapture::pickChromaKeyColorFromCamera() {
  const auto camera = frames_.latestCamera();
  if (!camera) return false;
  const auto color = sampleKeyColor(*camera);
  if (!color) return false;
  StudioSettings copy = engine_.settings();
  copy.chromaKeyHex = *color;
  engine_.commit(std::move(copy));
  return true;
}

// Choices are stored per device id; no camera, or one without an entry, gives a default choice.
CameraFormatChoice LiveCapture::cameraFormatChoice() const {
  const auto& id = camera_->currentDeviceID();
  if (!id) return {};
  const auto& choices = engine_.settings().cameraFormatChoices;
  const auto it = choices.find(*id);
  return it == choices.end() ? CameraFormatChoice{} : it->second;
}

void LiveCapture::setCameraFormatChoice(const CameraFormatChoice& choice) {
  const auto& id = camera_->currentDeviceID();
  if (!id) return;
  StudioSettings copy = engine_.settings();
  // The wish is matched against the formats the camera offers. An automatic choice, or one that
  // matches nothing, removes the stored entry.
  const auto found = choice.isAutomatic() ? std::nullopt : resolveCameraFormat(cameraFormats_, choice);
  if (!found) {
    copy.cameraFormatChoices.erase(*id);
  } else {
    // Only the parts the user chose are stored, with the values of the format found. If just a
    // frame rate was chosen, shape and long side stay empty and so remain open.
    CameraFormatChoice stored;
    if (choice.shape) stored.shape = cameraFormatShape(found->format.width, found->format.height);
    if (choice.longSide) stored.longSide = found->format.longSide();
    if (choice.frameRate) stored.frameRate = found->frameRate;
    copy.cameraFormatChoices[*id] = stored;
  }
  engine_.commit(std::move(copy));
}

void LiveCapture::setCenterStage(bool on) {
  // No camera here has automatic framing; the switch only acts on one that does.
  if (!cameraTraits_.centerStage || centerStageOn_ == on) return;
  centerStageOn_ = on;
  engine_.changed();
}

// ---- callbacks (sources' queues) -------------------------------------------------

void LiveCapture::screenFrameArrived(const PixelBuffer& frame, int64_t hostTime) {
  // The frame is handed to the store whether or not a take is running; a recorder comes back only
  // when there is one to append to.
  if (const auto recorder = frames_.storeScreen(frame)) recorder->appendScreen(frame, hostTime);
}

void LiveCapture::systemAudioArrived(const AudioSamples& s) {
  // System audio goes to the take only, never to the stream.
  if (const auto recorder = frames_.recorder())
    recorder->appendSystemAudio(s.samples.data(), s.frameCount(), s.channels, s.sampleRate, s.hostTimeNs);
}

void LiveCapture::cameraFrameArrived(const CameraSample& sample, const PixelBuffer& frame) {
  // The take gets the sample's own timestamp, not the arrival time that mediaNow() reads here.
  if (const auto recorder = frames_.storeCamera(frame, mediaNow(), sample.timestampNs, sample.deviceID))
    recorder->appendCamera(frame, sample.timestampNs);
  // A height below 2 counts as 1, so an empty frame can't cause a division by zero.
  const double height = frame.height() < 2 ? 1 : frame.height();
  const double aspect = frame.width() / height;
  // Keeps a steady camera from queuing main-thread work for each frame: 1.778 after 1.777 is
  // ignored, 1.333 after 1.778 is passed on. cameraAspectSeen_ is the camera queue's own copy, so
  // cameraAspect_ is left to the main thread.
  if (std::abs(aspect - cameraAspectSeen_) > 0.01) {
    cameraAspectSeen_ = aspect;
    engine_.onMain([this, aspect] { publishCameraAspect(aspect); });
  }
}

void LiveCapture::publishCameraAspect(double aspect) {
  if (assign(cameraAspect_, aspect)) engine_.changed();
}

void LiveCapture::maskArrived(const CameraMask& mask) { frames_.storeMask(mask); }

void LiveCapture::cameraSwitchConfirmed() { frames_.confirmCameraSwitch(); }

void LiveCapture::faceArrived(std::optional<Rect> face) {
  // When no face is found, the last rectangle stays in rFace instead of being cleared.
  if (!face) return;
  engine_.onRender([face](EngineRenderSide& render) { render.composer.state().rFace = face; });
}

void LiveCapture::microphoneSampleArrived(const AudioSamples& samples) {
  // Mute, recorder and streaming are read once, so the take and the stream treat the same buffer
  // alike.
  const LiveFrames::MicState state = frames_.micState();
  const AudioSamples* out = &samples;
  AudioSamples silent;
  // Muting sends zeros instead of skipping the buffer, so the sound keeps its length and timing.
  // The copy is made only when muted, as the incoming samples are const.
  if (state.muted) {
    silent = samples;
    std::fill(silent.samples.begin(), silent.samples.end(), 0.0f);
    out = &silent;
  }
  if (state.recorder)
    state.recorder->appendMicrophone(out->samples.data(), out->frameCount(), out->channels, out->sampleRate,
                                     out->hostTimeNs);
  if (state.streaming)
    if (const auto stream = w_.streamOutput()) stream->pushAudio(*out);
}

void LiveCapture::microphoneLevelArrived(float level) {
  const double now = mediaNow();
  // Levels that arrive within the interval are dropped, not averaged, which limits how often the
  // main thread is woken.
  if (!(now - lastMicLevelPublish_ > micLevelIntervalSeconds)) return;
  // A muted microphone shows zero even while the source still measures sound.
  const float shown = frames_.micMuted() ? 0.0f : level;
  lastMicLevelPublish_ = now;
  engine_.onMain([this, shown] { showMicLevel(shown); });
}

void LiveCapture::showMicLevel(float level) {
  w_.publishMicLevel(level);
  // Calling start() on a running QTimer begins its interval anew, which holds off the silence
  // timeout while levels keep coming.
  micSilence_->start();
}

}  // namespace qv
