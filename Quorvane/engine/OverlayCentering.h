#pragma once
// Centring an overlay on the stage by the size the overlay renderer gives it,
// so "centre" puts the drawn box, not the stored shares, in the middle.
// Plain function; any thread.

#include "model/StageOverlay.h"
#include "platform/Geometry.h"

namespace qv {

// The overlay's drawn size in pixels on a `canvas` stage, the box the renderer
// draws it in: text by its laid-out letters plus the background box's padding,
// a shape by its shares, a picture or video by its width share and stored
// aspect, each side of a shape or picture rounded and at least 2 pixels. A side
// that can't be measured (not finite) counts as 2.
Size overlayPixelSize(const StageOverlay& overlay, Size canvas);

// Sets `x` and `y` so that the overlay's drawn size sits in the middle of a
// W x H canvas: x = (W - w) / 2 / max(W, 1), likewise y.
void centerOverlay(StageOverlay& overlay, Size canvas);

}  // namespace qv
