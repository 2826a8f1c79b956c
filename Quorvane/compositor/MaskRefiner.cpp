#include "compositor/MaskRefiner.h"

#include "imaging/Imaging.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The filter's working images, kept from frame to frame on each thread that
// refines, so a frame does not fault in a dozen fresh float images.
struct Scratch {
  cv::Mat grey, I, p, Is, ps, meanI, meanP, corrII, corrIP, a, b, t, meanA, meanB, q;
};

void boxMean(const cv::Mat& m, cv::Mat& out, int k) {
  cv::boxFilter(m, out, CV_32F, cv::Size(k, k), cv::Point(-1, -1), true, cv::BORDER_REFLECT);
}

}  // namespace

RefineLevels refineLevels(double tightness, double softness) {
  RefineLevels l;
  l.width = softness >= 0 ? 0.42 * std::min(softness, 1.0) + 0.08 : 0.08;
  l.tight = tightness >= 0 ? 0.55 * std::min(tightness, 1.0) + 0.12 : 0.12;
  l.lo = std::min(l.tight, 0.85 - l.width);
  return l;
}

double refineRadius(double softness, double guideHeight) {
  return std::max((10 * softness + 5) * guideHeight / 1080, 2.0);
}

bool guidedRefine(const PixelBuffer& alignedMask, const PixelBuffer& guide, double radius, const RefineLevels& levels,
                  PixelBuffer& out) {
  if (alignedMask.isNull() || guide.isNull() || alignedMask.width() != guide.width() ||
      alignedMask.height() != guide.height() || out.isNull() || out.width() != guide.width() ||
      out.height() != guide.height() || out.format() != PixelFormat::oneComponent8)
    return false;
  const int w = guide.width(), h = guide.height();
  // A stored softness of any size must not ask for a kernel wider than the picture.
  radius = std::clamp(std::isfinite(radius) ? radius : 2.0, 1.0, double(std::max(w, h)));
  thread_local Scratch s;
  cv::cvtColor(matView(guide), s.grey, cv::COLOR_BGRA2GRAY);
  s.grey.convertTo(s.I, CV_32F, 1.0 / 255);

  // The averages are smooth: taken on a copy reduced so the radius stays near
  // 2.5 px, then enlarged again. The mask itself comes from a far smaller picture.
  const int d = std::max(1, std::min({int(radius / 2.5), w / 8, h / 8}));
  const cv::Size small(std::max(1, w / d), std::max(1, h / d));
  if (d > 1) {
    cv::resize(s.I, s.Is, small, 0, 0, cv::INTER_AREA);
    cv::resize(matView(alignedMask), s.grey, small, 0, 0, cv::INTER_AREA);
    s.grey.convertTo(s.ps, CV_32F, 1.0 / 255);
  } else {
    s.I.copyTo(s.Is);
    matView(alignedMask).convertTo(s.ps, CV_32F, 1.0 / 255);
  }
  const int k = 2 * std::max(1, int(std::lround(radius / d))) + 1;
  boxMean(s.Is, s.meanI, k);
  boxMean(s.ps, s.meanP, k);
  cv::multiply(s.Is, s.Is, s.t);
  boxMean(s.t, s.corrII, k);
  cv::multiply(s.Is, s.ps, s.t);
  boxMean(s.t, s.corrIP, k);
  // a = (corrIP - meanI·meanP) / (corrII - meanI² + eps); b = meanP - a·meanI.
  cv::multiply(s.meanI, s.meanP, s.t);
  cv::subtract(s.corrIP, s.t, s.a);
  cv::multiply(s.meanI, s.meanI, s.t);
  cv::subtract(s.corrII, s.t, s.t);
  cv::add(s.t, cv::Scalar(refineEpsilon), s.t);
  cv::divide(s.a, s.t, s.a);
  cv::multiply(s.a, s.meanI, s.t);
  cv::subtract(s.meanP, s.t, s.b);
  boxMean(s.a, s.meanA, k);
  boxMean(s.b, s.meanB, k);
  if (d > 1) {
    cv::resize(s.meanA, s.a, cv::Size(w, h), 0, 0, cv::INTER_LINEAR);
    cv::resize(s.meanB, s.b, cv::Size(w, h), 0, 0, cv::INTER_LINEAR);
  } else {
    s.meanA.copyTo(s.a);
    s.meanB.copyTo(s.b);
  }
  // q = meanA·I + meanB, then the ramp (q - lo) / width, as bytes (saturated).
  const double gain = 255.0 / levels.width;
  cv::multiply(s.a, s.I, s.q, gain);
  cv::scaleAdd(s.b, gain, s.q, s.q);
  cv::Mat dst = matView(out);
  s.q.convertTo(dst, CV_8U, 1.0, -levels.lo * gain);
  return true;
}

PixelBuffer guidedRefine(const PixelBuffer& alignedMask, const PixelBuffer& guide, double radius,
                         const RefineLevels& levels) {
  if (guide.isNull()) return alignedMask;
  PixelBuffer out = PixelBuffer::make(guide.width(), guide.height(), PixelFormat::oneComponent8,
                                      PixelBuffer::Contents::undefined);
  return guidedRefine(alignedMask, guide, radius, levels, out) ? out : alignedMask;
}

PixelBuffer refineMask(const PixelBuffer& mask, const PixelBuffer& guide, double tightness, double softness) {
  if (mask.isNull() || guide.isNull() || mask.format() != PixelFormat::oneComponent8) return mask;
  const PixelBuffer aligned = resized(mask, guide.width(), guide.height());
  return guidedRefine(aligned, guide, refineRadius(softness, guide.height()), refineLevels(tightness, softness));
}

}  // namespace qv
