/*
 * Paints a flat, rounded button by hand and leaves clicks, focus and the pressed state to
 * QAbstractButton. The two strings stored at construction feed both measuring and painting. The
 * title is localized at each use, so the hint and the drawn text measure the same words in the
 * same font.
 */
#include "app/inspector/AddButton.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qv {

namespace {
const ControlFont titleFont{11.5, QFont::Medium};
constexpr int iconSide = 12;
constexpr int gap = 5;
constexpr int plateHeight = 30;
}  // namespace

AddButton::AddButton(QString title, QString icon, const QString& help, QWidget* parent)
    : QAbstractButton(parent), title_(std::move(title)), icon_(std::move(icon)) {
  setText(title_);
  setAccessibleName(localized(title_));
  setToolTip(localized(help));
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize AddButton::sizeHint() const {
  const QFontMetrics metrics(titleFont.font());
  // The 16 is spare width around the icon, gap and text: a title 60 wide asks for 12 + 5 + 60 + 16
  // = 93.
  return {iconSide + gap + metrics.horizontalAdvance(localized(title_)) + 16, plateHeight};
}

// A width of 10 lets a narrow column squeeze the button, and paintEvent then elides the title.
QSize AddButton::minimumSizeHint() const { return {10, plateHeight}; }

void AddButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath plate;
  plate.addRoundedRect(QRectF(rect()), 7, 7);
  QColor fill = Palette::control.resolve(*this);
  if (isDown()) fill = fill.darker(110);
  painter.fillPath(plate, fill);
  const QColor ink = Palette::textPrimary.resolve(*this);
  painter.setFont(titleFont.font());
  // At width 10 the room is 10 - 12 - 5 - 8 = -15, so the clamp keeps the elide width from going
  // negative.
  const QString shown = painter.fontMetrics().elidedText(localized(title_), Qt::ElideRight,
                                                          std::max(width() - iconSide - gap - 8, 0));
  const int textWidth = painter.fontMetrics().horizontalAdvance(shown);
  // Centres icon, gap and text as one group: width 120 and text 60 give (120 - 77) / 2 = 21.5.
  const double left = (width() - iconSide - gap - textWidth) / 2.0;
  painter.drawPixmap(QPointF(left, (height() - iconSide) / 2.0),
                     symbolPixmap(icon_, iconSide, ink, devicePixelRatioF()));
  painter.setPen(ink);
  painter.drawText(QRectF(left + iconSide + gap, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace qv
