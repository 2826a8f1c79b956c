#include "app/stage/LivePreviewWidget.h"

#include "outputs/PreviewOutput.h"

#include <QImage>
#include <QPainter>

#include <atomic>
#include <cmath>
#include <mutex>

namespace qv {

// What the render queue's callback holds: the widget while it lives, and whether
// a repaint request is already on its way. Shared, so the callback may outlive
// the widget.
struct LivePreviewWidget::Link {
  std::mutex mutex;
  LivePreviewWidget* widget = nullptr;  // cleared by the widget's destructor
  std::atomic<bool> requestPending{false};
};

LivePreviewWidget::LivePreviewWidget(QWidget* parent) : QWidget(parent), link_(std::make_shared<Link>()) {
  setObjectName(QStringLiteral("livePreview"));
  // Every pixel is painted in paintEvent: no background fill first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(160, 90);
  link_->widget = this;
}

LivePreviewWidget::~LivePreviewWidget() {
  // Under the link's lock, so a request being posted right now finishes first and
  // Qt then discards it with the widget's other pending events.
  std::lock_guard lock(link_->mutex);
  link_->widget = nullptr;
}

void LivePreviewWidget::attach(PreviewOutput& output) {
  output_ = &output;
  output.setOnFrame([link = link_] {
    // Render queue: post one request at most; the paint takes the newest frame.
    if (link->requestPending.exchange(true)) return;
    std::lock_guard lock(link->mutex);
    if (!link->widget) return;
    QMetaObject::invokeMethod(link->widget, &LivePreviewWidget::frameArrived, Qt::QueuedConnection);
  });
  tellViewSize();
  update();
}

void LivePreviewWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  tellViewSize();
}

void LivePreviewWidget::tellViewSize() {
  if (!output_) return;
  const double ratio = devicePixelRatioF();
  output_->setViewSize(Size{std::ceil(width() * ratio), std::ceil(height() * ratio)});
}

void LivePreviewWidget::frameArrived() {
  link_->requestPending.store(false);
  update();
}

QRect LivePreviewWidget::fittedRect(QSize frame, QRect area) {
  if (frame.isEmpty() || area.isEmpty()) return {};
  const double scale = std::min(double(area.width()) / frame.width(), double(area.height()) / frame.height());
  const int w = std::max(1, int(std::lround(frame.width() * scale)));
  const int h = std::max(1, int(std::lround(frame.height() * scale)));
  return QRect(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2, w, h);
}

void LivePreviewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!output_) return;
  const PreviewOutput::Shown shown = output_->latestFrame();
  const PixelBuffer& frame = shown.frame;
  if (frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return;
  // Over the frame's own memory: the handle in `shown` keeps it alive until the
  // paint is done, and the composed frame is never written again.
  const QImage image(frame.data(), frame.width(), frame.height(), frame.bytesPerRow(),
                     QImage::Format_ARGB32_Premultiplied);
  const QRect target = fittedRect(image.size(), rect());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  shownSequence_ = shown.sequence;
  shownFrameSize_ = image.size();
}

}  // namespace qv
