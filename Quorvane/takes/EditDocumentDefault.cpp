/*
 * Builds the first edit document of a take from its manifest and its recorded events. makeDefault
 * sorts the scene, layout and zoom events once and hands the same list to two passes: one folds
 * scenes and layouts into blocks, the other pairs zoom-ins with zoom-outs. The list holds pointers
 * into the caller's event vector, so it must not outlive the call. Event times may be NaN, and
 * both passes settle that with comparisons that fail on NaN.
 */
#include "takes/EditDocument.h"

#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double mergeWindow = 0.05;   // a change this soon after the last one amends it
constexpr double zoomOpensAbove = 1.01;
constexpr double zoomLeadIn = 0.15;
constexpr double zoomLeadOut = 0.3;

template <typename T> bool sameOrAbsentInNew(const std::optional<T>& added, const std::optional<T>& last) {
  return !added || (last && *added == *last);
}

void appendSceneBlock(SceneBlock block, std::vector<SceneBlock>& blocks) {
  // The window is measured from the start the last block keeps, so a run of quick changes can't
  // stretch it. After a block at 2.00 a change at 2.03 amends it, still starting at 2.00, while
  // one at 2.06 goes on as a block of its own.
  if (!blocks.empty() && block.start < blocks.back().start + mergeWindow) {
    SceneBlock& last = blocks.back();
    last.scene = block.scene;
    if (block.params) last.params = block.params;
    if (block.overlays) last.overlays = block.overlays;
    if (block.globalOverlays) last.globalOverlays = block.globalOverlays;
    if (block.screenLook) last.screenLook = block.screenLook;
    return;
  }
  if (!blocks.empty()) {
    const SceneBlock& last = blocks.back();
    // A repeat adds no block. Params have to be equal, missing ones included, whereas overlays,
    // globalOverlays and screenLook that the new block leaves out count as unchanged.
    if (block.scene == last.scene && block.params == last.params &&
        sameOrAbsentInNew(block.overlays, last.overlays) &&
        sameOrAbsentInNew(block.globalOverlays, last.globalOverlays) &&
        sameOrAbsentInNew(block.screenLook, last.screenLook))
      return;
  }
  blocks.push_back(std::move(block));
}

// The events the default blocks come from (scenes, layouts and zooms), in
// time order: a long take's log is mostly pointer moves, not worth copying.
std::vector<const TakeEvent*> blockEventsInOrder(const std::vector<TakeEvent>& events) {
  std::vector<const TakeEvent*> sorted;
  for (const TakeEvent& e : events)
    if (e.kind == TakeEvent::Kind::scene || e.kind == TakeEvent::Kind::layout || e.kind == TakeEvent::Kind::zoom)
      sorted.push_back(&e);
  // A time that is no number sorts first, so the order stays a strict one.
  const auto key = [](const TakeEvent* e) { return std::isnan(e->t) ? -INFINITY : e->t; };
  // Stable, so events with the same time stay in recorded order and the later one amends the
  // earlier.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const TakeEvent* a, const TakeEvent* b) { return key(a) < key(b); });
  return sorted;
}

std::vector<SceneBlock> defaultScenes(const std::vector<const TakeEvent*>& sorted) {
  std::vector<SceneBlock> blocks;
  StageScene current = StageScene::screenAndCamera;
  for (const TakeEvent* event : sorted) {
    const TakeEvent& e = *event;
    const bool sceneChange = e.kind == TakeEvent::Kind::scene && e.scene;
    if (!sceneChange && e.kind != TakeEvent::Kind::layout) continue;
    SceneBlock block;
    block.start = e.t >= 0 ? e.t : 0;  // a NaN fails the test too
    // A layout event names no scene of its own here; it applies to the one running.
    block.scene = sceneChange ? *e.scene : current;
    block.params = e.params;
    block.overlays = e.overlays;
    block.globalOverlays = e.globalOverlays;
    block.screenLook = e.screenLook;
    current = block.scene;
    appendSceneBlock(std::move(block), blocks);
  }
  if (blocks.empty()) {
    blocks.emplace_back();
  } else if (blocks.front().start > 0.0001) {
    // The take needs a block from its beginning. The opening one borrows only the scene of the
    // first change, not its params or overlays.
    SceneBlock opening;
    opening.scene = blocks.front().scene;
    blocks.insert(blocks.begin(), std::move(opening));
  }
  return blocks;
}

// `open.zoom` must hold a value, as it is read unchecked. With the lead-in, a zoom at 10.0 starts
// at 9.85 and one at 0.1 starts at 0.
ZoomBlock zoomFrom(const TakeEvent& open, double end) {
  ZoomBlock z;
  z.start = open.t - zoomLeadIn > 0 ? open.t - zoomLeadIn : 0.0;  // NaN too
  z.end = end;
  z.level = *open.zoom;
  z.follow = true;
  z.centerX = open.x.value_or(0.5);
  z.centerY = open.y.value_or(0.5);
  z.motion = ZoomMotion::smooth;
  return z;
}

std::vector<ZoomBlock> defaultZooms(const std::vector<const TakeEvent*>& sorted, double duration) {
  std::vector<ZoomBlock> zooms;
  const TakeEvent* open = nullptr;
  for (const TakeEvent* event : sorted) {
    const TakeEvent& e = *event;
    if (e.kind != TakeEvent::Kind::zoom) continue;
    if (e.zoom && *e.zoom > zoomOpensAbove) {
      // While a zoom is open, further zoom-ins are passed over. Level 2 at 4.0, level 3 at 6.0 and
      // level 1 at 8.0 give one block from 3.85 to 8.3 at level 2, if the take is that long.
      if (!open) open = &e;
    } else if (open) {
      zooms.push_back(zoomFrom(*open, std::min(duration, e.t + zoomLeadOut) /* NaN: the duration */));
      open = nullptr;
    }
  }
  // A zoom nobody closed lasts to the end of the take.
  if (open) zooms.push_back(zoomFrom(*open, duration));
  return zooms;
}

}  // namespace

EditDocument EditDocument::makeDefault(const TakeManifest& manifest, const std::vector<TakeEvent>& events) {
  const std::vector<const TakeEvent*> sorted = blockEventsInOrder(events);
  EditDocument d;
  d.version = 1;
  d.duration = manifest.duration;
  d.settings = manifest.settings;
  d.scenes = defaultScenes(sorted);
  d.zooms = defaultZooms(sorted, d.duration);
  d.smoothCursor = true;
  d.showCaptions = false;
  d.cleanVoice = false;
  d.micVolume = 1.0;
  d.systemVolume = 0.8;
  return d;
}

}  // namespace qv
