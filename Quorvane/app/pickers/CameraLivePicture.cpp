/*
 * Turns the newest camera frame into a half-size picture, once on restart() and then on each timer
 * tick. Both routes go through take(), which checks the frame, shrinks it, keeps the result,
 * stores it in the previews and then runs the callback. A take that fails leaves the earlier
 * picture in place.
 */
#include "app/pickers/CameraLivePicture.h"

#include "capture/CameraPreviews.h"
#include "engine/LiveFrames.h"
#include "imaging/Imaging.h"

#include <QTimer>

namespace qv {

CameraLivePicture::CameraLivePicture(LiveFrames& frames, CameraPreviews& previews,
                                     std::function<std::optional<QString>()> currentCameraID, QObject* parent)
    : QObject(parent),
      frames_(frames),
      previews_(previews),
      currentCameraID_(std::move(currentCameraID)),
      timer_(new QTimer(this)) {
  timer_->setInterval(periodMs);
  connect(timer_, &QTimer::timeout, this, [this] { take(); });
}

void CameraLivePicture::restart() {
  take();
  timer_->start();
}

void CameraLivePicture::stop() { timer_->stop(); }

bool CameraLivePicture::isRunning() const { return timer_->isActive(); }

bool CameraLivePicture::take() {
  const auto picture = frames_.latestCameraPicture();  // the lock is held only for the copy
  const auto current = currentCameraID_();
  if (!picture || !current || picture->deviceID != *current) return false;
  const PixelBuffer& frame = picture->frame;
  // Halving needs at least 2 pixels a side, since 1 / 2 would give a size of 0.
  if (!frame || frame.format() != PixelFormat::bgra32Premultiplied || frame.width() < 2 || frame.height() < 2)
    return false;
  // Half the pixels at device pixel ratio 2: a quarter of the frame's size in points.
  PixelBuffer half = resized(frame, frame.width() / 2, frame.height() / 2);
  if (!half) return false;
  QImage image = imageView(half).copy();
  // A 1920 by 1080 frame becomes 960 by 540 pixels, shown as 480 by 270 points.
  image.setDevicePixelRatio(2.0);
  live_ = image;
  previews_.setImage(*current, image);
  if (onPicture) onPicture();
  return true;
}

}  // namespace qv
