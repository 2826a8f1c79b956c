/*
 * Turns timeline gestures into edits of the model's document. An operation first reads the
 * document, the playhead or the selection, then passes the model a function that makes the change:
 * through edit() when the checks come beforehand, through editIf() when only that function can
 * tell whether there is anything to change. Scene blocks are read as a list in order of start,
 * each lasting until the next one's start or the end of the document. New blocks are selected
 * after their edit, by an id fixed before it.
 */
#include "editor/EditorBlocks.h"

#include "editor/EditorModel.h"
#include "editor/EditorPlayer.h"
#include "editor/EditorTransport.h"
#include "editor/TakeEventTracks.h"

#include "media/MediaProbe.h"
#include "platform/MediaFileKind.h"
#include "takes/TimelineEvaluator.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Times typed or snapped as decimals (2.2 − 2 is 0.2000000000000002 in
// binary): a length within this of a limit counts as that limit.
constexpr double kTimeSlack = 1e-9;

// A block without its own overlays shows those of the nearest earlier block
// that has them, else the take's.
std::vector<StageOverlay> effectiveOverlays(const EditDocument& d, int scene) {
  // The nearest list that is set wins, even an empty one: a block can show no overlays although
  // earlier blocks have some.
  for (int i = scene; i >= 0; --i)
    if (const auto& own = d.scenes[static_cast<size_t>(i)].overlays) return *own;
  return d.settings.overlays;
}

// Sizes are fractions of the frame, so the height goes through the output's shape: a 16:9 picture
// on 1920×1080 gets 0.4 × 1920 / 1.778 / 1080 = 0.4, on 1080×1920 about 0.127. Media whose aspect
// can't be read counts as 16:9.
StageOverlay overlayFor(const QString& path, bool video, Size output) {
  StageOverlay o(QFileInfo(path).completeBaseName(), video ? OverlayKind::video : OverlayKind::image);
  o.path = path;
  const double aspect = mediaAspect(path, video ? MediaKind::video : MediaKind::picture).value_or(16.0 / 9.0);
  o.aspect = aspect;
  o.width = 0.4;
  o.height = 0.4 * output.width / aspect / std::max(output.height, 1.0);
  o.x = 0.3;
  // A picture taller than the frame would get a negative y; it starts at the top edge instead.
  o.y = std::max((1 - o.height) * 0.5, 0.0);
  return o;
}

// Whether a block of that id was there to erase.
template <typename Block> bool eraseId(std::vector<Block>& blocks, const QUuid& id) {
  return std::erase_if(blocks, [&](const Block& b) { return b.id == id; }) > 0;
}

// The pointer leads into the clip list, so it holds only until that list changes.
AudioClip* clipOf(EditDocument& d, const QUuid& id) {
  if (!d.audioClips) return nullptr;
  const auto it = std::find_if(d.audioClips->begin(), d.audioClips->end(), [&](const AudioClip& c) { return c.id == id; });
  return it == d.audioClips->end() ? nullptr : &*it;
}

}  // namespace

int EditorBlocks::sceneIndexAt(double t) const {
  const auto& doc = model_.doc();
  if (!doc || doc->scenes.empty()) return -1;
  // Starting from 0 gives a time before the first block to that block. With starts 0, 4 and 9, t =
  // 3.99995 already finds the block at 4.
  int found = 0;
  for (int i = 0; i < static_cast<int>(doc->scenes.size()); ++i)
    if (doc->scenes[static_cast<size_t>(i)].start <= t + 0.0001) found = i;
  return found;
}

bool EditorBlocks::addMedia(const QString& path, std::optional<double> at, double volume) {
  const auto& doc = model_.doc();
  if (!doc) return false;
  const double t = at.value_or(model_.playhead());
  const MediaFileKind kind = mediaKindOfPath(path);
  if (kind == MediaFileKind::sound) {
    return model_.edit([&](EditDocument& d) {
      if (!d.audioClips) d.audioClips.emplace();
      d.audioClips->push_back(AudioClip{QUuid::createUuid(), path, t, volume});
    });
  }
  const StageOverlay overlay = overlayFor(path, kind == MediaFileKind::video, doc->settings.outputSize());
  const int scene = sceneIndexAt(t);
  return model_.edit([&](EditDocument& d) {
    if (scene < 0) {
      d.settings.overlays.push_back(overlay);
      return;
    }
    // The block's own list replaces the inherited one, so it begins as a copy of what the block
    // shows now; with the new overlay alone, the inherited ones would vanish from it. Later blocks
    // without a list inherit the addition too.
    std::vector<StageOverlay> shown = effectiveOverlays(d, scene);
    shown.push_back(overlay);
    d.scenes[static_cast<size_t>(scene)].overlays = std::move(shown);
  });
}

bool EditorBlocks::updateAudioClip(QUuid clip, const std::function<void(AudioClip&)>& change) {
  return model_.editIf([&](EditDocument& d) {
    AudioClip* found = clipOf(d, clip);
    if (found) change(*found);
    return found != nullptr;
  });
}

bool EditorBlocks::setVolume(double volume, QUuid clip) {
  return updateAudioClip(clip, [volume](AudioClip& c) { c.volume = volume; });
}

bool EditorBlocks::removeAudioClip(QUuid clip) {
  return model_.editIf([&](EditDocument& d) { return d.audioClips && eraseId(*d.audioClips, clip); });
}

bool EditorBlocks::splitScene() {
  const auto& doc = model_.doc();
  if (!doc || doc->scenes.empty()) return false;
  const double p = model_.playhead();
  const auto i = static_cast<size_t>(sceneIndexAt(p));
  const double end = i + 1 < doc->scenes.size() ? doc->scenes[i + 1].start : doc->duration;
  // The slack keeps a piece of exactly 0.2 s refused: for a block starting at 2 and a playhead at
  // 2.2, the difference comes out just above 0.2.
  if (!(p - doc->scenes[i].start > 0.2 + kTimeSlack && end - p > 0.2 + kTimeSlack)) return false;
  // The first half keeps its id and start and needs no change, as the copy's start now ends it.
  // The copy carries over the layout and any overlays of its own.
  SceneBlock copy = doc->scenes[i];
  copy.id = QUuid::createUuid();
  copy.start = p;
  model_.edit([&](EditDocument& d) { d.scenes.push_back(copy); });
  model_.setSelection(EditorSelection{EditorSelection::Kind::scene, copy.id});
  return true;
}

bool EditorBlocks::setScene(StageScene scene) {
  const auto& doc = model_.doc();
  if (!doc) return false;
  int index = -1;
  const auto& selection = model_.selection();
  if (selection && selection->kind == EditorSelection::Kind::scene) {
    const auto& blocks = doc->scenes;
    const auto it = std::find_if(blocks.begin(), blocks.end(), [&](const SceneBlock& b) { return b.id == selection->id; });
    if (it != blocks.end()) index = static_cast<int>(it - blocks.begin());
  }
  // Also reached when the selected block is no longer in the document.
  if (index < 0) index = sceneIndexAt(model_.playhead());
  if (index < 0) return false;
  return model_.edit([&](EditDocument& d) { d.scenes[static_cast<size_t>(index)].scene = scene; });
}

bool EditorBlocks::addZoom() {
  const auto& doc = model_.doc();
  if (!doc) return false;
  const auto& take = model_.take();
  const double s = model_.playhead();
  // Near the end the zoom is shortened: at 8.5 of 10 s it lasts 1.5 s, and at 9.7 it is refused.
  const double e = std::min(s + 3, doc->duration);
  if (!(e - s > 0.3 + kTimeSlack)) return false;
  // The pointer's tracks span the take: the player's evaluator of this take
  // has them already (they follow only the events and the length).
  std::shared_ptr<const TimelineEvaluator> evaluator;
  // The player may still hold another take, or this one at another length, so folder and duration
  // must both match before its tracks are reused; otherwise they are worked out here, from no
  // events without a take.
  const EditorPlayer* player = model_.transport().player();
  if (const auto loaded = player ? player->loaded() : std::nullopt;
      loaded && take && loaded->folder == take->folder && !loaded->built->video.instructions.empty())
    evaluator = loaded->built->video.instructions.front().evaluator;
  std::shared_ptr<const TimelineEvaluator::EventTracks> tracks;
  if (evaluator && evaluator->doc().duration == doc->duration)
    tracks = evaluator->eventTracks();
  else
    tracks = take ? takeEventTracks(*take, doc->duration) : TimelineEvaluator::trackEvents({}, doc->duration);
  const Point centre = pointerAt(tracks->smooth, std::max(s, 0.0)).value_or(Point{0.5, 0.5});
  ZoomBlock zoom;
  zoom.start = s;
  zoom.end = e;
  zoom.level = doc->settings.zoomStrength;
  zoom.follow = true;
  zoom.centerX = centre.x;
  zoom.centerY = centre.y;
  zoom.motion = ZoomMotion::smooth;
  model_.edit([&](EditDocument& d) { d.zooms.push_back(zoom); });
  model_.setSelection(EditorSelection{EditorSelection::Kind::zoom, zoom.id});
  return true;
}

bool EditorBlocks::trimScene(int scene, TrimEdge edge, double t) {
  const auto& doc = model_.doc();
  if (!doc || scene < 0 || scene >= static_cast<int>(doc->scenes.size())) return false;
  const QUuid id = doc->scenes[static_cast<size_t>(scene)].id;
  if (!model_.editIf([&](EditDocument& d) { return trim(d, scene, edge, t); })) return false;
  model_.setSelection(EditorSelection{EditorSelection::Kind::scene, id});
  const double playhead = model_.playhead();
  // Edited time leaves cuts out, so going there and back leads out of the cut: with 4 to 6 cut, a
  // playhead at 5 becomes 4 in edited time and returns as 6.
  if (isCut(*doc, playhead)) model_.setPlayheadValue(takeTime(*doc, editedTime(*doc, playhead)));
  return true;
}

bool EditorBlocks::addCut(double a, double b) {
  if (!model_.doc() || std::abs(b - a) <= 0.05 + kTimeSlack) return false;
  const CutRange cut{QUuid::createUuid(), std::min(a, b), std::max(a, b), CutReason::manual};
  model_.edit([&](EditDocument& d) { d.cuts.push_back(cut); });
  model_.setSelection(EditorSelection{EditorSelection::Kind::cut, cut.id});
  return true;
}

bool EditorBlocks::deleteSelection() {
  if (!model_.selection() || !model_.doc()) return false;
  // A copy, since the selection is cleared below.
  const EditorSelection chosen = *model_.selection();
  const bool removed = model_.editIf([&](EditDocument& d) {
    switch (chosen.kind) {
      case EditorSelection::Kind::zoom: return eraseId(d.zooms, chosen.id);
      case EditorSelection::Kind::cut: return eraseId(d.cuts, chosen.id);
      case EditorSelection::Kind::caption: return eraseId(d.captions, chosen.id);
      case EditorSelection::Kind::scene: {
        const auto it = std::find_if(d.scenes.begin(), d.scenes.end(), [&](const SceneBlock& b) { return b.id == chosen.id; });
        // A removed block's span passes to the block before it, which the first one lacks.
        if (it == d.scenes.end() || it == d.scenes.begin()) return false;
        d.scenes.erase(it);
        return true;
      }
    }
    return false;
  });
  model_.setSelection(std::nullopt);
  return removed;
}

}  // namespace qv
