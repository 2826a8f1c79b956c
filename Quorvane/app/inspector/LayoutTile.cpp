/*
 * Paints a layout tile as a framed miniature with a title below, and sets its accessible name and
 * tooltip. Selection is not stored: the callback is asked at each paint, so the owner must call
 * update() when the answer may have changed. The text is measured first, and the miniature gets
 * the height that is left.
 */
#include "app/inspector/LayoutTile.h"

#include "app/controls/ControlFont.h"
#include "app/controls/FittedText.h"
#include "app/controls/Palette.h"
#include "app/scenes/SceneRowLook.h"
#include "app/scenes/SceneThumbnail.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qv {

namespace {
constexpr double inner = 5;
constexpr double titleGap = 4;
}  // namespace

QString LayoutTile::title(StageScene scene) { return SceneRowLook::layoutName(scene); }

LayoutTile::LayoutTile(StageScene scene, std::function<bool()> selected, QWidget* parent)
    : QAbstractButton(parent), scene_(scene), selected_(std::move(selected)) {
  installAccessibility();
  setObjectName(QStringLiteral("tile ") + title(scene));
  setAccessibleName(localized(title(scene)));
  // The English title fills the frame; the finished sentence is translated once more.
  setToolTip(localized(fillFormat(localized(QStringLiteral("Use the %1$@ layout for this scene")), {title(scene)})));
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Fixes the height at the hint's 66. A virtual call in a constructor resolves to this class, so
  // a subclass's own hint would not count here.
  setFixedHeight(sizeHint().height());
}

void LayoutTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool selected = isSelected();
  // Drawn one unit inside the edge, because the selected pen is 2 wide and centred on the outline;
  // on the bare rect its outer half would be cut off.
  const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
  painter.setBrush(selected ? QBrush(Palette::control.resolve(*this)) : Qt::NoBrush);
  painter.setPen(selected ? QPen(Palette::accent.resolve(*this), 2) : QPen(Palette::line.resolve(*this), 1));
  painter.drawRoundedRect(frame, 8, 8);

  ControlFont font{10.5, selected ? QFont::DemiBold : QFont::Normal};
  const QString text = localized(title(scene_));
  const double room = width() - 2 * inner;
  const double natural = QFontMetricsF(font.font()).horizontalAdvance(text);
  // Shrinks a long title to at most 80 percent. With 70 of room and a natural width of 80 the size
  // goes from 10.5 to about 9.2; a width of 100 would need 7.35, so it stops at 8.4 and
  // drawFittedLine gets a text still too wide.
  if (natural > room) font.points = std::max(font.points * 0.8, font.points * room / natural);
  painter.setFont(font.font());
  const QFontMetricsF metrics(painter.font());
  const double textHeight = metrics.height();
  const QRectF pictureArea(inner, inner, room, height() - 2 * inner - titleGap - textHeight);
  // The miniature keeps 16:9 inside its area.
  double w = pictureArea.width(), h = w * 9 / 16;
  // For an area of 70 by 39, the full width would need a height of 39.4, so the height becomes 39
  // and the width about 69.3.
  if (h > pictureArea.height()) h = pictureArea.height(), w = h * 16 / 9;
  const QRectF picture(pictureArea.center().x() - w / 2, pictureArea.top() + (pictureArea.height() - h) / 2, w, h);
  SceneThumbnail{scene_}.paint(painter, picture, appearanceOf(palette()));
  painter.setPen((selected ? Palette::textPrimary : Palette::textSecondary).resolve(*this));
  drawFittedLine(painter, QRectF(inner, height() - inner - textHeight, room, textHeight), text);
}

}  // namespace qv
