/*
 * Draws a tool button whose active look isn't stored: paintEvent() asks the caller's `on` each
 * time, so a change of state reaches the screen only with a repaint. Sizing and painting share
 * style() and the same side padding, which keeps the choice between icon with title and icon alone
 * in step with the room the layout gives. The shown text is translated once, at construction,
 * while the untranslated title stays as the key.
 */
#include "app/studio/ToolButton.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace qv {

namespace {
constexpr double radius = 8;
const ControlFont toolFont{12.5};
}  // namespace

ToolButton::ToolButton(QString title, QString icon, std::function<bool()> on, std::function<void()> action,
                       QWidget* parent)
    : QAbstractButton(parent), title_(std::move(title)), icon_(std::move(icon)), on_(std::move(on)) {
  installAccessibility();
  setText(localized(title_));
  setAccessibleName(localized(title_));
  setFixedHeight(static_cast<int>(buttonHeight));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setCursor(Qt::ArrowCursor);
  // The action runs first, so that the repaint reads the state it left. A change made elsewhere
  // needs an update() from outside.
  connect(this, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
    action();
    update();
  });
}

CompactLabelStyle ToolButton::style() const { return {toolFont.font(), 14}; }

bool ToolButton::showsTitle() const {
  return style().showsTitle(text(), QSizeF(width() - 2 * paddingX, height()));
}

QSize ToolButton::sizeHint() const {
  const QSizeF full = style().fullSize(text());
  // Rounded up so that the title still has room at the preferred width: a full label of 80.3 needs
  // 102.3, becomes 103, and leaves 81 inside the padding.
  return {static_cast<int>(std::ceil(full.width() + 2 * paddingX)), static_cast<int>(buttonHeight)};
}

QSize ToolButton::minimumSizeHint() const {
  return {static_cast<int>(std::ceil(style().iconOnlySize().width() + 2 * paddingX)), static_cast<int>(buttonHeight)};
}

void ToolButton::paintEvent(QPaintEvent*) {
  // A disabled button never gets the active ground, even if its tool reports on; its ink is faded
  // instead.
  const bool on = isOn() && isEnabled();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (on) {
    QPainterPath ground;
    ground.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QColor fill = Palette::accent.resolve(*this);
    QColor outline = fill;
    fill.setAlphaF(fill.alphaF() * 0.12);
    outline.setAlphaF(outline.alphaF() * 0.55);
    painter.fillPath(ground, fill);
    painter.setPen(QPen(outline, 1));
    painter.drawPath(ground);
  }
  QColor ink = (on ? Palette::accentText : Palette::textSecondary).resolve(*this);
  if (!isEnabled()) ink.setAlphaF(ink.alphaF() * 0.45);
  const CompactLabelStyle label = style();
  const bool withTitle = showsTitle();
  const double contentWidth = withTitle ? label.fullSize(text()).width() : label.iconSize;
  // Centres icon and title as one block: a width of 103 with 81 of content starts at 11.
  double x = (width() - contentWidth) / 2;
  const QRectF iconRect(x, (height() - label.iconSize) / 2, label.iconSize, label.iconSize);
  const QPixmap symbol = symbolPixmap(icon_, int(label.iconSize), ink, devicePixelRatioF());
  if (!symbol.isNull()) painter.drawPixmap(iconRect.topLeft(), symbol);
  if (!withTitle) return;
  x += label.iconSize + CompactLabelStyle::spacing;
  painter.setPen(ink);
  painter.setFont(label.font);
  painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace qv
