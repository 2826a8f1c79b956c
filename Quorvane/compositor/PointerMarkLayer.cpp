/*
 * Draws one frame's pointer marks onto the canvas, each step painting over the one before. Click
 * and spotlight positions pass through stagePoint with the placement's rectangles, and one that
 * doesn't map drops its mark. Click sprites come from a map that lives across frames, while
 * pointerPlan settles the pointer's size and alpha and PointerImages keeps its pictures.
 */
#include "compositor/PointerMarkLayer.h"

#include "compositor/ClickSprite.h"
#include "compositor/MarkMapping.h"
#include "compositor/PointerPlan.h"
#include "compositor/SpotlightImage.h"
#include "compositor/StrokeMarks.h"

#include <algorithm>
#include <cmath>

namespace qv {

PointerMarkLayer::PointerMarkLayer(std::function<ArrowCursor(double)> loadArrow) : pointer_(std::move(loadArrow)) {}

void PointerMarkLayer::draw(Canvas& canvas, const CompositeInputs& inputs, const ScreenPlacement& screen) {
  if (!inputs.overlays.strokes.empty())
    canvas.draw(strokesImage(inputs.overlays.strokes, inputs.settings.drawColorHex, screen, canvas.width(),
                             canvas.height()),
                screen.opacity);
  drawClicks(canvas, inputs, screen);
  drawPointer(canvas, inputs, screen);
  drawSpotlight(canvas, inputs, screen);
}

// The key must stand for everything handed to clickSprite, because a hit returns the stored sprite
// without comparing style, colour, radius or progress. A failed sprite isn't stored, so the next
// call tries again.
std::optional<PlacedImage> PointerMarkLayer::clickImage(bool isRight, const StudioSettings& settings, double age,
                                                        Point at, double unit) {
  const auto plan = clickMarkPlan(isRight, settings, age, unit);
  if (!plan) return std::nullopt;
  const QString key = plan->key();
  auto it = clickCache_.find(key);
  if (it == clickCache_.end()) {
    auto sprite = clickSprite(plan->style, plan->colorHex, plan->radius, plan->progress());
    if (!sprite) return std::nullopt;
    // Checked before inserting, so the map can reach 601 entries; the next miss empties it and
    // starts again with one.
    if (clickCache_.size() > clickCacheLimit) clickCache_.clear();
    it = clickCache_.emplace(key, *sprite).first;
  }
  const PixelBuffer& sprite = it->second;
  return PlacedImage{sprite, int(std::lround(at.x - sprite.width() / 2.0)),
                     int(std::lround(at.y - sprite.height() / 2.0))};
}

void PointerMarkLayer::drawClicks(Canvas& canvas, const CompositeInputs& inputs, const ScreenPlacement& screen) {
  const double m = std::min(canvas.width(), canvas.height());
  for (const ClickMark& click : inputs.clicks) {
    const auto at = stagePoint(click.point, screen.shown, screen.fitted, screen.stageHeight);
    // Tests the click's centre, not the sprite's extent, so a mark near the edge can still spill
    // outside the picture.
    if (!at || !insideGrown(*at, screen.target, 4)) continue;
    if (auto image = clickImage(click.isRight, inputs.settings, click.age, *at, m))
      canvas.draw(*image, screen.opacity);
  }
}

void PointerMarkLayer::drawPointer(Canvas& canvas, const CompositeInputs& inputs, const ScreenPlacement& screen) {
  const auto plan = pointerPlan(inputs, screen);
  if (!plan) return;
  const auto& shape = inputs.overlays.cursorShape;
  const PlacedImage image = plan->touch ? pointer_.touchImage(plan->at, plan->touchRadius)
                            : shape     ? pointer_.cursorImage(plan->at, plan->cursorScale, *shape)
                                        : pointer_.cursorImage(plan->at, plan->cursorScale);
  // The plan's alpha already holds the screen's opacity; multiplying again would fade the pointer
  // twice.
  canvas.draw(image, plan->alpha);
}

void PointerMarkLayer::drawSpotlight(Canvas& canvas, const CompositeInputs& inputs, const ScreenPlacement& screen) {
  const double strength = inputs.anim.spotlight;
  // The negated comparison makes a NaN strength draw nothing too.
  if (!(strength > 0.01) || !inputs.overlays.spotlight) return;
  const auto at = stagePoint(*inputs.overlays.spotlight, screen.shown, screen.fitted, screen.stageHeight);
  if (!at) return;
  const double m = std::min(canvas.width(), canvas.height());
  canvas.draw(PlacedImage{spotlightImage(*at, canvas.width(), canvas.height(), m), 0, 0},
              screen.opacity * std::min(strength, 1.0));
}

}  // namespace qv
