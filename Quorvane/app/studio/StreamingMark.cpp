/*
 * Paints a fixed-size label: sizeHint() measures the translated text plus padding, the fixed size
 * policy holds the widget to it, and paintEvent() centres the same text in a rounded outline.
 */
#include "app/studio/StreamingMark.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qv {

namespace {
const ControlFont markFont{11, QFont::Bold, false, 0.6};
constexpr double markHeight = 24;
constexpr double paddingX = 9;
constexpr double radius = 6;
}  // namespace

StreamingMark::StreamingMark(QWidget* parent) : QWidget(parent) {
  setFixedHeight(static_cast<int>(markHeight));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAccessibleName(text());
}

QString StreamingMark::text() const { return localized(QStringLiteral("STREAMING")); }

QSize StreamingMark::sizeHint() const {
  // Rounded up below, since a truncated width could clip the text: 80.2 of text needs 98.2, so the
  // mark is 99 wide.
  const double width = 2 * paddingX + QFontMetricsF(markFont.font()).horizontalAdvance(text());
  return {static_cast<int>(std::ceil(width)), static_cast<int>(markHeight)};
}

void StreamingMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  // The one-pixel pen is centred on its path, so half a pixel of inset keeps the whole stroke
  // inside the widget.
  outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.setPen(QPen(Palette::accent.resolve(*this), 1));
  painter.drawPath(outline);
  painter.setPen(Palette::accentText.resolve(*this));
  painter.setFont(markFont.font());
  painter.drawText(QRectF(rect()), Qt::AlignCenter, text());
}

}  // namespace qv
