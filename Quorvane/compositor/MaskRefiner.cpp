/*
 * Sharpens a one-channel mask along the edges of a colour picture. The mask is scaled to the
 * guide's size, filtered with a radius and ramp derived from the two settings, and returned
 * unrefined if the filter cannot run.
 */
#include "compositor/MaskRefiner.h"

#include "imaging/ColourGuidedFilter.h"
#include "imaging/Imaging.h"

#include <algorithm>
#include <cmath>

namespace qv {

RefineLevels refineLevels(double tightness, double softness) {
  RefineLevels l;
  l.width = softness >= 0 ? 0.42 * std::min(softness, 1.0) + 0.08 : 0.08;
  l.tight = tightness >= 0 ? 0.55 * std::min(tightness, 1.0) + 0.12 : 0.12;
  // Keeps the ramp's upper end, lo + width, at 0.85 or below. With both settings at 1, width is
  // 0.5 and tight 0.67, so lo drops to 0.35.
  l.lo = std::min(l.tight, 0.85 - l.width);
  return l;
}

double refineRadius(double softness, double guideHeight) {
  // Softness 0.5 gives 10 px at a guide height of 1080 and 5 px at 540; very small guides stop at
  // 2 px.
  return std::max((10 * softness + 5) * guideHeight / 1080, 2.0);
}

bool guidedRefine(const PixelBuffer& alignedMask, const PixelBuffer& guide, double radius, const RefineLevels& levels,
                  PixelBuffer& out) {
  if (alignedMask.isNull() || guide.isNull() || alignedMask.width() != guide.width() ||
      alignedMask.height() != guide.height() || alignedMask.format() != PixelFormat::oneComponent8 ||
      guide.format() != PixelFormat::bgra32Premultiplied || out.isNull() || out.width() != guide.width() ||
      out.height() != guide.height() || out.format() != PixelFormat::oneComponent8)
    return false;
  // Each thread that refines keeps its own working images.
  thread_local ColourGuidedFilter filter;
  // Slope of a line that is 0 at lo and 255 at lo + width; refineLevels keeps width at 0.08 or
  // more, so the division holds.
  const double gain = 255.0 / levels.width;
  cv::Mat target = matView(out);
  return filter.apply(matView(guide), matView(alignedMask), radius, refineEpsilon, GuidedRamp{gain, -levels.lo * gain},
                      target);
}

PixelBuffer guidedRefine(const PixelBuffer& alignedMask, const PixelBuffer& guide, double radius,
                         const RefineLevels& levels) {
  if (guide.isNull()) return alignedMask;
  PixelBuffer out = PixelBuffer::make(guide.width(), guide.height(), PixelFormat::oneComponent8,
                                      PixelBuffer::Contents::undefined);
  return guidedRefine(alignedMask, guide, radius, levels, out) ? out : alignedMask;
}

PixelBuffer refineMask(const PixelBuffer& mask, const PixelBuffer& guide, double tightness, double softness) {
  // Here the mask comes back at its own size, which may differ from the guide's.
  if (mask.isNull() || guide.isNull() || mask.format() != PixelFormat::oneComponent8) return mask;
  const PixelBuffer aligned = resized(mask, guide.width(), guide.height());
  return guidedRefine(aligned, guide, refineRadius(softness, guide.height()), refineLevels(tightness, softness));
}

}  // namespace qv
