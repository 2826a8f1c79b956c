/*
 * Takes camera stills one at a time, as a chain of callbacks. refresh builds the list and
 * snapshotNext takes one camera from it, starts a Snapshotter and, once that reports, stores the
 * still and calls itself with the rest until finishRefresh ends the chain. The list travels inside
 * the callbacks, while images_, current_ and the refresh state are touched on the main thread.
 * Frames and timeouts meet on the Snapshotter's queue.
 */
#include "capture/CameraPreviews.h"

#include "capture/CaptureQueues.h"
#include "capture/CameraSource.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace qv {
namespace {

std::chrono::steady_clock::time_point steadyNow() { return std::chrono::steady_clock::now(); }

void mainThreadTimer(std::chrono::milliseconds delay, std::function<void()> task) {
  // QTimer::singleShot needs an event loop in the calling thread, and run calls this from the
  // snapshot queue, so the timer is started on the application's thread.
  auto* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(app, [delay, task = std::move(task)] { QTimer::singleShot(delay, task); },
                            Qt::QueuedConnection);
}

// A still laid out at half its pixel size.
QImage stillImage(const PixelBuffer& frame) {
  if (frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return {};
  // QImage only wraps the frame's memory here, so the copy is what lets the still outlive the
  // sample.
  QImage image = QImage(frame.data(), frame.width(), frame.height(), frame.bytesPerRow(),
                        QImage::Format_ARGB32_Premultiplied)
                     .copy();
  image.setDevicePixelRatio(2.0);
  return image;
}

// The smallest size the camera offers, standing in for a low-quality preset.
std::optional<DeviceFormat> smallestFormat(const std::vector<DeviceFormat>& formats) {
  auto it = std::min_element(formats.begin(), formats.end(), [](const auto& a, const auto& b) {
    return static_cast<long>(a.width) * a.height < static_cast<long>(b.width) * b.height;
  });
  if (it == formats.end()) return std::nullopt;
  return *it;
}

}  // namespace

CameraPreviews::CameraPreviews(CameraDiscovery discovery, Clock clock, Scheduler scheduler)
    : discovery_(std::move(discovery)),
      clock_(clock ? std::move(clock) : Clock(steadyNow)),
      scheduler_(scheduler ? std::move(scheduler) : Scheduler(mainThreadTimer)) {}

CameraPreviews::~CameraPreviews() = default;

CameraPreviews& CameraPreviews::shared() {
  static auto* instance = new CameraPreviews(makeCameraDiscovery());
  return *instance;
}

void CameraPreviews::refresh(const std::optional<QString>& excluding, bool force, std::function<void()> done) {
  // Exactly 4000 ms after the last refresh still counts as throttled. Forcing skips this test but
  // not the one for a refresh in progress.
  const bool throttled = lastRefresh_ && clock_() - *lastRefresh_ <= refreshInterval;
  if (isRefreshing_ || (!force && throttled)) {
    if (done) done();
    return;
  }
  isRefreshing_ = true;
  emit changed();
  // The same rule as the camera source's list: the program's own camera is left out.
  auto cameras = discovery_ ? discovery_() : std::vector<std::shared_ptr<CameraDevice>>{};
  std::erase_if(cameras, [](const auto& c) { return !c || c->localizedName() == CameraSource::virtualCameraName; });
  std::reverse(cameras.begin(), cameras.end());  // taken from the back
  snapshotNext(std::move(cameras), excluding, std::move(done));
}

void CameraPreviews::snapshotNext(std::vector<std::shared_ptr<CameraDevice>> remaining,
                                  std::optional<QString> excluding, std::function<void()> done) {
  while (!remaining.empty() && excluding && remaining.back()->uniqueID() == *excluding) remaining.pop_back();
  if (remaining.empty()) {
    finishRefresh(done);
    return;
  }
  auto camera = remaining.back();
  remaining.pop_back();
  current_ = std::make_shared<Snapshotter>(scheduler_);
  QPointer<CameraPreviews> self(this);
  // The completion can come from within run, when opening fails, or from the snapshot queue.
  // Queuing the rest to the main thread lets run return first and keeps the reset below from
  // destroying the snapshotter on its own queue.
  current_->run(camera, [self, id = camera->uniqueID(), remaining = std::move(remaining), excluding,
                         done = std::move(done)](std::optional<QImage> image) mutable {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [self, id, image = std::move(image), remaining = std::move(remaining), excluding,
         done = std::move(done)]() mutable {
          if (!self) return;
          self->current_.reset();
          // A failed camera keeps its earlier still, and the chain goes on to the next.
          if (image) {
            self->images_[id] = *image;
            emit self->changed();
          }
          self->snapshotNext(std::move(remaining), std::move(excluding), std::move(done));
        },
        Qt::QueuedConnection);
  });
}

void CameraPreviews::setImage(const QString& cameraID, QImage image) {
  images_[cameraID] = std::move(image);
  emit changed();
}

void CameraPreviews::finishRefresh(const std::function<void()>& done) {
  // Cleared before done runs, so done may start a forced refresh. The interval counts from this
  // end, not from the start.
  isRefreshing_ = false;
  lastRefresh_ = clock_();
  emit changed();
  if (done) done();
}

CameraPreviews::Snapshotter::Snapshotter(Scheduler scheduler)
    : scheduler_(std::move(scheduler)), queue_(captureQueues::cameraPreview) {}

CameraPreviews::Snapshotter::~Snapshotter() {
  if (camera_) camera_->stopRunning();
}

void CameraPreviews::Snapshotter::run(std::shared_ptr<CameraDevice> camera, Completion completion) {
  if (camera->open()) {
    completion(std::nullopt);
    return;
  }
  if (auto low = smallestFormat(camera->formats())) {
    if (!camera->lockForConfiguration()) {
      completion(std::nullopt);
      return;
    }
    camera->setActiveFormat(*low);
    camera->unlockForConfiguration();
  }
  camera_ = std::move(camera);
  // The timer can fire after the snapshotter is gone, so it holds only a weak reference.
  std::weak_ptr<Snapshotter> weak = weak_from_this();
  queue_.async([this, weak, completion = std::move(completion)]() mutable {
    // Set before the camera starts, since receive ignores frames without it. Frames and the
    // timeout both pass through this queue, so they cannot race to finish.
    continuation_ = std::move(completion);
    camera_->startRunning([this](CameraSample sample) {
      queue_.async([this, sample = std::move(sample)] { receive(sample); });
    });
    scheduler_(snapshotTimeout, [weak] {
      if (auto self = weak.lock()) self->queue_.async([raw = self.get()] { raw->finish(std::nullopt); });
    });
  });
}

void CameraPreviews::Snapshotter::receive(const CameraSample& sample) {
  frames_ += 1;
  if (frames_ < stillFrame || !continuation_) return;
  if (sample.image.isNull()) return;  // the next frame is tried
  QImage image = stillImage(sample.image);
  // A picture in an unsupported pixel format ends the snapshot with nothing instead of waiting for
  // the timeout.
  finish(image.isNull() ? std::nullopt : std::optional<QImage>(std::move(image)));
}

void CameraPreviews::Snapshotter::finish(std::optional<QImage> result) {
  if (!continuation_) return;  // the first finish won
  auto continuation = std::move(continuation_);
  // A moved-from std::function has no specified state, so it is cleared explicitly; the check
  // above relies on that.
  continuation_ = nullptr;
  // Stopped before reporting, because the report leads to the next camera being started.
  camera_->stopRunning();
  continuation(std::move(result));
}

}  // namespace qv
