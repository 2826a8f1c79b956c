/*
 * Builds the list of overlay layers for a frame from two scene lists, the shown one and the one
 * fading out, and from the global overlays passed in. A switch moves the shown list into the fade;
 * each later frame reads its progress from the clock and drops the fade once it is over. Both
 * layer builders take ages from one table keyed by overlay id, which grows as ids are asked for
 * and shrinks only when the caller passes the lists still on stage.
 */
#include "engine/OverlayStage.h"

#include "model/MotionTiming.h"

#include <QSet>

#include <algorithm>

namespace qv {

namespace {

bool containsID(const std::vector<StageOverlay>& list, const QUuid& id) {
  return std::any_of(list.begin(), list.end(), [&](const StageOverlay& o) { return o.id == id; });
}

}  // namespace

double OverlayStage::ageOf(const QUuid& id, double now) {
  auto it = rOverlayAppeared.find(id);
  // The first query for an id stores `now`, so its age starts at 0.
  if (it == rOverlayAppeared.end()) it = rOverlayAppeared.insert(id, now);
  return now - it.value();
}

void OverlayStage::crossFadeTo(std::vector<StageOverlay> overlays, double now, double transitionDuration) {
  rOverlayFade = Fade{std::move(rOverlays), now, std::max(transitionDuration, minimumFade)};
  rOverlays = std::move(overlays);
}

std::vector<OverlayLayer> OverlayStage::sceneOverlayLayers(double now, std::vector<StageOverlay>* leaving) {
  std::vector<OverlayLayer> layers;
  double incoming = 1;
  const bool fading = rOverlayFade.has_value();
  if (rOverlayFade) {
    const double p = (now - rOverlayFade->start) / rOverlayFade->duration;
    // Written as a negation so that a NaN progress also ends the fade instead of keeping it
    // forever.
    if (!(p < 1)) {
      rOverlayFade.reset();
    } else {
      const double outgoing = motiontiming::easeOutLeft(p);
      incoming = 1 - outgoing;
      for (const StageOverlay& o : rOverlayFade->old) {
        // An overlay present in both scenes is drawn once, by the loop below.
        if (containsID(rOverlays, o.id)) continue;
        layers.push_back({o, outgoing, ageOf(o.id, now)});
        if (leaving) leaving->push_back(o);
      }
    }
  }
  for (const StageOverlay& o : rOverlays) {
    // Shared overlays stay at full opacity, so they don't dip during the switch. When the fade has
    // just been reset, `incoming` is still 1.
    const bool inBoth = fading && rOverlayFade && containsID(rOverlayFade->old, o.id);
    layers.push_back({o, inBoth ? 1.0 : incoming, ageOf(o.id, now)});
  }
  return layers;
}

std::vector<OverlayLayer> OverlayStage::globalOverlayLayers(const std::vector<StageOverlay>& globalOverlays,
                                                            double now) {
  std::vector<OverlayLayer> layers;
  layers.reserve(globalOverlays.size());
  for (const StageOverlay& o : globalOverlays) layers.push_back({o, 1, ageOf(o.id, now)});
  return layers;
}

void OverlayStage::forgetAllBut(const std::vector<const std::vector<StageOverlay>*>& onStage) {
  QSet<QUuid> ids;
  for (const auto* list : onStage)
    for (const StageOverlay& o : *list) ids.insert(o.id);
  if (rOverlayAppeared.size() <= ids.size()) return;
  // Both branches yield the next entry; `erase` invalidates the iterator it is given.
  for (auto it = rOverlayAppeared.begin(); it != rOverlayAppeared.end();)
    it = ids.contains(it.key()) ? std::next(it) : rOverlayAppeared.erase(it);
}

}  // namespace qv
