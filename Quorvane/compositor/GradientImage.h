#pragma once
// Draws a gradient style into pixels: the blend extended beyond both ends, then
// the glows. Any thread.

#include "imaging/PixelBuffer.h"
#include "model/GradientStyle.h"

#include <optional>

namespace qv {

// The style at whole pixels (width and height cut to whole numbers, at least 1).
// Nothing when the bitmap can't be made (a size beyond what a buffer allows, or
// not a number).
std::optional<PixelBuffer> gradientImage(const GradientStyle& style, double width, double height);

}  // namespace qv
