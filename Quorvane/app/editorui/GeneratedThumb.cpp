/*
 * Starts loading the thumbnail on the global thread pool as soon as the widget is built, and
 * paints a symbol until a picture is there. The finished image travels back as a queued call on
 * the main thread, which stores it, asks for a repaint and emits loaded().
 */
#include "app/editorui/GeneratedThumb.h"

#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "editor/UsableMedia.h"
#include "platform/MediaFileKind.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>

namespace qv {

GeneratedThumb::GeneratedThumb(QString path, QWidget* parent) : QWidget(parent), path_(std::move(path)) {
  setFixedSize(thumbWidth, thumbHeight);
  QPointer<GeneratedThumb> self(this);
  const QString file = path_;
  // Twice the drawn size, for sharp pictures on doubled displays.
  const QSize fill(2 * thumbWidth, 2 * thumbHeight);
  // The job works on copies and never looks at the widget, which may be gone before decoding ends.
  QThreadPool::globalInstance()->start([self, file, fill] {
    QImage picture = mediaThumbnail(file, fill);
    QMetaObject::invokeMethod(
        qApp, [self, picture = std::move(picture)] {
          // Tested on the main thread, where widgets are deleted, and not in the pool job, where
          // the answer could go stale at once.
          if (!self) return;
          self->image_ = picture;
          self->loaded_ = true;
          self->update();
          emit self->loaded();
        },
        Qt::QueuedConnection);
  });
}

QString GeneratedThumb::symbol() const {
  return mediaKindOfPath(path_) == MediaFileKind::video ? QStringLiteral("film") : QStringLiteral("waveform");
}

void GeneratedThumb::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(rect()), 4, 4);
  painter.setClipPath(clip);
  painter.fillRect(rect(), Palette::control.resolve(*this));
  if (!image_.isNull()) {
    // Resized to fill: the middle of the picture, cropped to the frame's shape.
    const QSizeF shown = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
    // Half the overflow falls on each side: a 400 × 200 picture scales to 64 × 32, so x starts at
    // (52 − 64) / 2 = −6.
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
    return;
  }
  const int side = 16;
  const QPixmap mark = symbolPixmap(symbol(), side, Palette::textSecondary.resolve(*this), devicePixelRatioF());
  painter.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side), mark);
}

}  // namespace qv
