#pragma once
// The words the Overlays tab shows for one overlay: the kind's name in the
// editor's title, the row's label and the eye button's spoken name. Pure
// functions; main thread (they read the loaded translations).

#include "model/StageOverlay.h"

#include <QString>

namespace qv {

// "Text", "Shape", "Image or GIF", "Video": put into the editor's title as written.
QString overlayKindName(OverlayKind kind);
// The editor section's title in English ("Selected: Text"): the key its open
// state is stored under, the same in every language.
QString overlayEditorTitle(OverlayKind kind);
// The same title as shown: the translated format around the English kind name.
QString shownOverlayEditorTitle(OverlayKind kind);
// A text overlay's row shows its words, any other its name (translated when a
// translation exists).
QString overlayRowLabel(const StageOverlay& overlay);
// "Hide <name>" for a shown overlay, "Show <name>" for a hidden one.
QString overlayEyeName(const StageOverlay& overlay);
// The symbol of each kind in the lists.
QString overlayKindSymbol(OverlayKind kind);

}  // namespace qv
