#include "app/golive/PlatformTile.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

constexpr double edge = 10;  // the tile's inner margin at the leading and trailing edge
constexpr double checkSize = 13;
constexpr double checkGap = 6;
// The name's size, and the smallest it may step down to so a long name still fits
// beside the check mark in the heavier chosen weight; only past that is it shortened.
constexpr double namePoints = 12.5;
constexpr double smallestNamePoints = 10.5;

// Measured as drawing on `device` shortens: in whole pixels.
QFont nameFont(const QString& name, int room, QFont::Weight weight, QPaintDevice* device) {
  QFont font;
  for (double points = namePoints; points >= smallestNamePoints; points -= 0.5) {
    font = ControlFont{points, weight}.font();
    if (QFontMetrics(font, device).horizontalAdvance(name) <= room) break;
  }
  return font;
}

}  // namespace

uint32_t brandHex(StreamPlatform platform) {
  switch (platform) {
    case StreamPlatform::youtube: return 0xFF3B30;
    case StreamPlatform::linkedin: return 0x0A66C2;
    case StreamPlatform::instagram: return 0xE1306C;
    case StreamPlatform::tiktok: return 0xFE2C55;
    case StreamPlatform::facebook: return 0x1877F2;
    case StreamPlatform::twitch: return 0x9146FF;
    case StreamPlatform::custom: return 0x8A94A6;
  }
  return 0x8A94A6;
}

QIcon brandGlyph(StreamPlatform platform) {
  return QIcon(QStringLiteral(":/symbols/brands/%1.svg").arg(QString::fromLatin1(rawValue(platform).data(), qsizetype(rawValue(platform).size()))));
}

PlatformTile::PlatformTile(StreamPlatform platform, QWidget* parent) : QAbstractButton(parent), platform_(platform) {
  installAccessibility();  // before anything asks for the tile's interface
  setFixedHeight(42);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(localized(displayName(platform)));
  setMarks(false, false);
}

void PlatformTile::setMarks(bool selected, bool ready) {
  selected_ = selected;
  ready_ = ready;
  const QString help = ready ? QStringLiteral(QV_TEXT("Stream to %1$@. Already connected")) : QStringLiteral(QV_TEXT("Stream to %1$@"));
  setToolTip(localizedFormat(help, {localized(displayName(platform_))}));
  update();
}

void PlatformTile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor brand = QColor::fromRgb(brandHex(platform_));
  const QRectF frame = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
  p.setBrush((selected_ ? Palette::control : Palette::surface).resolve(*this));
  QColor outline = selected_ ? brand : Palette::line.resolve(*this);
  if (selected_) outline.setAlphaF(0.8);
  p.setPen(QPen(outline, selected_ ? 1.5 : 1));
  p.drawRoundedRect(frame, 10, 10);

  // Badge: brand square with the platform's glyph in white.
  const QRectF badge(10, (height() - 26) / 2.0, 26, 26);
  p.setPen(Qt::NoPen);
  p.setBrush(brand);
  p.drawRoundedRect(badge, 7, 7);
  brandGlyph(platform_).paint(&p, badge.adjusted(5, 5, -5, -5).toRect());

  const double checkRoom = ready_ ? checkSize + checkGap : 0;
  const QRectF name(badge.right() + 9, 0, width() - badge.right() - 9 - edge - checkRoom, height());
  // "Custom RTMP" is a text; the services' names read the same in every language.
  const QString title = localized(displayName(platform_));
  p.setFont(nameFont(title, int(name.width()), selected_ ? QFont::DemiBold : QFont::Normal, this));
  p.setPen(Palette::textPrimary.resolve(*this));
  p.drawText(name, Qt::AlignVCenter | Qt::AlignLeft, p.fontMetrics().elidedText(title, Qt::ElideRight, int(name.width())));

  if (ready_) {
    const QRectF check(width() - edge - checkSize, (height() - checkSize) / 2.0, checkSize, checkSize);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::accent.resolve(*this));
    p.drawEllipse(check);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(check.left() + 3.5, check.center().y());
    tick.lineTo(check.left() + 5.8, check.bottom() - 3.8);
    tick.lineTo(check.right() - 3.2, check.top() + 4);
    p.drawPath(tick);
  }
}

}  // namespace qv
