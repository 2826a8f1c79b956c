/*
 * Draws a capsule button of fixed height whose width follows its translated title. The size hint
 * and the painting use the same measures, so the hint holds the padding, arrow, gap and title.
 * Clicks are left to QAbstractButton.
 */
#include "app/stage/StageResetButton.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace qv {

namespace {
const ControlFont labelFont{11.5, QFont::Medium};
const QString title = QStringLiteral(QV_TEXT("Reset positions"));
constexpr double buttonHeight = 26;
constexpr double paddingX = 10;
constexpr double arrowSide = 11;
constexpr double gap = 5;
constexpr double fillOpacity = 0.85;
constexpr double borderWash = 0.12;
}  // namespace

StageResetButton::StageResetButton(QWidget* parent) : QAbstractButton(parent) {
  setText(localized(title));
  setToolTip(localized(QStringLiteral("Put the camera and screen back where the layout places them")));
  setAccessibleName(localized(title));
  setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::NoFocus);
  // Outside a layout nothing applies the size hint, so the button takes that size itself.
  resize(sizeHint());
}

QSize StageResetButton::sizeHint() const {
  const double textWidth = QFontMetricsF(labelFont.font()).horizontalAdvance(text());
  // Rounded up so a fraction can't cut the title: a text 80.3 wide gives 20 + 11 + 5 + 80.3 =
  // 116.3, so 117.
  return {static_cast<int>(std::ceil(2 * paddingX + arrowSide + gap + textWidth)), static_cast<int>(buttonHeight)};
}

void StageResetButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-unit inset keeps the 1-wide border, which is centred on the path, inside the widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const double radius = box.height() / 2;
  QPainterPath capsule;
  capsule.addRoundedRect(box, radius, radius);
  QColor fill = Palette::sunken.resolve(*this);
  fill.setAlphaF(fill.alphaF() * fillOpacity);
  painter.fillPath(capsule, fill);
  painter.strokePath(capsule, QPen(Palette::wash(borderWash).resolve(*this), 1));

  const QColor ink = Palette::textPrimary.resolve(*this);
  paintArrow(painter, QRectF(paddingX, (height() - arrowSide) / 2, arrowSide, arrowSide), ink);
  painter.setPen(ink);
  painter.setFont(labelFont.font());
  const double textX = paddingX + arrowSide + gap;
  painter.drawText(QRectF(textX, 0, width() - textX - paddingX, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

// Three quarters of a circle run counter-clockwise from the right, its head at the bottom.
void StageResetButton::paintArrow(QPainter& painter, const QRectF& box, const QColor& ink) const {
  const QRectF ring = box.adjusted(1.5, 1.5, -1.5, -1.5);
  constexpr double sweep = 270;
  QPainterPath arc;
  // Without this move arcTo would first draw a line from the path's origin to the start of the
  // arc.
  arc.arcMoveTo(ring, 0);
  arc.arcTo(ring, 0, sweep);
  painter.strokePath(arc, QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
  // Counter-clockwise on screen (y down) at angle a runs along (-sin a, -cos a).
  const double a = qDegreesToRadians(sweep);
  // At 270 degrees the sine is -1 and the cosine 0, so along is (1, 0) and across (0, 1). The head
  // points right: its tip lies 2.4 past the arc's end, its base 1.2 before it and 2.4 to either
  // side.
  const QPointF along(-std::sin(a), -std::cos(a));
  const QPointF across(-along.y(), along.x());
  const QPointF end = arc.currentPosition();
  QPainterPath head;
  head.moveTo(end + along * 2.4);
  head.lineTo(end - along * 1.2 + across * 2.4);
  head.lineTo(end - along * 1.2 - across * 2.4);
  head.closeSubpath();
  painter.fillPath(head, ink);
}

}  // namespace qv
