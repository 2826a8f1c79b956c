#pragma once
// A schematic picture of a scene's base layout for the head of scene rows: screen
// with a camera bubble, side by side, camera only, screen only or the away card.
// It shows the kind only, never the scene's own geometry, so every scene of one
// kind looks the same. Painted by the row that shows it, so it is no element of
// its own for assistive technology.
//
// Thread: main (painting).

#include "app/controls/DynamicColor.h"
#include "model/StageLayout.h"

#include <QRectF>

class QPainter;

namespace qv {

struct SceneThumbnail {
  StageScene scene = StageScene::screenAndCamera;

  // Fills `frame` (points). Margins are fixed, so below about 12 × 12 points
  // shapes shrink to nothing rather than turn negative.
  void paint(QPainter& painter, const QRectF& frame, Appearance appearance) const;
};

}  // namespace qv
