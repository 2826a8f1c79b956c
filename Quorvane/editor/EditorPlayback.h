#pragma once
// What the editor model asks of its player: rebuild what it plays from a
// document, fully (a new composition: cuts, audio or frame size changed) or
// lightly (new drawing over the composition it has). The model decides which
// against the document the player's composition was built from, so a light
// change never hides a cut whose full rebuild has not landed yet.
//
// Threads: main thread only.

#include "editor/TakeMedia.h"
#include "takes/EditDocument.h"

#include <optional>

namespace qv {

class EditorPlayback {
 public:
  virtual ~EditorPlayback() = default;
  // The document of the composition being played, or of the full rebuild
  // under way; nothing before the first.
  virtual std::optional<EditDocument> builtFrom() const = 0;
  virtual void rebuild(const TakeBundle& take, const EditDocument& doc, bool full) = 0;
  // The take closed: stop and show nothing.
  virtual void clear() = 0;
  // Exact seek to an edited time; the frame there is shown when paused.
  virtual void seek(double editedSeconds) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual bool isRunning() const = 0;
};

// Whether going from `from` to `to` needs a new composition: the cuts, the
// clean voice, the added audio, a volume, the stage aspect or the quality differ.
bool needsFullRebuild(const EditDocument& from, const EditDocument& to);

}  // namespace qv
