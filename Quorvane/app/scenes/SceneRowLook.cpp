/*
 * Holds what the scene rows share: the names of the layouts, the place of the thumbnail and the
 * highlight, so that both kinds of row look alike.
 */
#include "app/scenes/SceneRowLook.h"

#include "app/controls/Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include "platform/Localization.h"

namespace qv::SceneRowLook {

// Gives the untranslated text, which callers pass through localized themselves. A value outside
// the enumeration gives an empty string.
QString layoutName(StageScene scene) {
  switch (scene) {
    case StageScene::screenAndCamera: return QStringLiteral(QV_TEXT("Screen + camera"));
    case StageScene::sideBySide: return QStringLiteral(QV_TEXT("Side by side"));
    case StageScene::cameraOnly: return QStringLiteral(QV_TEXT("Camera only"));
    case StageScene::screenOnly: return QStringLiteral(QV_TEXT("Screen only"));
    case StageScene::away: return QStringLiteral(QV_TEXT("Away card"));
  }
  return {};
}

// Set in from the left by the side padding and centred vertically in the row.
QRectF thumbnailFrame(const QRectF& row) {
  return {row.left() + sidePadding, row.top() + (row.height() - thumbnailHeight) / 2, thumbnailWidth,
          thumbnailHeight};
}

void paintBackground(QPainter& painter, const QWidget& row, bool selected) {
  // An unselected row paints nothing here, so whatever lies behind it shows through.
  if (!selected) return;
  // Keeps antialiasing from carrying over into what the caller paints next with the same painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // Half a point in, so the 1-point outline lies wholly inside the row.
  shape.addRoundedRect(QRectF(row.rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
  painter.fillPath(shape, Palette::control.resolve(row));
  painter.strokePath(shape, QPen(Palette::wash(0.22).resolve(row), 1));
  painter.restore();
}

}  // namespace qv::SceneRowLook
