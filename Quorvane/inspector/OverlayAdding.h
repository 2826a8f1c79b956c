#pragma once
// The overlays the Overlays tab's add buttons make and the copy its Duplicate
// makes: where each kind starts on the stage, and how a media overlay is named
// after its file. Pure functions; any thread.

#include "model/StageOverlay.h"

#include <QString>

#include <optional>

namespace qv {

// "Your text here" on a dark box near the top-left corner.
StageOverlay newTextOverlay();
// A square-ish shape in the middle of the stage, slightly see-through.
StageOverlay newShapeOverlay();
// An image (or video) of the file at `path`, used where it lies: 0.3 (0.4) of
// the stage wide, centred across, and centred down as it would be on a 16:9
// stage; without an aspect at a fixed height.
StageOverlay newMediaOverlay(const QString& path, OverlayKind kind, std::optional<double> aspect);
// The top of a new media overlay: centred by its height on a 16:9 stage, never
// above the top edge; 0.35 for an image (0.3 for a video) when the aspect is unknown.
double newMediaOverlayY(OverlayKind kind, std::optional<double> aspect);
// The file's name without its last extension ("intro.clip.mp4" → "intro.clip").
QString mediaOverlayName(const QString& path);

// A copy with a fresh id, " copy" after its name, moved 0.02 right and down but
// not past 0.95.
StageOverlay duplicatedOverlay(const StageOverlay& overlay);

}  // namespace qv
