/*
 * Measures and paints one line of translated text on a rounded ground. The size hint and the
 * painting add up the same paddings, dot and gap, and each translates the text anew, so they must
 * change together or the text no longer fits its box.
 */
#include "app/controls/Badge.h"

#include "app/controls/ControlFont.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace qv {

namespace {
const ControlFont badgeFont{11, QFont::Bold, false, 0.6};
constexpr double badgeHeight = 24;
constexpr double paddingX = 9;
constexpr double dotSize = 7;
constexpr double gap = 6;
constexpr double radius = 6;
}  // namespace

Badge::Badge(QString text, DynamicColor fill, DynamicColor ink, bool dot, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), fill_(fill), ink_(ink), dot_(dot) {
  setFixedHeight(static_cast<int>(badgeHeight));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Badge::sizeHint() const {
  const double textWidth = QFontMetricsF(badgeFont.font()).horizontalAdvance(localized(text_));
  // With a dot, 9 + 7 + 6 + 9 = 31 points surround the text: a text 40.3 wide asks for 71.3,
  // rounded up to 72 so that its end isn't cut.
  const double width = 2 * paddingX + (dot_ ? dotSize + gap : 0) + textWidth;
  return {static_cast<int>(std::ceil(width)), static_cast<int>(badgeHeight)};
}

void Badge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath ground;
  ground.addRoundedRect(QRectF(rect()), radius, radius);
  painter.fillPath(ground, fill_.resolve(*this));

  const QColor ink = ink_.resolve(*this);
  double x = paddingX;
  if (dot_) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(x, (height() - dotSize) / 2, dotSize, dotSize));
    x += dotSize + gap;
  }
  painter.setPen(ink);
  painter.setFont(badgeFont.font());
  // The text gets what the dot and the right padding leave: at width 72 that is 72 - 22 - 9 = 41
  // points.
  painter.drawText(QRectF(x, 0, width() - x - paddingX, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   localized(text_));
}

}  // namespace qv
