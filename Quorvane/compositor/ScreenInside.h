#pragma once
// The opaque screen's inside drawn straight into the frame. Where the screen
// covers everything under it, its picture is scaled into the frame's own
// pixels rather than into a picture of its own that is then copied over; only
// the rest (the edges and the rounded corners, which blend with what lies
// under them) is made as a picture. The pixels are those screenPicture makes.
//
// Free functions over a Canvas, on the compositor's thread.

#include "compositor/ScreenGeometry.h"
#include "imaging/Canvas.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"

#include <optional>

namespace qv {

// The whole pixels (image space) of the screen's rectangle clear of its
// rounded corners and their soft edge: where the picture, if opaque, hides
// what lies under it.
IntRect clearOfCorners(const ScreenGeometry& geometry);

// Scales `inside` (image space, inside the canvas and clear of the corners)
// of the unfiltered screen picture for `geometry` into the canvas, and gives
// the rest of that picture, rounded, with the pixels of `inside` unmade: it
// is drawn leaving `inside` out. Nothing when the picture is empty or not
// opaque all over `inside`; the canvas's pixels there are then undefined.
std::optional<PlacedImage> drawInsideOfScreen(Canvas& canvas, const PixelBuffer& screen,
                                              const ScreenGeometry& geometry, const IntRect& inside);

}  // namespace qv
