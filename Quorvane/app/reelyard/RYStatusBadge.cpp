/*
 * Paints a status as a tinted capsule holding an icon and a label in capitals, with a spinner
 * child in the icon's place while the status is busy. The constructor and setStatus() both go
 * through follow(), which brings the spinner, accessible name and size into step. Painting derives
 * its words and colours from status_ again each time, so that string is all there is to keep
 * right.
 */
#include "app/reelyard/RYStatusBadge.h"

#include "app/controls/ControlFont.h"
#include "app/controls/SymbolIcon.h"
#include "app/reelyard/RYPalette.h"
#include "app/stage/BusySpinner.h"
#include "reelyard/RYStatusWords.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace qv {

namespace {
const ControlFont labelFont{10, QFont::Bold, false, 0.6};
constexpr double badgeHeight = 22;
// sizeHint() and paintEvent() both add up these distances, so a change here moves the measured
// width and the drawing together.
constexpr double paddingX = 8;
constexpr double iconSide = 10;
constexpr double gap = 5;
}  // namespace

RYStatusBadge::RYStatusBadge(QString status, bool onPoster, QWidget* parent)
    : QWidget(parent), status_(std::move(status)), onPoster_(onPoster), spinner_(new BusySpinner(this)) {
  setFixedHeight(int(badgeHeight));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  spinner_->setFixedSize(int(iconSide), int(iconSide));
  // Lands at (8, 6), the same spot where paintEvent() draws the icon.
  spinner_->move(int(paddingX), int((badgeHeight - iconSide) / 2));
  follow();
}

void RYStatusBadge::setStatus(QString status) {
  if (status == status_) return;
  status_ = std::move(status);
  follow();
}

bool RYStatusBadge::showsSpinner() const { return isBusyStatus(status_); }

void RYStatusBadge::follow() {
  spinner_->setInk(RYPalette::inkOfStatus(statusColor(status_)));
  spinner_->setVisible(showsSpinner());
  setAccessibleName(statusLabel(status_));
  setToolTip(QString());
  updateGeometry();
  // updateGeometry() only informs a layout; a badge placed by hand takes its new width from this
  // call.
  resize(sizeHint());
  update();
}

QSize RYStatusBadge::sizeHint() const {
  // Measured in capitals because it is painted in capitals, which are usually wider. A text 41.3
  // wide gives 16 + 10 + 5 + 41.3 = 72.3, rounded up to 73.
  const double text = QFontMetricsF(labelFont.font()).horizontalAdvance(statusLabel(status_).toUpper());
  return {int(std::ceil(2 * paddingX + iconSide + gap + text)), int(badgeHeight)};
}

void RYStatusBadge::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) update();
}

void RYStatusBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r(rect());
  QPainterPath capsule;
  capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
  const QColor tint = RYPalette::ofStatus(statusColor(status_)).resolve(*this);
  // Over a picture the thin tint alone would let the image through, so a nearly opaque backing
  // goes underneath first.
  if (onPoster_) {
    QColor back = RYPalette::raisedFill.resolve(*this);
    back.setAlphaF(back.alphaF() * 0.94f);
    painter.fillPath(capsule, back);
  }
  QColor front = tint;
  front.setAlphaF(0.16f);
  painter.fillPath(capsule, front);
  const QColor ink = RYPalette::inkOfStatus(statusColor(status_)).resolve(*this);
  // The spinner is a child widget that draws itself; an icon painted here would show behind it.
  if (!showsSpinner()) {
    const QPixmap icon = symbolPixmap(statusSymbol(status_), int(iconSide), ink, devicePixelRatioF());
    painter.drawPixmap(QPointF(paddingX, (badgeHeight - iconSide) / 2), icon);
  }
  painter.setPen(ink);
  painter.setFont(labelFont.font());
  const double x = paddingX + iconSide + gap;
  // The extra 1 gives the text a little slack against the right padding, so rounding doesn't cut
  // its last letter.
  painter.drawText(QRectF(x, 0, width() - x - paddingX + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   statusLabel(status_).toUpper());
}

}  // namespace qv
