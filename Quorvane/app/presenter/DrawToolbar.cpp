/*
 * Builds a pill-shaped bar with an icon, a title, a hint and its buttons in one row, and passes
 * clicks to the callbacks given at construction. It has no parent and bypasses the window manager,
 * so its owner has to place, show and raise it. Its size is settled in the constructor, which lets
 * placeOn() centre it before it is shown.
 */
#include "app/presenter/DrawToolbar.h"

#include "app/controls/SymbolIcon.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace qv {

namespace {
const QColor capsule(0x16, 0x1A, 0x21);
const QColor outline(255, 255, 255, 36);  // 14 %
const QColor pencil(0x6B, 0xB3, 0xFF);
}  // namespace

// The laser's hint is the same whether strokes fade or not; `fades` matters for the pen.
QString DrawToolbar::hint(Tool tool, bool fades) {
  if (tool == Tool::laser) return localized(QStringLiteral("Esc, right-click or Done to stop the laser"));
  return localized(fades ? QStringLiteral("Strokes fade by themselves · Esc to stop")
                         : QStringLiteral("Esc, Ctrl+Shift+D or right-click to stop"));
}

DrawToolbar::DrawToolbar(Tool tool, bool fades, bool composited, std::function<void()> onClear,
                         std::function<void()> onDone)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      composited_(composited) {
  const bool laser = tool == Tool::laser;
  const QString name = localized(laser ? QStringLiteral("Laser") : QStringLiteral("Drawing"));
  setWindowTitle(name);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Must be set before the native window exists, since that is when a visual with alpha is chosen.
  if (composited_) setAttribute(Qt::WA_TranslucentBackground);
  auto* icon = new QLabel(this);
  icon->setPixmap(symbolPixmap(laser ? QStringLiteral("wand.and.rays") : QStringLiteral("pencil.tip"), 16, pencil));
  auto* title = new QLabel(name, this);
  QFont bold = title->font();
  bold.setPixelSize(13);
  bold.setWeight(QFont::DemiBold);
  title->setFont(bold);
  title->setStyleSheet(QStringLiteral("color: #ECEEF2;"));
  auto* hintLabel = new QLabel(hint(tool, fades), this);
  QFont small = hintLabel->font();
  small.setPixelSize(12);
  hintLabel->setFont(small);
  hintLabel->setStyleSheet(QStringLiteral("color: #8A92A2;"));
  if (!laser) {
    clear_ = new QPushButton(localized(QStringLiteral("Clear")), this);
    clear_->setToolTip(localized(QStringLiteral("Erase everything you've drawn (C)")));
    clear_->setFocusPolicy(Qt::NoFocus);
    // Called without a check, so a pen bar needs a non-empty onClear; for the laser it is dropped
    // unused. With the bar as context, the connection ends when the bar is destroyed.
    connect(clear_, &QPushButton::clicked, this, [onClear = std::move(onClear)] { onClear(); });
  }
  done_ = new QPushButton(localized(QStringLiteral("Done")), this);
  done_->setToolTip(laser ? localized(QStringLiteral("Stop the laser pointer (Esc)"))
                          : localized(QStringLiteral("Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)")));
  done_->setFocusPolicy(Qt::NoFocus);
  // Needed in both modes: an empty onDone would throw when the button is clicked.
  connect(done_, &QPushButton::clicked, this, [onDone = std::move(onDone)] { onDone(); });
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 0, 14, 0);
  row->setSpacing(10);
  // The list's order is the order from left to right. clear_ is still null for the laser and is
  // skipped.
  for (QWidget* w : std::initializer_list<QWidget*>{icon, title, hintLabel, clear_, done_})
    if (w) row->addWidget(w);
  setFixedHeight(40);
  // Fixes the width now, because placeOn() reads it before the bar has been shown.
  adjustSize();
}

void DrawToolbar::placeOn(const QRect& screen) {
  // A bar 400 wide on a screen at x 1920 and 1920 wide goes to 1920 + 960 - 200 = 2680. Adding the
  // screen's origin keeps it on the right monitor.
  move(screen.x() + screen.width() / 2 - width() / 2, screen.y() + belowTop);
}

void DrawToolbar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Without blending the corners cannot be see-through, so the whole rectangle gets the capsule's
  // colour.
  if (!composited_) painter.fillRect(rect(), capsule);
  // The half-pixel inset puts the 1-wide outline on pixel centres, where it is sharp and not cut
  // at the edge. At a height of 40 the path is 39 high, and its radius of 19.5 makes the ends half
  // circles.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(r, r.height() / 2, r.height() / 2);
  painter.fillPath(path, capsule);
  painter.setPen(QPen(outline, 1));
  painter.drawPath(path);
}

}  // namespace qv
