#pragma once
// The spotlight: the whole stage darkened by 60 % except a clear disc around a
// point, with a soft edge between 0.12 and 0.15 of the reference length. Pure,
// any thread.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

namespace qv {

// A width x height dimming image (black with alpha 0 inside the disc, 0.6
// outside); `centre` in image coordinates (origin bottom-left).
PixelBuffer spotlightImage(Point centre, int width, int height, double reference);

// The dimming alpha at `distance` pixels from the centre.
double spotlightAlpha(double distance, double reference);

}  // namespace qv
