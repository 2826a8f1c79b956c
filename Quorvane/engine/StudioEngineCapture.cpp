// The engine's capture side: device lists, screen capture start, camera and
// microphone set-up, and the callbacks that hand frames to the render tick.

#include "engine/StudioEngine.h"

#include "capture/CameraFormats.h"
#include "capture/CameraSource.h"
#include "capture/CaptureAccess.h"
#include "capture/MicrophoneSource.h"
#include "capture/ShareableContent.h"
#include "compositor/ChromaKey.h"
#include "engine/CaptureTarget.h"
#include "engine/EngineRenderSide.h"
#include "outputs/ProgramOutput.h"
#include "platform/Localization.h"
#include "platform/SerialQueue.h"
#include "takes/TakeRecorder.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

template <typename T> bool assign(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

// Capture rates stored in settings may be anything; the source needs a sane one.
int captureFps(int64_t fps) { return int(std::clamp<int64_t>(fps, 1, 240)); }

}  // namespace

void StudioEngine::wireCallbacks() {
  screenSource_->onVideo = [this](const PixelBuffer& frame, int64_t hostTime) { screenFrameArrived(frame, hostTime); };
  screenSource_->onAudio = [this](const AudioSamples& samples) { systemAudioArrived(samples); };
  screenSource_->onError = [this](const AppError& error) { onMain([this, error] { screenCaptureStopped(error); }); };
  cameraSource_->setOnFrame(
      [this](const CameraSample& sample, const PixelBuffer& frame) { cameraFrameArrived(sample, frame); });
  cameraSource_->setOnMask([this](const CameraMask& mask) { maskArrived(mask); });
  cameraSource_->setOnSwitch([this] { cameraSwitchConfirmed(); });
  cameraSource_->setOnFace([this](std::optional<Rect> face) { faceArrived(face); });
  micSource_->onSample = [this](const AudioSamples& samples) { microphoneSampleArrived(samples); };
  micSource_->onLevel = [this](float level) { microphoneLevelArrived(level); };
  if (deps_.watchDevices) micSource_->onDevicesChanged = [this] { onMain([this] { refreshSources(); }); };
}

// ---- device lists ------------------------------------------------------------

void StudioEngine::refreshSources() {
  // Opening every camera node and asking the sound server can take a while;
  // list off the main thread and keep only the newest answer.
  const uint64_t generation = ++listingGeneration_;
  listingQueue_->async([this, generation, screens = screenDescriptions()] {
    auto cameraDevices = cameraSource_->discoverCameras();
    const auto mics = deps_.audioBackend ? MicrophoneSource::discoverMicrophones(*deps_.audioBackend)
                                         : MicrophoneSource::discoverMicrophones();
    auto displays = shareableDisplays(screens);
    auto windows = shareableWindows();
    Listing listing;
    for (const auto& device : cameraDevices) listing.cameras.push_back({device->uniqueID(), device->localizedName()});
    for (const AudioDevice& device : mics) listing.microphones.push_back({device.uniqueID, device.localizedName});
    if (auto* list = std::get_if<std::vector<DisplayInfo>>(&displays)) listing.displays = std::move(*list);
    if (auto* list = std::get_if<std::vector<WindowInfo>>(&windows)) listing.windows = std::move(*list);
    onMain([this, generation, cameraDevices = std::move(cameraDevices), listing = std::move(listing)]() mutable {
      if (generation == listingGeneration_) publishListing(std::move(cameraDevices), std::move(listing));
    });
  });
}

void StudioEngine::publishListing(std::vector<std::shared_ptr<CameraDevice>> cameraDevices, Listing listing) {
  cameraDevices_ = std::move(cameraDevices);
  bool any = assign(cameras_, std::move(listing.cameras));
  any |= assign(microphones_, std::move(listing.microphones));
  any |= assign(deviceScreens_, ScreenSource::discoverDevices());
  any |= assign(displays_, std::move(listing.displays));
  any |= assign(windows_, listing.windows);
  if (any) emit devicesChanged();
  StudioSettings copy = settings_;
  if (copy.relinkWindows(listing.windows)) setSettings(std::move(copy));
}

// ---- screen capture ------------------------------------------------------------

void StudioEngine::startCapture() {
  onMain([this] { runCaptureStart(); });
}

void StudioEngine::runCaptureStart() {
  ++captureStarts_;
  const auto error = screenSource_->start(captureTarget(settings_), captureFps(settings_.fps),
                                          settings_.captureSystemAudio, screenDescriptions());
  if (!error) {
    if (assign(sourcesRunning_, true)) emit changed();
    if (const auto sound = screenSource_->systemAudioFailure())
      setErrorMessage(localized(QStringLiteral("Couldn't capture system audio: ")) + sound->description);
    return;
  }
  captureStartFailed(*error);
}

void StudioEngine::captureStartFailed(const AppError& error) {
  // Whatever ran before was stopped by the failed start: no screen is captured
  // now, whatever the kind, so recording must not think there is one.
  if (assign(sourcesRunning_, false)) emit changed();
  // Screen access is never withheld on this desktop, so the reason is always shown.
  setErrorMessage(localized(QStringLiteral("Couldn't capture: ")) + error.description);
}

void StudioEngine::screenCaptureStopped(const AppError& error) {
  if (assign(sourcesRunning_, false)) emit changed();
  setErrorMessage(localized(QStringLiteral("Screen capture stopped: ")) + error.description);
}

// ---- camera and microphone -------------------------------------------------------

void StudioEngine::setUpCamera() {
  if (deps_.access->authorizationStatus(CaptureMediaType::video) != CaptureAuthorizationStatus::authorized) return;
  cameraSource_->setCutoutQuality(settings_.cutoutQuality);
  cameraSource_->setSegmentationEnabled(settings_.removeBackground || settings_.blurBackground);
  cameraSource_->setFaceTrackingEnabled(settings_.cameraAutoFrame);
  // Before the first listing arrives, discover here (on the listing thread, as
  // discovery wants) and wait for it.
  if (cameraDevices_.empty()) listingQueue_->sync([&] { cameraDevices_ = cameraSource_->discoverCameras(); });

  const auto& current = cameraSource_->currentDeviceID();
  const auto next = CameraSource::resolvedCameraID(settings_.cameraID, cameraDevices_);
  const bool switched = current && next && *current != *next;
  if (switched) frames_.beginCameraSwitch(mediaNow());

  if (const auto error = cameraSource_->start(settings_.cameraID, settings_.cameraFormatChoices, cameraDevices_)) {
    if (switched) frames_.resetCameraFade();
    setErrorMessage(error->description);
  } else if (switched) {
    ++cameraSwitchCount_;
  }
  bool any = assign(cameraTraits_, cameraSource_->traits());
  any |= assign(cameraFormats_, cameraSource_->formats());
  // No camera here offers automatic framing, so it is never on.
  any |= assign(centerStageOn_, false);
  if (any || switched) emit changed();
}

void StudioEngine::setUpMicrophone() {
  if (deps_.access->authorizationStatus(CaptureMediaType::audio) != CaptureAuthorizationStatus::authorized) return;
  if (const auto error = micSource_->start(settings_.microphoneID)) setErrorMessage(error->description);
}

void StudioEngine::setAreaOutlineHandler(std::function<void(const std::optional<AreaOutlinePlacement>&)> handler) {
  areaOutline_ = std::move(handler);
}

void StudioEngine::updateAreaOutline() {
  std::optional<AreaOutlinePlacement> placement;
  if (settings_.captureKind == CaptureKind::area && settings_.showAreaOutline && settings_.captureArea)
    placement = AreaOutlinePlacement{*settings_.captureArea, settings_.displayID};
  areaOutlineShown_ = placement;
  if (areaOutline_) areaOutline_(placement);
}

bool StudioEngine::pickChromaKeyColorFromCamera() {
  const auto camera = frames_.latestCamera();
  if (!camera) return false;
  const auto color = sampleKeyColor(*camera);
  if (!color) return false;
  StudioSettings copy = settings_;
  copy.chromaKeyHex = *color;
  setSettings(std::move(copy));
  return true;
}

CameraFormatChoice StudioEngine::cameraFormatChoice() const {
  const auto& id = cameraSource_->currentDeviceID();
  if (!id) return {};
  const auto it = settings_.cameraFormatChoices.find(*id);
  return it == settings_.cameraFormatChoices.end() ? CameraFormatChoice{} : it->second;
}

void StudioEngine::setCameraFormatChoice(const CameraFormatChoice& choice) {
  const auto& id = cameraSource_->currentDeviceID();
  if (!id) return;
  StudioSettings copy = settings_;
  const auto found = choice.isAutomatic() ? std::nullopt : resolveCameraFormat(cameraFormats_, choice);
  if (!found) {
    copy.cameraFormatChoices.erase(*id);
  } else {
    CameraFormatChoice stored;
    if (choice.shape) stored.shape = cameraFormatShape(found->format.width, found->format.height);
    if (choice.longSide) stored.longSide = found->format.longSide();
    if (choice.frameRate) stored.frameRate = found->frameRate;
    copy.cameraFormatChoices[*id] = stored;
  }
  setSettings(std::move(copy));
}

void StudioEngine::setCenterStage(bool on) {
  // No camera here has automatic framing; the switch only acts on one that does.
  if (!cameraTraits_.centerStage || centerStageOn_ == on) return;
  centerStageOn_ = on;
  emit changed();
}

void StudioEngine::resetPositions(bool camera, bool screen) {
  StudioSettings copy = settings_;
  if (camera) copy.cameraShiftX = copy.cameraShiftY = 0;
  if (screen) copy.screenShiftX = copy.screenShiftY = 0;
  setSettings(std::move(copy));
}

// ---- callbacks (sources' queues) -------------------------------------------------

void StudioEngine::screenFrameArrived(const PixelBuffer& frame, int64_t hostTime) {
  if (const auto recorder = frames_.storeScreen(frame)) recorder->appendScreen(frame, hostTime);
}

void StudioEngine::systemAudioArrived(const AudioSamples& s) {
  // System audio goes to the take only, never to the stream.
  if (const auto recorder = frames_.recorder())
    recorder->appendSystemAudio(s.samples.data(), s.frameCount(), s.channels, s.sampleRate, s.hostTimeNs);
}

void StudioEngine::cameraFrameArrived(const CameraSample& sample, const PixelBuffer& frame) {
  if (const auto recorder = frames_.storeCamera(frame, mediaNow(), sample.timestampNs))
    recorder->appendCamera(frame, sample.timestampNs);
  const double height = frame.height() < 2 ? 1 : frame.height();
  const double aspect = frame.width() / height;
  if (std::abs(aspect - cameraAspectSeen_) > 0.01) {
    cameraAspectSeen_ = aspect;
    onMain([this, aspect] { publishCameraAspect(aspect); });
  }
}

void StudioEngine::publishCameraAspect(double aspect) {
  if (assign(cameraAspect_, aspect)) emit changed();
}

void StudioEngine::maskArrived(const CameraMask& mask) { frames_.storeMask(mask); }

void StudioEngine::cameraSwitchConfirmed() { frames_.confirmCameraSwitch(); }

void StudioEngine::faceArrived(std::optional<Rect> face) {
  if (!face) return;
  renderQueue_->async([this, face] { render_->composer.state().rFace = face; });
}

void StudioEngine::microphoneSampleArrived(const AudioSamples& samples) {
  const LiveFrames::MicState state = frames_.micState();
  const AudioSamples* out = &samples;
  AudioSamples silent;
  if (state.muted) {
    silent = samples;
    std::fill(silent.samples.begin(), silent.samples.end(), 0.0f);
    out = &silent;
  }
  if (state.recorder)
    state.recorder->appendMicrophone(out->samples.data(), out->frameCount(), out->channels, out->sampleRate,
                                     out->hostTimeNs);
  if (state.streaming)
    if (const auto stream = streamOutput()) stream->pushAudio(*out);
}

void StudioEngine::microphoneLevelArrived(float level) {
  const double now = mediaNow();
  if (!(now - lastMicLevelPublish_ > micLevelIntervalSeconds)) return;
  const float shown = frames_.micMuted() ? 0.0f : level;
  lastMicLevelPublish_ = now;
  onMain([this, shown] { publishMicLevel(shown); });
}

void StudioEngine::publishMicLevel(float level) {
  if (assign(micLevel_, level)) emit micLevelChanged(level);
}

}  // namespace qv
