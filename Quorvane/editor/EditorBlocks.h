#pragma once
// The editor model's timeline blocks: scene blocks split, trimmed and set,
// zooms, manual cuts, audio clips and dropped media. Each edit answers whether
// it was accepted; a refused one changes nothing.
//
// Threads: main thread, as its model.

#include "editor/EditTimeline.h"
#include "takes/EditDocument.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace qv {

class EditorModel;

class EditorBlocks {
 public:
  explicit EditorBlocks(EditorModel& model) : model_(model) {}

  // The scene block under take time t: the last starting by t + 0.0001 s, else
  // the first; -1 without blocks.
  int sceneIndexAt(double t) const;
  // An audio file becomes a clip at `at` (the playhead when absent); a picture
  // or video an overlay, 40 % of the frame wide in its middle, added to the
  // scene under that time (or to every scene without blocks).
  bool addMedia(const QString& path, std::optional<double> at, double volume);
  // Each refused for a clip id the document doesn't have.
  bool setVolume(double volume, QUuid clip);
  bool updateAudioClip(QUuid clip, const std::function<void(AudioClip&)>& change);
  bool removeAudioClip(QUuid clip);
  // Splits the block under the playhead there, when more than 0.2 s stays on
  // each side; selects the new block.
  bool splitScene();
  // The base layout of the selected scene block, else of the one under the
  // playhead; refused without blocks.
  bool setScene(StageScene scene);
  // A following zoom of up to 3 s at the playhead, aimed at the smoothed
  // pointer there; only when it would last more than 0.3 s. Selects it.
  bool addZoom();
  // Trims block `scene`'s head or tail to t through its cuts and selects it; a
  // playhead left inside a new cut moves to the first kept instant after it
  // (the player is not moved). Refused for an index outside the list and for
  // a trim that moves nothing (already at its limit).
  bool trimScene(int scene, TrimEdge edge, double t);
  // A manual cut between a and b (either order) when more than 0.05 s apart; selected.
  bool addCut(double a, double b);
  // Removes the selected block; refused for the first scene and for a block
  // that is gone. The selection goes either way.
  bool deleteSelection();

 private:
  EditorModel& model_;
};

}  // namespace qv
