/*
 * Paints the remote's buttons, scene tiles and scene chips by hand, while QAbstractButton supplies
 * the clicks and the pressed state. The looks and scenes are handed over at construction and have
 * no setters, so a changed scene needs a new widget. Colours are resolved against the widget
 * during painting, so a repaint is enough to pick up another appearance.
 */
#include "app/presenter/RemoteTiles.h"

#include "app/controls/ControlFont.h"
#include "app/controls/SymbolIcon.h"
#include "app/scenes/SceneThumbnail.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

constexpr double tileRadius = 10;
constexpr int labelGap = 8;

QFont nameFont() { return ControlFont{12, QFont::Medium}.font(); }
QFont numberFont() { return ControlFont{11, QFont::Normal, true}.font(); }

// A 1-point outline sits on the pixel grid half a point inside the shape.
QRectF outlineBox(const QRect& r) { return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5); }

QColor withOpacity(QColor colour, double opacity) {
  colour.setAlphaF(colour.alphaF() * opacity);
  return colour;
}

}  // namespace

RemoteButton::RemoteButton(const QString& title, const QString& symbol, Look look, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), look_(look) {
  setText(title);
  setFocusPolicy(Qt::NoFocus);
  setFont(ControlFont{12.5, QFont::DemiBold}.font());
  // Titled buttons share the spare width of a row; symbol buttons keep the square from sizeHint().
  setSizePolicy(title.isEmpty() ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize RemoteButton::sizeHint() const {
  if (text().isEmpty()) return {faceHeight, faceHeight};
  // The 24 is side padding, 12 each: a title 60 wide asks for 84.
  return {QFontMetrics(font()).horizontalAdvance(text()) + 24, faceHeight};
}

void RemoteButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (isDown()) painter.setOpacity(0.8);
  // Only an outlined face is inset. A face without a stroke fills the whole rectangle, as no pen
  // needs room at the edge.
  const QRectF box = look_.stroke ? outlineBox(rect()) : QRectF(rect());
  // A negative radius means half the shorter side: an outlined 44 by 44 face has a box of 43 and
  // so a radius of 21.5.
  const double radius = look_.radius < 0 ? std::min(box.width(), box.height()) / 2 : look_.radius;
  QPainterPath shape;
  shape.addRoundedRect(box, radius, radius);
  painter.fillPath(shape, withOpacity(look_.fill.resolve(*this), look_.fillOpacity));
  if (look_.stroke) {
    painter.setPen(QPen(withOpacity(look_.stroke->resolve(*this), look_.strokeOpacity), 1));
    painter.drawPath(shape);
  }
  const QColor ink = look_.ink.resolve(*this);
  if (text().isEmpty()) {
    // At most 18, less if the button is smaller. In a 44-pixel button the symbol starts at (44 -
    // 18) / 2 = 13.
    const int side = std::min(18, std::min(width(), height()));
    const QPixmap symbol = symbolPixmap(symbol_, side, ink, devicePixelRatioF());
    painter.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side), symbol);
    return;
  }
  painter.setPen(ink);
  painter.setFont(font());
  // Shortening to the width less 8 keeps at least about 4 pixels free on each side of the centred
  // title.
  painter.drawText(rect(), Qt::AlignCenter, QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width() - 8));
}

RemoteSceneTile::RemoteSceneTile(RemoteFace::Scene scene, QWidget* parent)
    : QAbstractButton(parent), scene_(std::move(scene)) {
  setFocusPolicy(Qt::NoFocus);
  setToolTip(scene_.help);
  setAccessibleName(scene_.accessible);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize RemoteSceneTile::sizeHint() const {
  // The name and the number share one line in different fonts, so the taller font sets its height.
  const int line = std::max(QFontMetrics(nameFont()).height(), QFontMetrics(numberFont()).height());
  // Must add up to what paintEvent() lays out: 2 × 9 + 44 + 8 is 70, so a text line of 15 gives a
  // height of 85.
  return {144, 2 * inset + thumbnailHeight + labelGap + line};
}

void RemoteSceneTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (isDown()) painter.setOpacity(0.8);
  QPainterPath shape;
  shape.addRoundedRect(outlineBox(rect()), tileRadius, tileRadius);
  painter.fillPath(shape, scene_.active ? RemoteColours::activeFill.resolve(*this) : QColor(Qt::transparent));
  painter.setPen(QPen(scene_.active ? RemoteColours::activeStroke.resolve(*this) : RemoteColours::faintStroke.resolve(*this), 1));
  painter.drawPath(shape);

  const QRect label = rect().adjusted(inset, inset, -inset, -inset);
  SceneThumbnail{scene_.base}.paint(painter, QRectF(label.x(), label.y(), label.width(), thumbnailHeight),
                                    appearanceOf(palette()));
  // The text gets what is left under the thumbnail: at a height of 85 the inner box is 67, and 67
  // - 44 - 8 leaves 15.
  const QRect line(label.x(), label.y() + thumbnailHeight + labelGap, label.width(),
                   label.height() - thumbnailHeight - labelGap);
  const QString number = scene_.numberText;
  painter.setFont(numberFont());
  // The number is measured first because it is never shortened; the name takes the rest less a gap
  // of 6. On a line of 140 with a number 30 wide, the name has 104.
  const int numberWidth = QFontMetrics(numberFont()).horizontalAdvance(number);
  painter.setPen(RemoteColours::muted.resolve(*this));
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
  painter.setFont(nameFont());
  painter.setPen(RemoteColours::text.resolve(*this));
  const QRect nameBox = line.adjusted(0, 0, -(numberWidth + 6), 0);
  painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(nameFont()).elidedText(scene_.name, Qt::ElideRight, nameBox.width()));
}

RemoteSceneChip::RemoteSceneChip(RemoteFace::Scene scene, QWidget* parent)
    : QAbstractButton(parent), scene_(std::move(scene)) {
  setFocusPolicy(Qt::NoFocus);
  setToolTip(scene_.help);
  setAccessibleName(scene_.accessible);
  setFixedSize(side, side);
}

void RemoteSceneChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (isDown()) painter.setOpacity(0.8);
  // An inactive chip has no circle at all, just its number in the muted colour.
  if (scene_.active) {
    painter.setBrush(RemoteColours::activeFill.resolve(*this));
    painter.setPen(QPen(RemoteColours::activeStroke.resolve(*this), 1));
    painter.drawEllipse(outlineBox(rect()));
  }
  painter.setFont(ControlFont{12, QFont::Normal, true}.font());
  painter.setPen((scene_.active ? RemoteColours::text : RemoteColours::muted).resolve(*this));
  painter.drawText(rect(), Qt::AlignCenter, scene_.numberText);
}

}  // namespace qv
