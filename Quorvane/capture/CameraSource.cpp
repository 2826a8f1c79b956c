#include "capture/CameraSource.h"

#include "capture/CaptureQueues.h"
#include "imaging/ImageSpace.h"
#include "platform/Localization.h"

#include <algorithm>
#include <atomic>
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

}  // namespace

// Per-frame state and callbacks. Work items hold it weakly, so a released source
// ends pending work without callbacks.
struct CameraSource::Core {
  std::function<void(const CameraSample&, const PixelBuffer&)> onFrame;
  std::function<void(const PixelBuffer&)> onMask;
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

  // Capture queue only.
  int64_t frameCount = 0;
  bool maskBusy = false;
  bool faceBusy = false;
  CutoutQuality liveQuality = CutoutQuality::balanced;

  Core(std::shared_ptr<PersonSegmenter> s, std::shared_ptr<FaceDetector> f)
      : segmenter(std::move(s)), faceDetector(std::move(f)) {}
};

namespace {

struct Queues {
  SerialQueue* capture;
  SerialQueue* mask;
  SerialQueue* face;
};

template <typename Core>
void runAccurateSegmentation(const std::weak_ptr<Core>& weak, const PixelBuffer& frame, SerialQueue* capture) {
  auto core = weak.lock();
  if (!core) return;
  if (auto mask = core->segmenter->segment(frame, CutoutQuality::best); mask && core->onMask) core->onMask(*mask);
  capture->async([weak] {
    if (auto c = weak.lock()) c->maskBusy = false;
  });
}

template <typename Core>
void runFaceDetection(const std::weak_ptr<Core>& weak, const PixelBuffer& frame, SerialQueue* capture) {
  auto core = weak.lock();
  if (!core) return;
  auto face = core->faceDetector->detect(frame);
  if (core->onFace) core->onFace(normalisedFace(face, frame));
  capture->async([weak] {
    if (auto c = weak.lock()) c->faceBusy = false;
  });
}

// One frame on the capture queue.
template <typename Core>
void deliver(const std::shared_ptr<Core>& core, const CameraSample& sample, const Queues& queues) {
  if (!sample.image) return;
  const PixelBuffer& frame = sample.image;
  const bool segmenting = core->segmentationEnabled && core->segmenter;
  const CutoutQuality quality = core->cutoutQuality;
  if (segmenting && quality != CutoutQuality::best && core->onMask) {
    if (auto mask = core->segmenter->segment(frame, core->liveQuality)) core->onMask(*mask);
  }
  if (core->onFrame) core->onFrame(sample, frame);
  std::weak_ptr<Core> weak = core;
  if (segmenting && quality == CutoutQuality::best && !core->maskBusy) {
    core->maskBusy = true;
    queues.mask->async([weak, frame, capture = queues.capture] { runAccurateSegmentation(weak, frame, capture); });
  }
  core->frameCount += 1;
  if (core->faceTrackingEnabled && core->faceDetector && !core->faceBusy &&
      core->frameCount % faceFrameInterval == 0) {
    core->faceBusy = true;
    queues.face->async([weak, frame, capture = queues.capture] { runFaceDetection(weak, frame, capture); });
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
  releaseDevice();
  core_.reset();
  // Work in flight may still post to the capture queue; let it all drain while
  // the queues exist.
  queue_.sync([] {});
  maskQueue_.sync([] {});
  faceQueue_.sync([] {});
  queue_.sync([] {});
}

void CameraSource::setOnFrame(std::function<void(const CameraSample&, const PixelBuffer&)> callback) {
  core_->onFrame = std::move(callback);
}
void CameraSource::setOnMask(std::function<void(const PixelBuffer&)> callback) { core_->onMask = std::move(callback); }
void CameraSource::setOnSwitch(std::function<void()> callback) { core_->onSwitch = std::move(callback); }
void CameraSource::setOnFace(std::function<void(std::optional<Rect>)> callback) { core_->onFace = std::move(callback); }

bool CameraSource::segmentationEnabled() const { return core_->segmentationEnabled; }
void CameraSource::setSegmentationEnabled(bool enabled) { core_->segmentationEnabled = enabled; }
CutoutQuality CameraSource::cutoutQuality() const { return core_->cutoutQuality; }
bool CameraSource::faceTrackingEnabled() const { return core_->faceTrackingEnabled; }
void CameraSource::setFaceTrackingEnabled(bool enabled) { core_->faceTrackingEnabled = enabled; }

void CameraSource::setCutoutQuality(CutoutQuality quality) {
  core_->cutoutQuality = quality;
  // The live path runs balanced for balanced and best, fast for fast.
  const CutoutQuality live = quality == CutoutQuality::fast ? CutoutQuality::fast : CutoutQuality::balanced;
  queue_.async([weak = std::weak_ptr<Core>(core_), live] {
    if (auto c = weak.lock()) c->liveQuality = live;
  });
}

std::vector<std::shared_ptr<CameraDevice>> CameraSource::discoverCameras() const {
  auto cameras = discovery_ ? discovery_() : std::vector<std::shared_ptr<CameraDevice>>{};
  std::erase_if(cameras, [](const auto& c) { return !c || c->localizedName() == virtualCameraName; });
  return cameras;
}

std::optional<QString> CameraSource::resolvedCameraID(const std::optional<QString>& deviceID) const {
  const auto cameras = discoverCameras();
  if (cameras.empty()) return std::nullopt;
  if (deviceID) {
    for (const auto& c : cameras) {
      if (c->uniqueID() == *deviceID) return c->uniqueID();
    }
  }
  return cameras.front()->uniqueID();
}

std::optional<CameraSource::ChosenFormat> CameraSource::chosenFormat(
    const CameraDevice& device, const std::vector<CameraFormatInfo>& infos,
    const std::map<QString, CameraFormatChoice>& formatChoices) const {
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

std::optional<AppError> CameraSource::start(const std::optional<QString>& deviceID,
                                            const std::map<QString, CameraFormatChoice>& formatChoices) {
  const auto cameras = discoverCameras();
  if (cameras.empty()) return AppError{20, localized(QStringLiteral("No camera found."))};
  auto device = cameras.front();
  if (deviceID) {
    auto it = std::find_if(cameras.begin(), cameras.end(), [&](const auto& c) { return c->uniqueID() == *deviceID; });
    if (it != cameras.end()) device = *it;
  }
  auto infos = cameraFormatInfos(device->formats());
  auto chosen = chosenFormat(*device, infos, formatChoices);

  releaseDevice();  // the previous camera stops before the next one opens the node
  if (auto error = device->open()) return error;
  if (!chosen) {
    const auto deviceFormats = device->formats();
    for (const auto& [w, h] : presetSizes) {
      auto preset = std::find_if(deviceFormats.begin(), deviceFormats.end(),
                                 [&](const DeviceFormat& f) { return f.width == w && f.height == h; });
      if (preset == deviceFormats.end()) continue;
      if (device->lockForConfiguration()) {
        device->setActiveFormat(*preset);
        device->unlockForConfiguration();
      }
      break;
    }
  }
  device_ = device;

  const QString uniqueID = device->uniqueID();
  if (currentDeviceID_ && *currentDeviceID_ != uniqueID) {
    queue_.async([weak = std::weak_ptr<Core>(core_)] {
      if (auto c = weak.lock(); c && c->onSwitch) c->onSwitch();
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
  auto receiver = [weak, queues](CameraSample sample) {
    auto core = weak.lock();
    if (!core || core->samplePending.exchange(true)) return;  // a late frame is dropped
    queues.capture->async([weak, queues, sample = std::move(sample)] {
      auto c = weak.lock();
      if (!c) return;
      c->samplePending = false;
      deliver(c, sample, queues);
    });
  };
  queue_.async([weak, device, chosen, wasPicked, generation, receiver] {
    auto core = weak.lock();
    if (!core) return;
    std::lock_guard lock(core->deviceMutex);
    if (core->generation != generation) return;  // a later start took over
    if (chosen) {
      if (device->lockForConfiguration()) {
        device->setActiveFormat(chosen->deviceFormat);
        device->setFrameDuration(chosen->duration);
        device->unlockForConfiguration();
      }
      if (!device->isRunning()) device->startRunning(receiver);
      return;
    }
    if (!device->isRunning()) device->startRunning(receiver);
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
