#include "app/library/ThumbnailImage.h"

#include "media/TakeThumbnails.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>

#include <utility>

namespace qv {

ThumbnailImage::ThumbnailImage(QString moviePath, double duration, QWidget* parent)
    : QWidget(parent), path_(std::move(moviePath)), duration_(duration) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int ThumbnailImage::frameIndex() const { return thumbnailFrameIndex(fraction_); }

void ThumbnailImage::setFraction(double fraction) {
  const int before = frameIndex();
  fraction_ = fraction;
  if (loaded_ && frameIndex() != before) load();
}

void ThumbnailImage::load() {
  loaded_ = true;
  const int index = frameIndex();
  QPointer<ThumbnailImage> self(this);
  TakeThumbnails::shared().image(path_, index, duration_, this, [self, index](const QImage& frame) {
    if (!self || frame.isNull() || index != self->frameIndex()) return;
    self->image_ = frame;
    self->update();
  });
}

void ThumbnailImage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Back on screen: asked again at the next paint (a frame that could not be
  // made before may be there now; a cached one costs nothing).
  if (!event->spontaneous()) loaded_ = false;
}

void ThumbnailImage::paintEvent(QPaintEvent*) {
  // The first paint means the card is in view: only then is its frame made.
  if (!loaded_) load();
  QPainter painter(this);
  QRect target;
  if (!image_.isNull()) {
    const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
    target = QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  }
  // The placeholder's gradient only where the frame leaves room.
  if (!target.contains(rect())) {
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, QColor(34, 52, 74));
    gradient.setColorAt(1, QColor(42, 45, 82));
    painter.fillRect(rect(), gradient);
  }
  if (image_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image_);
}
}  // namespace qv
