#include "app/editorui/PlayerSurface.h"

#include "app/stage/LivePreviewWidget.h"

#include <QPainter>

#include <atomic>
#include <mutex>

namespace qv {

// Shared between the widget and whoever presents frames: the newest frame, the
// widget while it lives and whether a repaint request is on its way.
struct PlayerSurface::Link final : PlayerSurface::FrameSink {
  std::mutex mutex;
  PixelBuffer frame;
  PlayerSurface* widget = nullptr;  // cleared by the widget's destructor
  std::atomic<bool> requestPending{false};

  void present(PixelBuffer next) override {
    std::lock_guard lock(mutex);
    frame = std::move(next);
    if (!widget || requestPending.exchange(true)) return;
    QMetaObject::invokeMethod(widget, &PlayerSurface::frameArrived, Qt::QueuedConnection);
  }
  PixelBuffer newest() {
    std::lock_guard lock(mutex);
    return frame;
  }
};

PlayerSurface::PlayerSurface(QWidget* parent) : QWidget(parent), link_(std::make_shared<Link>()) {
  setObjectName(QStringLiteral("playerSurface"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  link_->widget = this;
}

PlayerSurface::~PlayerSurface() {
  std::lock_guard lock(link_->mutex);
  link_->widget = nullptr;
}

std::shared_ptr<PlayerSurface::FrameSink> PlayerSurface::sink() const { return link_; }

void PlayerSurface::frameArrived() {
  link_->requestPending.store(false);
  update();
}

void PlayerSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  // The handle keeps the frame alive until the paint is done; a presented frame
  // is never written again.
  const PixelBuffer frame = link_->newest();
  if (frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return;
  const QImage image(frame.data(), frame.width(), frame.height(), frame.bytesPerRow(),
                     QImage::Format_ARGB32_Premultiplied);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(LivePreviewWidget::fittedRect(image.size(), rect()), image);
  shownFrameSize_ = image.size();
  ++paintedFrames_;
}

}  // namespace qv
