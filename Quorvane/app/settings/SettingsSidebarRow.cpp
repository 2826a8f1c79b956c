#include "app/settings/SettingsSidebarRow.h"

#include "app/controls/ControlFont.h"
#include "app/controls/FittedText.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qv {

SettingsSidebarRow::SettingsSidebarRow(SettingsPage page, QWidget* parent) : QAbstractButton(parent), page_(page) {
  const SettingsPageLook look = settingsPageLook(page);
  const QString title = localized(QString::fromUtf8(look.title));
  // Written literally: "Shortcuts & Automation" would otherwise take Alt+Space
  // as its mnemonic, and so would "Presets & Diagnostics".
  setText(literalText(title));
  setToolTip(localized(QString::fromUtf8(look.subtitle)));
  setAccessibleName(title);
  // Checked is the row's selected state for assistive technology; a press
  // stores the page, and the window then selects the row it shows.
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFixedHeight(rowHeight);
}

void SettingsSidebarRow::setSelected(bool selected) {
  setChecked(selected);
  update();
}

QRectF SettingsSidebarRow::tileRect() const { return {8, (rowHeight - tileSide) / 2.0, tileSide, tileSide}; }

QSize SettingsSidebarRow::sizeHint() const { return {190, rowHeight}; }

void SettingsSidebarRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  if (isSelected()) {
    painter.setBrush(Palette::control.resolve(*this));
    painter.drawRoundedRect(QRectF(rect()), 7, 7);
  }
  const SettingsPageLook look = settingsPageLook(page_);
  painter.setBrush(QColor::fromRgb(look.tint));
  painter.drawRoundedRect(tileRect(), 6, 6);
  const QPixmap symbol = symbolPixmap(QString::fromLatin1(look.symbol), 13, Qt::white, devicePixelRatioF());
  const QRectF tile = tileRect();
  painter.drawPixmap(QPointF(tile.center().x() - 6.5, tile.center().y() - 6.5), symbol);
  painter.setPen((isSelected() ? Palette::textPrimary : Palette::textSecondary).resolve(*this));
  const QRectF textBox(tile.right() + 10, 0, width() - tile.right() - 18, height());
  // A title too long for the sidebar ("Shortcuts & Automation", and longer in
  // most languages) steps down to 11 points, then narrows: it is never cut.
  const QFont::Weight weight = isSelected() ? QFont::DemiBold : QFont::Normal;
  double points = 12.5;
  while (points > 11 && QFontMetricsF(ControlFont{points, weight}.font()).horizontalAdvance(accessibleName()) > textBox.width())
    points -= 0.5;
  painter.setFont(ControlFont{points, weight}.font());
  drawFittedLine(painter, textBox, accessibleName(), Qt::AlignLeft);
}

}  // namespace qv
