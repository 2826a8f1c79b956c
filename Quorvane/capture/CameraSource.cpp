#include "capture/CameraSource.h"

#include "capture/CaptureErrors.h"
#include "capture/CaptureQueues.h"
#include "imaging/ImageSpace.h"
#include "imaging/MaskSmoother.h"
#include "platform/Localization.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

namespace qv {

const QString CameraSource::virtualCameraName = QStringLiteral("Quorvane Camera");

namespace {

constexpr int faceFrameInterval = 5;
constexpr int automaticFrameRate = 30;

// Without a chosen format the camera runs at 1920x1080, else 1280x720, else as it is.
constexpr std::pair<int, int> presetSizes[] = {{1920, 1080}, {1280, 720}};

std::optional<Rect> normalisedFace(const std::optional<Rect>& face, const PixelBuffer& frame) {
  if (!face || frame.width() < 1 || frame.height() < 1) return std::nullopt;
  const Rect extent{0, 0, double(frame.width()), double(frame.height())};
  const Rect r = imageRect(*face, extent);
  return Rect{r.x / extent.width, r.y / extent.height, r.width / extent.width, r.height / extent.height};
}

CameraList usableCameras(const CameraList& cameras) {
  CameraList usable = cameras;
  std::erase_if(usable, [](const auto& c) { return !c || c->localizedName() == CameraSource::virtualCameraName; });
  return usable;
}

struct DropCounters {
  std::atomic<int64_t> framesLostByDevice{0};
  std::atomic<int64_t> framesLate{0};
  std::atomic<int64_t> framesRefused{0};
  std::atomic<int64_t> masksSkipped{0};
  std::atomic<int64_t> masksFailed{0};
  std::atomic<int64_t> facesSkipped{0};
  std::atomic<int64_t> facesFailed{0};
};

}  // namespace

// Per-frame state and callbacks. Work items hold it weakly, so a released source
// ends pending work without callbacks.
struct CameraSource::Core {
  // Written on the main thread only while nothing runs (see `running_`).
  std::function<void(const CameraSample&, const PixelBuffer&)> onFrame;
  std::function<void(const CameraMask&)> onMask;
  std::function<void()> onSwitch;
  std::function<void(std::optional<Rect>)> onFace;

  std::atomic<bool> segmentationEnabled{false};
  std::atomic<CutoutQuality> cutoutQuality{CutoutQuality::balanced};
  std::atomic<bool> faceTrackingEnabled{false};

  const std::shared_ptr<PersonSegmenter> segmenter;
  const std::shared_ptr<FaceDetector> faceDetector;

  // Which start's camera may run; a format block of an older start is dropped.
  // The lock makes "still current, so start it" and "stop it" exclusive.
  std::mutex deviceMutex;
  uint64_t generation = 0;
  // A sample waits on the capture queue: later ones are dropped meanwhile.
  std::atomic<bool> samplePending{false};
  // Cleared by `stop` before it drains the queues: queued work ends quietly.
  std::atomic<bool> delivering{false};

  DropCounters drops;

  // Capture queue only.
  int64_t frameCount = 0;
  bool maskBusy = false;
  bool faceBusy = false;
  CutoutQuality liveQuality = CutoutQuality::balanced;
  MaskSmoother liveSmoother;

  // Mask queue only.
  MaskSmoother smoother;

  Core(std::shared_ptr<PersonSegmenter> s, std::shared_ptr<FaceDetector> f)
      : segmenter(std::move(s)), faceDetector(std::move(f)) {}
};

namespace {

struct Queues {
  SerialQueue* capture;
  SerialQueue* mask;
  SerialQueue* face;
};

// The model's mask for `frame`; nothing when it gave none or failed.
template <typename Core>
std::optional<PixelBuffer> segmented(Core& core, const PixelBuffer& frame, CutoutQuality quality) {
  std::optional<PixelBuffer> mask;
  try {
    mask = core.segmenter->segment(frame, quality);
  } catch (const std::exception& e) {
    qWarning("Person segmentation failed: %s", e.what());
  } catch (...) {
    qWarning("Person segmentation failed");
  }
  if (!mask || mask->isNull()) {
    core.drops.masksFailed += 1;
    return std::nullopt;
  }
  return mask;
}

template <typename Core>
void runAccurateSegmentation(const std::weak_ptr<Core>& weak, const CameraSample& sample, SerialQueue* capture) {
  auto core = weak.lock();
  if (!core) return;
  if (core->delivering) {
    // A stop during the model's run ends it without a call.
    if (auto mask = segmented(*core, sample.image, CutoutQuality::best); mask && core->onMask && core->delivering) {
      core->onMask(CameraMask{core->smoother.smooth(*mask), sample.timestampNs});
    }
  }
  capture->async([weak] {
    if (auto c = weak.lock()) c->maskBusy = false;
  });
}

template <typename Core>
void runFaceDetection(const std::weak_ptr<Core>& weak, const PixelBuffer& frame, SerialQueue* capture) {
  auto core = weak.lock();
  if (!core) return;
  if (core->delivering) {
    std::optional<std::optional<Rect>> found;  // outer: the search ran; inner: a face
    try {
      found = normalisedFace(core->faceDetector->detect(frame), frame);
    } catch (...) {
      core->drops.facesFailed += 1;  // a failure is not "no face": nothing is reported
    }
    if (found && core->onFace && core->delivering) core->onFace(*found);
  }
  capture->async([weak] {
    if (auto c = weak.lock()) c->faceBusy = false;
  });
}

// One frame on the capture queue.
template <typename Core>
void deliver(const std::shared_ptr<Core>& core, const CameraSample& sample, const Queues& queues) {
  if (!core->delivering) return;
  core->drops.framesLostByDevice += sample.framesLostBefore;
  if (!sample.image) {
    core->drops.framesRefused += 1;
    return;
  }
  const PixelBuffer& frame = sample.image;
  const bool segmenting = core->segmentationEnabled && core->segmenter;
  const CutoutQuality quality = core->cutoutQuality;
  // The live mask is handed over before its frame, so the frame is drawn with it.
  if (segmenting && quality != CutoutQuality::best && core->onMask) {
    if (auto mask = segmented(*core, frame, core->liveQuality)) {
      core->onMask(CameraMask{core->liveSmoother.smooth(*mask), sample.timestampNs});
    }
  }
  if (core->onFrame) core->onFrame(sample, frame);
  std::weak_ptr<Core> weak = core;
  if (segmenting && quality == CutoutQuality::best) {
    if (core->maskBusy) {
      core->drops.masksSkipped += 1;
    } else {
      core->maskBusy = true;
      queues.mask->async([weak, sample, capture = queues.capture] { runAccurateSegmentation(weak, sample, capture); });
    }
  }
  core->frameCount += 1;
  if (core->faceTrackingEnabled && core->faceDetector && core->frameCount % faceFrameInterval == 0) {
    if (core->faceBusy) {
      core->drops.facesSkipped += 1;
    } else {
      core->faceBusy = true;
      queues.face->async([weak, frame, capture = queues.capture] { runFaceDetection(weak, frame, capture); });
    }
  }
}

// The first preset size the device offers, as its active format.
void applyPreset(CameraDevice& device) {
  const auto deviceFormats = device.formats();
  // Not a structured binding: clang before 16 can't capture one in a lambda.
  for (const auto& size : presetSizes) {
    auto preset = std::find_if(deviceFormats.begin(), deviceFormats.end(),
                               [&](const DeviceFormat& f) { return f.width == size.first && f.height == size.second; });
    if (preset == deviceFormats.end()) continue;
    if (device.lockForConfiguration()) {
      device.setActiveFormat(*preset);
      device.unlockForConfiguration();
    }
    return;
  }
}

}  // namespace

CameraSource::CameraSource(CameraDiscovery discovery, std::shared_ptr<PersonSegmenter> segmenter,
                           std::shared_ptr<FaceDetector> faceDetector)
    : discovery_(std::move(discovery)),
      queue_(captureQueues::camera),
      maskQueue_(captureQueues::cameraMask),
      faceQueue_(captureQueues::cameraFace),
      core_(std::make_shared<Core>(std::move(segmenter), std::move(faceDetector))) {}

CameraSource::~CameraSource() {
  stop();
  core_.reset();
  drainQueues();  // blocks of the switch observers, now without a core
}

bool CameraSource::settable(const char* callback) const {
  if (!running_) return true;
  qWarning("CameraSource: %s set while the camera runs; ignored", callback);
  return false;
}

void CameraSource::setOnFrame(std::function<void(const CameraSample&, const PixelBuffer&)> callback) {
  if (settable("onFrame")) core_->onFrame = std::move(callback);
}
void CameraSource::setOnMask(std::function<void(const CameraMask&)> callback) {
  if (settable("onMask")) core_->onMask = std::move(callback);
}
void CameraSource::setOnSwitch(std::function<void()> callback) {
  if (settable("onSwitch")) core_->onSwitch = std::move(callback);
}
void CameraSource::setOnFace(std::function<void(std::optional<Rect>)> callback) {
  if (settable("onFace")) core_->onFace = std::move(callback);
}

bool CameraSource::segmentationEnabled() const { return core_->segmentationEnabled; }
CutoutQuality CameraSource::cutoutQuality() const { return core_->cutoutQuality; }
bool CameraSource::faceTrackingEnabled() const { return core_->faceTrackingEnabled; }
void CameraSource::setFaceTrackingEnabled(bool enabled) { core_->faceTrackingEnabled = enabled; }

void CameraSource::setSegmentationEnabled(bool enabled) {
  core_->segmentationEnabled = enabled;
  if (enabled) return;
  // Each smoother is emptied on the queue that uses it, so the first mask after
  // switching on again is not blended with a stale one.
  std::weak_ptr<Core> weak = core_;
  queue_.async([weak] {
    if (auto c = weak.lock()) c->liveSmoother.previous.reset();
  });
  maskQueue_.async([weak] {
    if (auto c = weak.lock()) c->smoother.previous.reset();
  });
}

void CameraSource::setCutoutQuality(CutoutQuality quality) {
  core_->cutoutQuality = quality;
  // The live path runs balanced for balanced and best, fast for fast.
  const CutoutQuality live = quality == CutoutQuality::fast ? CutoutQuality::fast : CutoutQuality::balanced;
  queue_.async([weak = std::weak_ptr<Core>(core_), live] {
    if (auto c = weak.lock()) c->liveQuality = live;
  });
}

CameraDropCounts CameraSource::dropCounts() const {
  const DropCounters& d = core_->drops;
  return {d.framesLostByDevice, d.framesLate, d.framesRefused, d.masksSkipped,
          d.masksFailed,        d.facesSkipped, d.facesFailed};
}

CameraList CameraSource::discoverCameras() const {
  return usableCameras(discovery_ ? discovery_() : CameraList{});
}

std::optional<QString> CameraSource::resolvedCameraID(const std::optional<QString>& deviceID,
                                                      const CameraList& cameras) {
  const auto usable = usableCameras(cameras);
  if (usable.empty()) return std::nullopt;
  if (deviceID) {
    for (const auto& c : usable) {
      if (c->uniqueID() == *deviceID) return c->uniqueID();
    }
  }
  return usable.front()->uniqueID();
}

std::optional<CameraSource::ChosenFormat> CameraSource::chosenFormat(
    const CameraDevice& device, const std::vector<CameraFormatInfo>& infos,
    const std::map<QString, CameraFormatChoice>& formatChoices) {
  const auto entry = formatChoices.find(device.uniqueID());
  if (entry == formatChoices.end() || entry->second.isAutomatic()) return std::nullopt;
  const auto resolved = resolveCameraFormat(infos, entry->second);
  if (!resolved) return std::nullopt;
  const auto deviceFormats = device.formats();
  const auto match = matchingDeviceFormat(deviceFormats, resolved->format.width, resolved->format.height,
                                          resolved->frameRate);
  if (!match) return std::nullopt;
  return ChosenFormat{deviceFormats[match->index], match->duration};
}

void CameraSource::releaseDevice() {
  std::lock_guard lock(core_->deviceMutex);
  core_->generation += 1;
  if (device_) device_->stopRunning();
  device_.reset();
}

// Runs everything queued. Work on the mask and face queues posts its busy reset
// to the capture queue, hence the capture queue once more at the end.
void CameraSource::drainQueues() {
  queue_.sync([] {});
  maskQueue_.sync([] {});
  faceQueue_.sync([] {});
  queue_.sync([] {});
}

void CameraSource::stop() {
  core_->delivering = false;
  releaseDevice();  // no sample reaches the capture queue after this
  drainQueues();
  maskQueue_.sync([core = core_.get()] { core->smoother.previous.reset(); });
  queue_.sync([core = core_.get()] { core->liveSmoother.previous.reset(); });
  running_ = false;
}

std::optional<AppError> CameraSource::start(const std::optional<QString>& deviceID,
                                            const std::map<QString, CameraFormatChoice>& formatChoices,
                                            const CameraList& cameras) {
  const auto usable = usableCameras(cameras);
  if (usable.empty()) return captureErrors::noCameraFound();
  auto device = usable.front();
  if (deviceID) {
    auto it = std::find_if(usable.begin(), usable.end(), [&](const auto& c) { return c->uniqueID() == *deviceID; });
    if (it != usable.end()) device = *it;
  }
  // The formats are the discovery's records: no device access here.
  auto infos = cameraFormatInfos(device->formats());
  auto chosen = chosenFormat(*device, infos, formatChoices);

  running_ = true;
  core_->delivering = true;
  releaseDevice();  // the previous camera stops before the next one opens the node
  if (auto error = device->open()) return error;
  device_ = device;

  const QString uniqueID = device->uniqueID();
  if (currentDeviceID_ && *currentDeviceID_ != uniqueID) {
    queue_.async([weak = std::weak_ptr<Core>(core_)] {
      if (auto c = weak.lock(); c && c->delivering && c->onSwitch) c->onSwitch();
    });
  }
  const bool wasPicked = pickedCameras_.count(uniqueID) > 0;
  if (chosen) {
    pickedCameras_.insert(uniqueID);
  } else {
    pickedCameras_.erase(uniqueID);
  }
  currentDeviceID_ = uniqueID;
  formats_ = std::move(infos);
  traits_ = CameraTraits{device->isContinuityCamera(), device->activeFormatSupportsCenterStage()};
  enqueueFormat(std::move(device), std::move(chosen), wasPicked);
  return std::nullopt;
}

void CameraSource::enqueueFormat(std::shared_ptr<CameraDevice> device, std::optional<ChosenFormat> chosen,
                                 bool wasPicked) {
  const uint64_t generation = [&] {
    std::lock_guard lock(core_->deviceMutex);
    return core_->generation;
  }();
  const Queues queues{&queue_, &maskQueue_, &faceQueue_};
  std::weak_ptr<Core> weak = core_;
  auto receiver = [weak, queues, deviceID = device->uniqueID()](CameraSample sample) {
    auto core = weak.lock();
    if (!core) return;
    sample.deviceID = deviceID;
    if (core->samplePending.exchange(true)) {
      core->drops.framesLate += 1;
      core->drops.framesLostByDevice += sample.framesLostBefore;
      return;
    }
    queues.capture->async([weak, queues, sample = std::move(sample)] {
      auto c = weak.lock();
      if (!c) return;
      c->samplePending = false;
      deliver(c, sample, queues);
    });
  };
  // Configuration touches the device, so it runs here rather than in `start`.
  queue_.async([weak, device, chosen, wasPicked, generation, receiver] {
    auto core = weak.lock();
    if (!core) return;
    std::lock_guard lock(core->deviceMutex);
    if (core->generation != generation) return;  // a later start or a stop took over
    if (chosen) {
      if (device->lockForConfiguration()) {
        device->setActiveFormat(chosen->deviceFormat);
        device->setFrameDuration(chosen->duration);
        device->unlockForConfiguration();
      }
      if (!device->isRunning()) device->startRunning(receiver);
      return;
    }
    if (!device->isRunning()) {
      applyPreset(*device);
      device->startRunning(receiver);
    }
    if (!wasPicked) return;
    // A camera whose chosen format was cleared goes back to 30 frames per second once.
    const auto active = device->activeFormat();
    const auto duration = active ? frameDuration(*active, automaticFrameRate) : std::nullopt;
    if (duration && device->lockForConfiguration()) {
      device->setFrameDuration(*duration);
      device->unlockForConfiguration();
    }
  });
}

}  // namespace qv
