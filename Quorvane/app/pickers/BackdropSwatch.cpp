/*
 * Paints the picker's two kinds of button, the picture or symbol tile and the round color dot.
 * Neither stores whether it is selected: each calls the function it was given on every paint and
 * for accessibility. Whoever changes the choice must therefore call update() on them, and the
 * function must stay callable as long as the widget lives. The tile's busy state is the exception,
 * kept here and repainted by its setter.
 */
#include "app/pickers/BackdropSwatch.h"

#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "platform/Color.h"

#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {
constexpr double tileRatio = 1.4;
// Margin kept free on each side of the tile for the selection ring, so selecting does not shift or
// shrink the picture.
constexpr double ringSpace = 2;
constexpr DynamicColor tileBorder{0x0B1020, 0.12, 0xFFFFFF, 0.08};
constexpr DynamicColor dotBorder{0x0B1020, 0.225, 0xFFFFFF, 0.15};
}  // namespace

BackdropSwatch::BackdropSwatch(QImage picture, QString symbol, std::function<bool()> selected, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)), symbol_(std::move(symbol)), selected_(std::move(selected)) {
  installAccessibility();
  setCursor(Qt::PointingHandCursor);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// The ratio applies to the tile without its margins: a width of 48 gives (48 - 4) / 1.4 + 4 =
// 35.4, rounded to 35.
int BackdropSwatch::heightForWidth(int width) const {
  return int(std::round((width - 2 * ringSpace) / tileRatio + 2 * ringSpace));
}

void BackdropSwatch::setBusy(bool busy) {
  busy_ = busy;
  update();
}

void BackdropSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The tile keeps 1.4 : 1 inside what it is given, centred.
  QRectF area = QRectF(rect()).adjusted(ringSpace, ringSpace, -ringSpace, -ringSpace);
  // Too wide means the height decides: a 60 by 32 widget leaves 56 by 28, so the tile becomes 39.2
  // by 28.
  if (area.width() / area.height() > tileRatio) {
    const double w = area.height() * tileRatio;
    area = QRectF(area.center().x() - w / 2, area.top(), w, area.height());
  } else {
    const double h = area.width() / tileRatio;
    area = QRectF(area.left(), area.center().y() - h / 2, area.width(), h);
  }
  QPainterPath tile;
  tile.addRoundedRect(area, 7, 7);
  painter.save();
  painter.setClipPath(tile);
  // A picture wins over both the spinner and the symbol, so setBusy shows only on tiles without
  // one.
  if (!picture_.isNull()) {
    // Filling the tile at the picture's own shape; the tile crops the rest.
    const QSizeF fitted = QSizeF(picture_.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    painter.drawImage(QRectF(area.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), picture_);
  } else {
    painter.fillRect(area, Palette::sunken.resolve(*this));
    const QColor ink = Palette::textSecondary.resolve(*this);
    if (busy_) {
      painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
      // Qt counts in sixteenths of a degree: from twelve o'clock, 270 degrees clockwise, leaving
      // the upper left quarter open. The arc stands still.
      painter.drawArc(QRectF(area.center() - QPointF(6, 6), QSizeF(12, 12)), 90 * 16, -270 * 16);
    } else if (!symbol_.isEmpty()) {
      const int side = 13;
      painter.drawPixmap(area.center() - QPointF(side / 2.0, side / 2.0),
                         symbolPixmap(symbol_, side, ink, devicePixelRatioF()));
    }
  }
  // Drops the clip, which would otherwise cut away the ring and the outer half of the border.
  painter.restore();
  painter.setPen(QPen(tileBorder.resolve(*this), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tile);
  if (selected_()) {
    painter.setPen(QPen(Palette::accent.resolve(*this), 2));
    // The line runs 1 outside the tile and is 2 wide, so it exactly fills the 2 of ringSpace.
    painter.drawRoundedRect(area.adjusted(-ringSpace + 1, -ringSpace + 1, ringSpace - 1, ringSpace - 1), 9, 9);
  }
}

ColorDot::ColorDot(uint32_t hex, std::function<bool()> selected, QWidget* parent)
    : QAbstractButton(parent), hex_(hex), selected_(std::move(selected)) {
  installAccessibility();
  setCursor(Qt::PointingHandCursor);
  // Eight to a row share the column's width; a narrow column (the scroll bar shown)
  // makes the dots a little smaller rather than the form wider.
  setMinimumSize(22, 28);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ColorDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 2 taken off leaves room for the ring's pen, which reaches 1 past the circle. At 28 by 28
  // the ring is 26 and the dot 20; at the minimum width of 22 they are 20 and 14.
  const double ring = std::min(26.0, double(std::min(width(), height())) - 2);
  const QPointF centre = QRectF(rect()).center();
  const double dot = ring - 6;
  painter.setPen(QPen(dotBorder.resolve(*this), 1));
  painter.setBrush(colorFromHex(hex_));
  // Half a unit less in radius puts the outer edge of the 1-wide border right on the dot's size.
  painter.drawEllipse(centre, dot / 2 - 0.5, dot / 2 - 0.5);
  if (selected_()) {
    painter.setPen(QPen(Palette::accent.resolve(*this), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, ring / 2, ring / 2);
  }
}

}  // namespace qv
