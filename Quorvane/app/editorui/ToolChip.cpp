/*
 * Paints a button as a rounded chip with an icon left of its label, and runs the given action on
 * each click. The size hint and the painting use the same horizontal layout, so a change to one
 * must be made in the other.
 */
#include "app/editorui/ToolChip.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "platform/Localization.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qv {

ToolChip::ToolChip(const QString& title, const QString& icon, const QString& help, std::function<void()> action,
                   QWidget* parent)
    : QAbstractButton(parent), symbol_(icon) {
  setText(localized(title));
  setToolTip(localized(help));
  // Reads back the localized text, so it has to follow setText.
  setAccessibleName(text());
  setFont(ControlFont{12}.font());
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  setFixedHeight(chipHeight);
  connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QSize ToolChip::sizeHint() const {
  // Rounded up so the label keeps its full width: 40.2 becomes 41.
  const int textWidth = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
  return {padding + iconSide + 6 + textWidth + padding, chipHeight};
}

void ToolChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the 1-wide outline inside the widget: its left edge, centred on
  // 0.5, covers 0 to 1.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath shape;
  shape.addRoundedRect(box, 8, 8);
  painter.fillPath(shape, Palette::surface.resolve(*this));
  if (isDown()) painter.fillPath(shape, Palette::wash(0.06).resolve(*this));
  painter.setPen(QPen(Palette::line.resolve(*this), 1));
  painter.drawPath(shape);
  const QColor ink = Palette::textBody.resolve(*this);
  const QPixmap icon = symbolPixmap(symbol_, iconSide, ink, devicePixelRatioF());
  const double iconTop = (height() - iconSide) / 2.0;
  // Without an icon the label still keeps its offset.
  if (!icon.isNull()) painter.drawPixmap(QPointF(padding, iconTop), icon);
  painter.setPen(ink);
  painter.drawText(QRectF(padding + iconSide + 6, 0, width() - padding * 2 - iconSide - 6, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace qv
