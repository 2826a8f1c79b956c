#pragma once
// What the two kinds of scene row share: their measures, the name of each base
// layout and the selected background. Both rows are 52 points high, padded 9
// points at the sides, with a 60 × 34 thumbnail and 10 points between parts.
//
// Thread: main (painting); the names are pure.

#include "model/StageLayout.h"

#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace qv::SceneRowLook {

inline constexpr int height = 52;
inline constexpr double sidePadding = 9;
inline constexpr double spacing = 10;
inline constexpr double thumbnailWidth = 60;
inline constexpr double thumbnailHeight = 34;
inline constexpr double cornerRadius = 10;

// The key of the layout's display name, e.g. "Side by side".
QString layoutName(StageScene scene);

// The thumbnail's frame in a row of that size: at the leading padding, centred
// vertically.
QRectF thumbnailFrame(const QRectF& row);

// The text column's left edge.
inline constexpr double textLeft = sidePadding + thumbnailWidth + spacing;

// The rounded background: filled in the control colour and outlined 1 point in
// the 0.22 wash when `selected`; nothing otherwise.
void paintBackground(QPainter& painter, const QWidget& row, bool selected);

}  // namespace qv::SceneRowLook
