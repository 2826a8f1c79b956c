/*
 * Draws a dashed frame and a text tab around an area of a screen, in a frameless window that takes
 * neither clicks nor focus. AreaOutline::update turns the area into window geometry with a margin
 * and a strip for the tab, then has OutlineView cut its mask to that size. Mask and painting both
 * work from frameRect and tabRect, so a change to either function moves both together.
 */
#include "capture/picker/AreaOutline.h"

#include "capture/picker/AreaSelectView.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace qv {

namespace {

QFont tabFont() {
  QFont font;
  font.setPointSizeF(10.5);
  font.setWeight(QFont::DemiBold);
  return font;
}

// The spaces at both ends are the tab's side padding, since tabRect takes its width from this
// text.
QString tabText() { return localized(QString::fromUtf8(" Quorvane \u00B7 sending this area ")); }

class OutlineView : public QWidget {
 public:
  OutlineView() {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                   Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Quorvane area outline"));
  }

  // The frame's ring and the tab: everything else of the window is cut away.
  void reshape() {
    // For a 100 × 50 area the window is 108 × 78 and the frame starts at (1, 21), 106 × 56. The
    // hole then starts at (4, 24) and is 100 × 50, exactly the area.
    const QRect frame = frameRect();
    QRegion region = QRegion(frame.adjusted(-1, -1, 1, 1)) - QRegion(frame.adjusted(3, 3, -3, -3));
    region += tabRect().toAlignedRect();
    setMask(region);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen dashed(AreaSelectView::accent(0.95), 2);
    dashed.setDashPattern({4.0, 2.5});  // 8 on, 5 off at width 2
    painter.setPen(dashed);
    painter.drawRect(frameRect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(AreaSelectView::accent(0.95));
    const QRectF tab = tabRect();
    painter.drawRoundedRect(tab, 3, 3);
    painter.setFont(tabFont());
    painter.setPen(Qt::black);
    painter.drawText(tab.adjusted(0, 0, 0, -1), Qt::AlignLeft | Qt::AlignBottom, tabText());
  }

 private:
  // The dashed frame, in the 4-point margin around the area, below the tab strip.
  QRect frameRect() const { return QRect(1, AreaOutline::tabStrip + 1, width() - 2, height() - AreaOutline::tabStrip - 2); }
  QRectF tabRect() const {
    const QFontMetricsF metrics(tabFont());
    const double h = metrics.height() + 2;
    return QRectF(1, AreaOutline::tabStrip - h, metrics.horizontalAdvance(tabText()), h);
  }
};

}  // namespace

AreaOutline::AreaOutline() = default;
AreaOutline::~AreaOutline() = default;

void AreaOutline::update(std::optional<Rect> area, const QScreen* screen) {
  if (!area || !screen) {
    if (window_) window_->hide();
    return;
  }
  const QRect s = screen->geometry();
  const QRectF global(s.x() + area->x - pad, s.y() + area->y - pad - tabStrip, area->width + 2 * pad,
                      area->height + 2 * pad + tabStrip);
  if (!window_) window_ = std::make_unique<OutlineView>();
  auto* view = static_cast<OutlineView*>(window_.get());
  // The geometry comes first because reshape reads the window's width and height. Rounding outward
  // keeps an area with fractional edges wholly inside the hole.
  view->setGeometry(global.toAlignedRect());
  view->reshape();
  view->show();
  view->raise();
  view->update();
}

}  // namespace qv
