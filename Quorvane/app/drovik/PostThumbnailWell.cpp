/*
 * Grabs one frame of a video on a pool thread and passes it to the main thread, where it is kept
 * and painted. The loading flag is touched on the main thread only. A failed grab arrives as a
 * null image, which leaves the empty well.
 */
#include "app/drovik/PostThumbnailWell.h"

#include "app/controls/Palette.h"
#include "media/TakeThumbnails.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>
#include <QCoreApplication>

namespace qv {

namespace {
constexpr double kRadius = 8;
}

PostThumbnailWell::PostThumbnailWell(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("postThumbnail"));
  setFixedSize(wellWidth, wellHeight);
}

QImage PostThumbnailWell::frame(const QString& path, double time) {
  const QImage grabbed = TakeThumbnails::generate(path, time);
  // Only shrinks, never enlarges: 1920 × 1080 becomes 400 × 225.
  if (grabbed.isNull() || (grabbed.width() <= maximumSide && grabbed.height() <= maximumSide)) return grabbed;
  return grabbed.scaled(maximumSide, maximumSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PostThumbnailWell::load(const QString& path) {
  loading_ = true;
  QPointer<PostThumbnailWell> self(this);
  QThreadPool::globalInstance()->start([self, path] {
    const QImage picture = frame(path);
    // Posted to the application object because the well may be gone by now; self is checked on the
    // main thread, where widgets are destroyed.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [self, picture] {
      if (!self) return;
      self->loading_ = false;
      self->setImage(picture);
    }, Qt::QueuedConnection);
  });
}

void PostThumbnailWell::setImage(const QImage& image) {
  image_ = image;
  update();
}

void PostThumbnailWell::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
  p.fillPath(shape, Palette::sunken.resolve(*this));
  if (image_.isNull()) return;
  p.setClipPath(shape);
  // A square picture becomes 72 × 72 and starts 28 points from the left.
  const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  p.drawImage(target, image_);
}

}  // namespace qv
