#pragma once
// The controls of one layout in the Scene tab: the layout's form (shared with the
// editor's scene blocks) over the document's settings, with the studio's own rows
// (the side-by-side "Default proportions", the camera-only name card), or the
// texts of the away card.
//
// Thread: main.

#include "model/StageLayout.h"

#include <QWidget>

#include <functional>

namespace qv {

class StageDocument;

struct LayoutGroup {
  QWidget* widget = nullptr;
  // Shows what changed elsewhere: bound controls repaint, dependent rows show or hide.
  std::function<void()> refresh;
};

// `tall`: the stage is at least as high as wide (side by side splits top to bottom).
LayoutGroup makeLayoutGroup(StageScene layout, StageDocument& document, bool tall);

}  // namespace qv
