/*
 * Resolves the scene blocks into a look, a layout and overlay layers for one time. Each query
 * starts from currentSceneBlock; what a block leaves unset is taken from earlier blocks or from
 * the document's settings, depending on the value. layoutFrameAt and overlayLayersAt use the same
 * elapsed time, transition length and easing, which keeps the overlays' cross-fade in step with
 * the moving layout; a change to one must be made in the other.
 */
#include "takes/TimelineScenes.h"

#include "model/LayoutGeometry.h"
#include "model/MotionTiming.h"

#include <algorithm>
#include <functional>

namespace qv {

namespace {

// A block takes effect this much before its start, so a frame computed a hair
// early doesn't show the old scene.
constexpr double startSlack = 0.0001;
// The floor also keeps the transition length, which elapsed times are divided by, above 0.
constexpr double shortestTransition = 0.05;

double transitionSeconds(const StudioSettings& settings) {
  const double d = settings.transitionDuration;
  return d >= shortestTransition ? d : shortestTransition;  // NaN too
}

// Without its own parameters a block uses the settings' current ones, not those of an earlier
// block, unlike looks and overlays.
LayoutFrame blockFrame(const EditDocument& doc, const SceneBlock& block, Size canvas) {
  return resolvedLayoutFrame(block.scene, block.params.value_or(doc.settings.layoutParams()), canvas);
}

using OverlayChain = std::function<std::vector<StageOverlay>(std::size_t)>;

bool containsId(const std::vector<StageOverlay>& overlays, const QUuid& id) {
  return std::any_of(overlays.begin(), overlays.end(), [&](const StageOverlay& o) { return o.id == id; });
}

// When the overlay with `id` appeared in the chain that leads to `block`.
double appearanceStart(const EditDocument& doc, const OverlayChain& chain, std::size_t block, const QUuid& id) {
  while (block >= 1 && containsId(chain(block - 1), id)) --block;
  // Only an unbroken run counts, so an overlay that left and came back starts afresh. With blocks
  // at 0, 4 and 9 and an overlay in the last two, the start is 4, and at time 10 its clock reads
  // 6. A run reaching block 0 counts from take time 0, whatever that block's start.
  return block == 0 ? 0 : doc.scenes[block].start;
}

// The member pointer selects the scene or the global list, so both follow one rule. A block's own
// list that is empty still ends the search and means no overlays; only an unset one passes it on.
std::vector<StageOverlay> nearestOverlays(const EditDocument& doc, std::size_t block,
                                          std::optional<std::vector<StageOverlay>> SceneBlock::*own,
                                          const std::vector<StageOverlay>& fallback) {
  for (std::size_t i = std::min(block + 1, doc.scenes.size()); i-- > 0;)
    if (const auto& overlays = doc.scenes[i].*own) return *overlays;
  return fallback;
}

OverlayLayer layer(const StageOverlay& overlay, double opacity, double time) { return {overlay, opacity, time}; }

}  // namespace

std::optional<std::size_t> currentSceneBlock(const std::vector<SceneBlock>& blocks, double t) {
  if (blocks.empty()) return std::nullopt;
  for (std::size_t i = blocks.size(); i-- > 0;)
    if (blocks[i].start <= t + startSlack) return i;
  // A time before the first block still gets a scene.
  return 0;
}

std::optional<ScreenLook> screenLookAt(const EditDocument& doc, double t) {
  const auto current = currentSceneBlock(doc.scenes, t);
  if (!current) return std::nullopt;
  for (std::size_t i = *current + 1; i-- > 0;)
    if (doc.scenes[i].screenLook) return doc.scenes[i].screenLook;
  return std::nullopt;
}

StudioSettings withScreenLook(StudioSettings s, const ScreenLook& look) {
  s.screenCornerRadius = look.cornerRadius;
  s.screenShadow = look.shadow;
  s.deviceFrame = look.deviceFrame;
  s.screenCropLeft = look.cropLeft;
  s.screenCropRight = look.cropRight;
  s.screenCropTop = look.cropTop;
  s.screenCropBottom = look.cropBottom;
  s.screenBorderWidth = look.borderWidth;
  s.screenBorderHex = look.borderHex;
  s.screenBrightness = look.brightness;
  s.screenContrast = look.contrast;
  s.screenSaturation = look.saturation;
  s.screenZoom = look.zoom;
  s.screenOffsetX = look.offsetX;
  s.screenOffsetY = look.offsetY;
  return s;
}

LayoutFrame layoutFrameAt(const EditDocument& doc, Size canvas, double t) {
  const auto current = currentSceneBlock(doc.scenes, t);
  if (!current)
    return resolvedLayoutFrame(StageScene::screenAndCamera, doc.settings.layoutParams(), canvas);
  const std::size_t i = *current;
  const LayoutFrame frame = blockFrame(doc, doc.scenes[i], canvas);
  // Can be slightly below 0, down to -0.0001, since a block takes effect just before its start.
  const double elapsed = t - doc.scenes[i].start;
  const double duration = transitionSeconds(doc.settings);
  if (i == 0 || !(elapsed < duration)) return frame;
  // Blends from the previous block's settled frame, even if that block's own transition hadn't
  // finished.
  return interpolateLayoutFrame(blockFrame(doc, doc.scenes[i - 1], canvas), frame, motiontiming::easeOut(elapsed / duration));
}

std::vector<StageOverlay> sceneOverlaysFor(const EditDocument& doc, std::size_t block) {
  return nearestOverlays(doc, block, &SceneBlock::overlays, doc.settings.overlays);
}

std::vector<StageOverlay> globalOverlaysFor(const EditDocument& doc, std::size_t block) {
  return nearestOverlays(doc, block, &SceneBlock::globalOverlays, doc.settings.globalOverlays);
}

OverlayLayers overlayLayersAt(const EditDocument& doc, double t) {
  OverlayLayers layers;
  const auto current = currentSceneBlock(doc.scenes, t);
  if (!current) {
    // Without blocks nothing appears later or fades, so the clocks are the take time itself.
    for (const StageOverlay& o : doc.settings.overlays) layers.scene.push_back(layer(o, 1, t));
    for (const StageOverlay& o : doc.settings.globalOverlays) layers.global.push_back(layer(o, 1, t));
    return layers;
  }
  const std::size_t i = *current;
  const OverlayChain sceneChain = [&doc](std::size_t b) { return sceneOverlaysFor(doc, b); };
  const OverlayChain globalChain = [&doc](std::size_t b) { return globalOverlaysFor(doc, b); };
  const std::vector<StageOverlay> incoming = sceneOverlaysFor(doc, i);
  const double elapsed = t - doc.scenes[i].start;
  const double duration = transitionSeconds(doc.settings);
  // A block without its own list has the same overlays as the one before, so there would be
  // nothing to fade.
  const bool crossFade = i >= 1 && elapsed < duration && doc.scenes[i].overlays.has_value();

  std::vector<StageOverlay> previous;
  double incomingOpacity = 1;
  if (crossFade) {
    incomingOpacity = motiontiming::easeOut(elapsed / duration);
    previous = sceneOverlaysFor(doc, i - 1);
    // Leaving overlays aren't in the current block, so their clock is traced from the previous one
    // and runs on while they fade.
    for (const StageOverlay& o : previous)
      if (!containsId(incoming, o.id))
        layers.scene.push_back(layer(o, 1 - incomingOpacity, t - appearanceStart(doc, sceneChain, i - 1, o.id)));
  }
  for (const StageOverlay& o : incoming) {
    // An overlay in both lists is matched by id and added once, at full opacity, with the new
    // block's values.
    const double opacity = crossFade && !containsId(previous, o.id) ? incomingOpacity : 1;
    layers.scene.push_back(layer(o, opacity, t - appearanceStart(doc, sceneChain, i, o.id)));
  }
  // Traced along the global lists, so a change of scene overlays doesn't affect these clocks.
  for (const StageOverlay& o : globalOverlaysFor(doc, i))
    layers.global.push_back(layer(o, 1, t - appearanceStart(doc, globalChain, i, o.id)));
  return layers;
}

}  // namespace qv
