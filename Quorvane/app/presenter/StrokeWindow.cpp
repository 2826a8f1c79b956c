/*
 * Shows the strokes of a shared canvas in a window that takes no input. A change reaches
 * strokesChanged(), which takes the canvas's dirty area, reshapes the window if it is not
 * composited and requests a repaint. While strokes fade, the timer follows the same path through
 * tick().
 */
#include "app/presenter/StrokeWindow.h"

#include "presenter/StrokeCanvas.h"
#include "presenter/StrokePainter.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <vector>

namespace qv {

namespace {
// Null without an application object or when Qt does not run on X11; reshape() then does nothing.
xcb_connection_t* connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}
}  // namespace

StrokeWindow::StrokeWindow(const QRect& screen, std::shared_ptr<StrokeCanvas> canvas, const QColor& pen, bool composited)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      canvas_(std::move(canvas)),
      pen_(pen),
      composited_(composited) {
  setWindowTitle(QStringLiteral("Drawing"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  if (composited_) setAttribute(Qt::WA_TranslucentBackground);
  else setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(screen);
  fade_.setInterval(1000 / 30);
  connect(&fade_, &QTimer::timeout, this, &StrokeWindow::tick);
  // Shaped to nothing before it first shows: no flash of an opaque window.
  if (!composited_) {
    // Forces the native window to exist, since the shape request needs its id.
    winId();
    reshape();
  }
}

void StrokeWindow::strokesChanged() {
  // Comes before the early return, so fading starts even when no area is dirty.
  if (canvas_->needsFadeTimer() && !fade_.isActive()) fade_.start();
  const QRectF dirty = canvas_->takeDirty();
  if (dirty.isEmpty()) return;
  if (!composited_) reshape();
  // Rounded outwards plus one pixel: 10.2 to 20.7 becomes 10 to 21, then 9 to 22.
  update(dirty.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void StrokeWindow::tick() {
  const bool more = canvas_->prune();
  // Runs even after the last prune, so that the vanished strokes are erased before the timer
  // stops.
  strokesChanged();
  if (!more) fade_.stop();
}

void StrokeWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  if (composited_) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(event->rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  paintStrokes(painter, *canvas_, pen_, QRectF(event->rect()), !composited_);
}

// The window's shape: the pixels the strokes cover now.
void StrokeWindow::reshape() {
  xcb_connection_t* c = connection();
  if (!c) return;
  QImage pixels(size(), QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  {
    QPainter painter(&pixels);
    // Same final argument as paintEvent() uses without compositing, so shape and picture cover the
    // same pixels.
    paintStrokes(painter, *canvas_, pen_, QRectF(rect()), true);
  }
  const QRegion region(QBitmap::fromImage(pixels.createAlphaMask()));
  std::vector<xcb_rectangle_t> rects;
  for (const QRect& r : region)
    rects.push_back({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
  // Replaces the whole shape; with no rectangles the window covers nothing.
  xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, xcb_window_t(winId()), 0,
                       0, uint32_t(rects.size()), rects.data());
  xcb_flush(c);
}

}  // namespace qv
