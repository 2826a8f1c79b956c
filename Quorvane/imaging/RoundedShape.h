#pragma once
// Rounded rectangles, shared by every rounded fill and clip so they agree on the
// shape: the radius is capped at half the shorter side, and a radius of 0.5 px or
// less means square corners. Rectangles here are in buffer space (origin top-left).
// Pure functions, any thread.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <QPainterPath>

namespace qv {

// The radius actually drawn: min(radius, half the shorter side), never negative.
double cappedRadius(const Rect& rect, double radius);

// The outline of `rect` with rounded corners (a plain rectangle at 0.5 px or less).
QPainterPath roundedRectPath(const Rect& rect, double radius);

// Multiplies every pixel of `image` by how much of it the rounded rectangle
// covers (antialiased edges, zero outside). Only the corner bands and the edge
// columns are touched; the inside stays as it is.
void multiplyByRoundedRect(PixelBuffer& image, const Rect& rect, double radius);

}  // namespace qv
