#pragma once
// Turns a low-resolution person mask into a cut-out mask for the camera picture:
// the mask is scaled onto the picture, its edges snapped to the picture's edges
// with a guided filter that reads the picture's colour (hair and a wall of the
// same lightness differ in hue), and the edge ramp moved and widened by the
// cut-out settings (tightness, softness). Pure functions, any thread; each
// thread keeps its own working images.

#include "imaging/PixelBuffer.h"

namespace qv {

// The edge ramp: mask values at or below `lo` vanish, from lo + width up they are
// opaque; between, (value - lo) / width.
struct RefineLevels {
  double width = 0.08;  // a
  double tight = 0.12;  // t
  double lo = 0.12;

  friend bool operator==(const RefineLevels&, const RefineLevels&) = default;
};

RefineLevels refineLevels(double tightness, double softness);

// The guided filter's radius in pixels of a guide `guideHeight` rows tall: 5 px
// (softness 0) to 15 px (softness 1) at 1080 rows, never below 2.
double refineRadius(double softness, double guideHeight);

// The epsilon of the guided filter, on values 0...1.
inline constexpr double refineEpsilon = 0.0008;

// `mask` (one component, any size) stretched over `guide` (BGRA), refined against
// it: a one-component mask of the guide's size. `mask` itself when either is null.
PixelBuffer refineMask(const PixelBuffer& mask, const PixelBuffer& guide, double tightness, double softness);

// The refinement on a mask already aligned with `guide` (same size), with the
// radius given in the guide's pixels. The filter's averages and its per-window
// fit are taken on a copy reduced by whole blocks so that the radius is about
// 2 px there (they are smooth, and the mask comes from a far smaller picture
// anyway); the fitted coefficients are applied to every full-size pixel's
// colour, which is where the edges snap.
PixelBuffer guidedRefine(const PixelBuffer& alignedMask, const PixelBuffer& guide, double radius,
                         const RefineLevels& levels);
// The same into `out` (one component, the guide's size); false when the sizes or
// formats don't match (the guide must be BGRA, the mask one component).
bool guidedRefine(const PixelBuffer& alignedMask, const PixelBuffer& guide, double radius, const RefineLevels& levels,
                  PixelBuffer& out);

}  // namespace qv
