#pragma once
// The marks of the presenter's pointer over the screen picture, in this order:
// drawing and laser strokes, click marks, the pointer (arrow or touch dot) and
// the spotlight. Every position goes through the screen layer's rectangles, so
// the marks follow the picture through crop and zoom; all are drawn at the
// screen's opacity.
//
// Owns the click sprite cache (emptied whole past 600 entries) and the pointer
// pictures. Thread: the compositor's thread only; no locks.

#include "compositor/ClickMarkPlan.h"
#include "compositor/CompositeInputs.h"
#include "compositor/PointerImages.h"
#include "compositor/ScreenLayer.h"
#include "imaging/Canvas.h"

#include <QString>

#include <map>
#include <optional>

namespace qv {

class PointerMarkLayer {
 public:
  static constexpr std::size_t clickCacheLimit = 600;

  explicit PointerMarkLayer(std::function<ArrowCursor(double)> loadArrow = loadArrowCursor);

  void draw(Canvas& canvas, const CompositeInputs& inputs, const ScreenPlacement& screen);

  // The click mark centred on `at` (image coordinates), or nothing.
  std::optional<PlacedImage> clickImage(bool isRight, const StudioSettings& settings, double age, Point at,
                                        double unit);

  std::size_t clickCacheCount() const { return clickCache_.size(); }
  PointerImages& pointerImages() { return pointer_; }

 private:
  void drawClicks(Canvas& canvas, const CompositeInputs& inputs, const ScreenPlacement& screen);
  void drawPointer(Canvas& canvas, const CompositeInputs& inputs, const ScreenPlacement& screen);
  void drawSpotlight(Canvas& canvas, const CompositeInputs& inputs, const ScreenPlacement& screen);

  std::map<QString, PixelBuffer> clickCache_;
  PointerImages pointer_;
};

}  // namespace qv
