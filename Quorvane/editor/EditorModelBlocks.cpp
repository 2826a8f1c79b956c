/*
 * Adds, changes and removes the blocks on a take's timeline: overlays, audio clips, scenes, zooms
 * and cuts. The methods check against the open document first, then hand edit a function that
 * makes the change on the document it is given. Split scenes, zooms and cuts are built before the
 * edit, so their ids can be selected after it. Positions are take times in seconds. A scene has no
 * end of its own: it lasts until the next one starts, so the lookups here rely on the scenes being
 * in start order.
 */
#include "editor/EditorModel.h"

#include "editor/EditorPlayer.h"

#include "media/MediaProbe.h"
#include "platform/MediaFileKind.h"
#include "platform/Trash.h"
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
  // A scene of -1 skips the loop and gets the take's overlays. An own list that is empty still
  // counts as own and ends the search, so a block can show no overlays at all.
  for (int i = scene; i >= 0; --i)
    if (const auto& own = d.scenes[static_cast<size_t>(i)].overlays) return *own;
  return d.settings.overlays;
}

// Sizes and places are fractions of the output, so the height needs the output's shape to keep the
// media undistorted. A 16:9 picture on 1920x1080 gets height 0.4 * 1920 / 1.778 / 1080 = 0.4; on
// 1080x1920 it gets about 0.127. Media whose aspect can't be read counts as 16:9.
StageOverlay overlayFor(const QString& path, bool video, Size output) {
  StageOverlay o(QFileInfo(path).completeBaseName(), video ? OverlayKind::video : OverlayKind::image);
  o.path = path;
  const double aspect = mediaAspect(path, video ? MediaKind::video : MediaKind::picture).value_or(16.0 / 9.0);
  o.aspect = aspect;
  o.width = 0.4;
  o.height = 0.4 * output.width / aspect / std::max(output.height, 1.0);
  // With a width of 0.4 this centres it across. A very tall picture starts at the top edge instead
  // of above it.
  o.x = 0.3;
  o.y = std::max((1 - o.height) * 0.5, 0.0);
  return o;
}

template <typename Block> void eraseId(std::vector<Block>& blocks, const QUuid& id) {
  std::erase_if(blocks, [&](const Block& b) { return b.id == id; });
}

}  // namespace

// The last block that has started wins. A time before the first block still gives 0, so -1 means
// only that there is no document or no scene. The small allowance lets a time that rounding left
// just short of a start count as inside that block.
int EditorModel::sceneIndexAt(double t) const {
  if (!doc_ || doc_->scenes.empty()) return -1;
  int found = 0;
  for (int i = 0; i < static_cast<int>(doc_->scenes.size()); ++i)
    if (doc_->scenes[static_cast<size_t>(i)].start <= t + 0.0001) found = i;
  return found;
}

// Sound becomes an audio clip at the given time, or at the playhead; other kinds become an overlay
// of the scene there. Anything that is neither sound nor video is treated as a picture.
void EditorModel::addMedia(const QString& path, std::optional<double> at, double volume) {
  if (!doc_) return;
  const double t = at.value_or(playhead_);
  const MediaFileKind kind = mediaKindOfPath(path);
  if (kind == MediaFileKind::sound) {
    edit([&](EditDocument& d) {
      if (!d.audioClips) d.audioClips.emplace();
      d.audioClips->push_back(AudioClip{QUuid::createUuid(), path, t, volume});
    });
    return;
  }
  const StageOverlay overlay = overlayFor(path, kind == MediaFileKind::video, doc_->settings.outputSize());
  const int scene = sceneIndexAt(t);
  edit([&](EditDocument& d) {
    if (scene < 0) {
      d.settings.overlays.push_back(overlay);
      return;
    }
    // The block gets its own copy of what it shows now plus the new overlay. With the new one
    // alone, the inherited overlays would vanish from this scene, since an own list replaces them.
    std::vector<StageOverlay> shown = effectiveOverlays(d, scene);
    shown.push_back(overlay);
    d.scenes[static_cast<size_t>(scene)].overlays = std::move(shown);
  });
}

// Clips are matched by path, not id, so each clip that plays this file leaves the timeline with
// it.
void EditorModel::deleteGenerated(const QString& path) {
  moveToTrash(path);
  edit([&](EditDocument& d) {
    if (d.audioClips) std::erase_if(*d.audioClips, [&](const AudioClip& c) { return c.path == path; });
  });
  reloadGenerated();
}

// The clip is looked up by id inside the edit, so the change lands on the document being edited.
// An unknown id changes nothing.
void EditorModel::updateAudioClip(QUuid clip, const std::function<void(AudioClip&)>& change) {
  edit([&](EditDocument& d) {
    if (!d.audioClips) return;
    const auto it = std::find_if(d.audioClips->begin(), d.audioClips->end(), [&](const AudioClip& c) { return c.id == clip; });
    if (it != d.audioClips->end()) change(*it);
  });
}

void EditorModel::setVolume(double volume, QUuid clip) {
  updateAudioClip(clip, [volume](AudioClip& c) { c.volume = volume; });
}

void EditorModel::removeAudioClip(QUuid clip) {
  edit([&](EditDocument& d) {
    if (d.audioClips) eraseId(*d.audioClips, clip);
  });
}

void EditorModel::splitScene() {
  if (!doc_ || doc_->scenes.empty()) return;
  const double p = playhead_;
  // There is at least one scene here, so the index can't be -1 and the cast holds.
  const auto i = static_cast<size_t>(sceneIndexAt(p));
  const double end = i + 1 < doc_->scenes.size() ? doc_->scenes[i + 1].start : doc_->duration;
  // Both halves must be longer than 0.2 s. In a scene starting at 2, a playhead at 2.2 gives
  // 0.2000000000000002, which the slack counts as 0.2, so there is no split.
  if (!(p - doc_->scenes[i].start > 0.2 + kTimeSlack && end - p > 0.2 + kTimeSlack)) return;
  SceneBlock copy = doc_->scenes[i];
  // The copy keeps the layout, overlays and the rest of its source, but needs its own id:
  // selecting and deleting go by id.
  copy.id = QUuid::createUuid();
  copy.start = p;
  edit([&](EditDocument& d) { d.scenes.push_back(copy); });
  setSelection(EditorSelection{EditorSelection::Kind::scene, copy.id});
}

// Changes the selected scene, or the one at the playhead when no scene is selected or the selected
// id is no longer in the document.
void EditorModel::setScene(StageScene scene) {
  if (!doc_) return;
  int index = -1;
  if (selection_ && selection_->kind == EditorSelection::Kind::scene) {
    const auto& blocks = doc_->scenes;
    const auto it = std::find_if(blocks.begin(), blocks.end(), [&](const SceneBlock& b) { return b.id == selection_->id; });
    if (it != blocks.end()) index = static_cast<int>(it - blocks.begin());
  }
  if (index < 0) index = sceneIndexAt(playhead_);
  edit([&](EditDocument& d) {
    if (index >= 0) d.scenes[static_cast<size_t>(index)].scene = scene;
  });
}

void EditorModel::addZoom() {
  if (!doc_) return;
  const double s = playhead_;
  // Three seconds, or less near the end: in a 10 s take a playhead at 9.8 leaves 0.2 s, too short
  // for a zoom, and nothing is added.
  const double e = std::min(s + 3, doc_->duration);
  if (!(e - s > 0.3 + kTimeSlack)) return;
  // The pointer's tracks span the take: the player's evaluator of this take
  // has them already (they follow only the events and the length).
  std::shared_ptr<const TimelineEvaluator> evaluator;
  if (const auto loaded = player_ ? player_->loaded() : std::nullopt;
      loaded && take_ && loaded->folder == take_->folder && !loaded->built->video.instructions.empty())
    evaluator = loaded->built->video.instructions.front().evaluator;
  // Without a loaded composition of this take, or with one of another length, the tracks are
  // worked out here from the document and the recorded events.
  if (!evaluator || evaluator->doc().duration != doc_->duration)
    evaluator = std::make_shared<const TimelineEvaluator>(*doc_, take_ ? std::optional(take_->manifest) : std::nullopt,
                                                          take_ ? take_->events.list() : std::vector<TakeEvent>{});
  // The zoom starts centred on the pointer, or on the middle of the picture when there is no
  // pointer position.
  const Point centre = pointerAt(evaluator->cursorSmooth(), std::max(s, 0.0)).value_or(Point{0.5, 0.5});
  ZoomBlock zoom;
  zoom.start = s;
  zoom.end = e;
  zoom.level = doc_->settings.zoomStrength;
  zoom.follow = true;
  zoom.centerX = centre.x;
  zoom.centerY = centre.y;
  zoom.motion = ZoomMotion::smooth;
  edit([&](EditDocument& d) { d.zooms.push_back(zoom); });
  setSelection(EditorSelection{EditorSelection::Kind::zoom, zoom.id});
}

void EditorModel::trimScene(int scene, TrimEdge edge, double t) {
  if (!doc_ || scene < 0 || scene >= static_cast<int>(doc_->scenes.size())) return;
  // Taken before the edit: the selection goes by id, which holds even if the trim moves the block
  // to another index.
  const QUuid id = doc_->scenes[static_cast<size_t>(scene)].id;
  bool cutsChanged = false;
  edit([&](EditDocument& d) { cutsChanged = trim(d, scene, edge, t); });
  setSelection(EditorSelection{EditorSelection::Kind::scene, id});
  // A trim that changed the cuts can leave the playhead inside one. Going to edited time and back
  // puts it on a take time that is still played.
  if (cutsChanged && isCut(*doc_, playhead_)) setPlayheadValue(takeTime(*doc_, editedTime(*doc_, playhead_)));
}

// The two ends may come in either order, as from a drag to the left. A range of 0.05 s or less is
// ignored.
void EditorModel::addCut(double a, double b) {
  if (!doc_ || std::abs(b - a) <= 0.05 + kTimeSlack) return;
  const CutRange cut{QUuid::createUuid(), std::min(a, b), std::max(a, b), CutReason::manual};
  edit([&](EditDocument& d) { d.cuts.push_back(cut); });
  setSelection(EditorSelection{EditorSelection::Kind::cut, cut.id});
}

void EditorModel::deleteSelection() {
  if (!selection_) return;
  const EditorSelection chosen = *selection_;
  edit([&](EditDocument& d) {
    switch (chosen.kind) {
      case EditorSelection::Kind::zoom: eraseId(d.zooms, chosen.id); break;
      case EditorSelection::Kind::cut: eraseId(d.cuts, chosen.id); break;
      case EditorSelection::Kind::caption: eraseId(d.captions, chosen.id); break;
      case EditorSelection::Kind::scene: {
        const auto it = std::find_if(d.scenes.begin(), d.scenes.end(), [&](const SceneBlock& b) { return b.id == chosen.id; });
        // The first scene stays, since the take needs a block to begin with; the selection is
        // cleared all the same.
        if (it != d.scenes.end() && it != d.scenes.begin()) d.scenes.erase(it);
        break;
      }
    }
  });
  setSelection(std::nullopt);
}

}  // namespace qv
