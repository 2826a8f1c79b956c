#pragma once
// What the editor model asks of its player: rebuild what it plays from a
// document, fully (a new composition: cuts, added audio or frame size
// changed), only its sound (a volume) or lightly (new drawing over the
// composition it has). The model decides which
// against the document the player's composition was built from, so a light
// change never hides a cut whose full rebuild has not landed yet.
//
// Threads: main thread only.

#include "editor/TakeMedia.h"
#include "takes/EditDocument.h"

#include <optional>

namespace qv {

// What a change of the document asks for, the least work first.
enum class RebuildKind { drawing, sound, composition };

class EditorPlayback {
 public:
  virtual ~EditorPlayback() = default;
  // The document of the composition being played, or of the full rebuild
  // under way; nothing before the first.
  virtual std::optional<EditDocument> builtFrom() const = 0;
  virtual void rebuild(const TakeBundle& take, const EditDocument& doc, RebuildKind kind) = 0;
  // The take closed: stop and show nothing.
  virtual void clear() = 0;
  // Exact seek to an edited time; the frame there is shown when paused.
  virtual void seek(double editedSeconds) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual bool isRunning() const = 0;
};

// What going from `from` to `to` needs: a new composition when the cuts, the
// clean voice, the added audio (but its volumes), the stage aspect or the
// quality differ; else a new mix when a volume differs; else new drawing.
RebuildKind rebuildKindFor(const EditDocument& from, const EditDocument& to);

}  // namespace qv
