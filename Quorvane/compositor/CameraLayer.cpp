#include "compositor/CameraLayer.h"

#include "compositor/CameraFraming.h"
#include "compositor/CameraLook.h"
#include "compositor/ChromaKey.h"
#include "compositor/ImageFunctions.h"
#include "compositor/MaskRefiner.h"
#include "compositor/PictureControls.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace qv {

// x' = ax·x + bx, y' = ay·y + by from one image space to another.
struct CameraLayer::AxisMap {
  double ax = 1, bx = 0, ay = 1, by = 0;
};

namespace {

using AxisMap = CameraLayer::AxisMap;

// `first`, then `second`.
AxisMap then(const AxisMap& first, const AxisMap& second) {
  return {second.ax * first.ax, second.ax * first.bx + second.bx, second.ay * first.ay,
          second.ay * first.by + second.by};
}

AxisMap inverse(const AxisMap& m) { return {1 / m.ax, -m.bx / m.ax, 1 / m.ay, -m.by / m.ay}; }

Rect mapped(const AxisMap& m, const Rect& r) {
  const double x0 = m.ax * r.minX() + m.bx, x1 = m.ax * r.maxX() + m.bx;
  const double y0 = m.ay * r.minY() + m.by, y1 = m.ay * r.maxY() + m.by;
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

bool whole(double v) { return std::abs(v - std::round(v)) < 1e-9; }

// The removal as a mask: the person (refined) whole, the rest at 1 - amount.
PixelBuffer removalFactor(PixelBuffer refined, double amount) {
  if (amount >= 0.999) return refined;
  PixelBuffer out = refined.isUnique() ? std::move(refined) : refined.deepCopy();
  cv::Mat m = matView(out);
  m.convertTo(m, CV_8U, amount, 255 * (1 - amount));
  return out;
}

}  // namespace

PixelBuffer CameraLayer::scratch(int width, int height, PixelFormat format) {
  const auto key = std::make_tuple(width, height, int(format));
  auto it = pools_.find(key);
  if (it == pools_.end()) {
    // Sizes change with the layout and the camera: a handful at a time at most.
    if (pools_.size() >= 12) pools_.clear();
    it = pools_.emplace(key, std::make_unique<PixelBufferPool>(width, height, format, 2)).first;
  }
  auto buffer = it->second->makeBuffer();
  return buffer ? *buffer : PixelBuffer();
}

// `src` (its image space spans (0, 0, width, height)) drawn through `map` into a
// buffer covering `box` of the target image space; beyond `src` its edge pixels
// repeat. A plain move or mirror by whole pixels is a copy; a strong reduction
// averages the needed part first.
PixelBuffer CameraLayer::warpInto(const PixelBuffer& source, const AxisMap& sourceMap, const IntRect& box,
                                  PixelFormat format, Reduction reduction) {
  PixelBuffer src = source;
  AxisMap map = sourceMap;
  const double hs = src.height();
  const IntRect extent{0, 0, src.width(), src.height()};
  PixelBuffer out = scratch(box.width, box.height, format);
  if (out.isNull()) return {};
  cv::Mat dst = matView(out);
  if (std::abs(map.ax) == 1 && map.ay == 1 && whole(map.bx) && whole(map.by)) {
    const IntRect from = IntRect::enclosing(bufferRect(mapped(inverse(map), box.rect()), extent.rect()));
    if (from.intersected(extent) == from) {
      const cv::Mat part = matView(src)(cv::Rect(from.x, from.y, from.width, from.height));
      if (map.ax < 0) cv::flip(part, dst, 1);
      else part.copyTo(dst);
      return out;
    }
  }
  if (std::abs(map.ax) < 0.5 || std::abs(map.ay) < 0.5) {
    const Rect need = grown(mapped(inverse(map), box.rect()), 2);  // source image space
    const IntRect region = IntRect::enclosing(bufferRect(need, extent.rect())).intersected(extent);
    if (region.isEmpty()) return {};
    if (reduction == Reduction::halved && std::abs(map.ax) < 0.5 && std::abs(map.ay) < 0.5) {
      const int n = halvingsAbove(region.width, region.height,
                                  Size{region.width * std::abs(map.ax), region.height * std::abs(map.ay)});
      const cv::Mat part = matView(src)(cv::Rect(region.x, region.y, region.width, region.height));
      PixelBuffer half = halvedTimes(part, src.format(), n);
      if (half.isNull()) return {};
      // Rows and columns are only left out at the far ends: the kept block
      // starts at the region's top-left.
      const double f = std::ldexp(1.0, n);
      map = then(AxisMap{f, double(region.x), f, hs - region.y - half.height() * f}, map);
      src = half;
    } else {
      const int rw = std::max(1, int(std::ceil(region.width * std::abs(map.ax))));
      const int rh = std::max(1, int(std::ceil(region.height * std::abs(map.ay))));
      PixelBuffer part = scratch(rw, rh, src.format());
      if (part.isNull()) return {};
      cv::Mat partMat = matView(part);
      const bool averaging = rw * 2 <= region.width && rh * 2 <= region.height;
      cv::resize(matView(src)(cv::Rect(region.x, region.y, region.width, region.height)), partMat, partMat.size(), 0,
                 0, averaging ? cv::INTER_AREA : cv::INTER_LINEAR);
      // A pixel of the reduced part in its own image space, back in the source's.
      const AxisMap partToSource{double(region.width) / rw, double(region.x), double(region.height) / rh,
                                 hs - region.maxY()};
      map = then(partToSource, map);
      src = part;
    }
  }
  // Buffer space, pixel centres at whole numbers: source (i, j) is image point
  // (i + 0.5, hs - j - 0.5); target (X, Y) is (box.x + X + 0.5, box.maxY - Y - 0.5).
  const double h = src.height();
  const cv::Matx23d t(map.ax, 0, 0.5 * map.ax + map.bx - box.x - 0.5,  //
                      0, map.ay, box.maxY() - 0.5 - map.ay * (h - 0.5) - map.by);
  cv::warpAffine(matView(src), dst, cv::Mat(t), dst.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
  return out;
}

// A wide blur is taken on a copy reduced by about sigma / 4 and enlarged again,
// which a blur that wide can't tell apart from the full-size one.
void CameraLayer::blurInto(const PixelBuffer& picture, double sigma, PixelBuffer& out) {
  const cv::Mat src = matView(picture);
  cv::Mat dst = matView(out);
  sigma = std::min(sigma, 4.0 * std::max(picture.width(), picture.height()));
  if (sigma <= reducedBlurSigma) {
    cv::GaussianBlur(src, dst, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
    return;
  }
  const int f = std::max(2, int(sigma / 4));
  const cv::Size small((picture.width() + f - 1) / f, (picture.height() + f - 1) / f);
  cv::resize(src, blurSmall_, small, 0, 0, cv::INTER_AREA);
  // What is left after the reduction's and the enlargement's own smoothing.
  const double reduced = std::sqrt(std::max(sigma * sigma - f * f / 4.0, 1.0)) / f;
  cv::GaussianBlur(blurSmall_, blurSmall_, cv::Size(0, 0), reduced, reduced, cv::BORDER_REPLICATE);
  cv::resize(blurSmall_, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
}

CameraLayerResult CameraLayer::cameraLayer(const PixelBuffer& camera, const std::optional<PixelBuffer>& mask,
                                           const LayoutFrame& frame, const StudioSettings& settings,
                                           const LookAnimation& look, double stageHeight, Reduction reduction) {
  const CameraLook l = resolvedCameraLook(settings, look);
  CameraLayerResult result;
  result.removal = l.removal;
  const bool hasPicture = !camera.isNull() && camera.format() == PixelFormat::bgra32Premultiplied;
  const Size e = hasPicture ? Size{double(camera.width()), double(camera.height())} : Size{0, 0};
  const Rect rc = stageToImage(cameraStageRect(frame.camera, frame.cameraFit, e), stageHeight);
  result.rect = rc;
  const IntRect shown = IntRect::enclosing(rc);
  if (!hasPicture || shown.isEmpty()) return result;

  const CameraFraming framing = cameraFraming(e, rc, l);
  const double s = framing.scale;
  if (!(s > 0) || !std::isfinite(s)) return result;
  const double f = effectiveFlip(l.flip), af = std::abs(f), sign = f < 0 ? -1.0 : 1.0;
  // The work is done in "Q": the stage scaled down by u (never up), mirrored but
  // not squeezed by a flip in progress. Unzoomed and unsqueezed, Q is the stage.
  const double u = std::max(1.0, s), k = s / u;
  const double midX = e.width * 0.5;
  const AxisMap toQ{sign * k, (midX - sign * midX - framing.center.x) * k + rc.midX() / u, k,
                    -framing.center.y * k + rc.midY() / u};
  const AxisMap fromQ{u * af, rc.midX() * (1 - af), u, 0};

  const bool hasMask = mask && !mask->isNull() && mask->format() == PixelFormat::oneComponent8;
  const bool blur = hasMask && l.blur && *l.blur > 0.001;
  const bool removal = hasMask && l.removal > 0.001;
  const bool refine = blur || removal;
  const double sigma = blur ? backgroundBlurSigma(*l.blur, settings.backgroundBlurAmount, e.height) * k : 0;
  const double radius = refine ? refineRadius(settings.cutoutSoftness, e.height) * k : 0;
  // Enough of the unseen picture around the shown part for the blur and the
  // mask filter to see what they would see on the whole picture.
  const double margin = refine ? std::ceil(3 * std::min(sigma, 4.0 * e.height) + 2 * radius) + 1 : 0;
  const IntRect box = IntRect::enclosing(grown(mapped(inverse(fromQ), shown.rect()), margin))
                          .intersected(IntRect::enclosing(mapped(toQ, Rect{0, 0, e.width, e.height})));
  if (box.isEmpty()) return result;

  PixelBuffer picture = warpInto(camera, toQ, box, PixelFormat::bgra32Premultiplied, reduction);
  if (picture.isNull()) return result;
  PixelBuffer refined;
  if (refine) {
    const AxisMap maskToCamera{e.width / mask->width(), 0, e.height / mask->height(), 0};
    const PixelBuffer aligned = warpInto(*mask, then(maskToCamera, toQ), box, PixelFormat::oneComponent8, reduction);
    refined = scratch(box.width, box.height, PixelFormat::oneComponent8);
    if (!guidedRefine(aligned, picture, radius, refineLevels(settings.cutoutTightness, settings.cutoutSoftness),
                      refined))
      refined = {};
  }
  // The refinement has read the unprocessed picture; from here it is changed in place.
  PictureControls{l.brightness, l.contrast, l.saturation, l.warmth}.apply(picture);
  if (blur && !refined.isNull()) {
    PixelBuffer background = scratch(box.width, box.height, PixelFormat::bgra32Premultiplied);
    if (!background.isNull()) {
      blurInto(picture, sigma, background);
      blendWithMask(background, picture, refined);
      picture = std::move(background);
    }
  }
  if (removal && !refined.isNull()) multiplyByMask(picture, removalFactor(std::move(refined), std::min(l.removal, 1.0)));
  if (settings.chromaKey) {
    chroma_.use(chromaKeyCube(settings.chromaKeyHex, settings.chromaTolerance, settings.chromaSoftness,
                              settings.chromaSpill));
    // Per pixel, so only what shows: the margin was for the blur and the mask.
    const IntRect seen = IntRect::enclosing(grown(mapped(inverse(fromQ), shown.rect()), 1)).intersected(box);
    chroma_.apply(picture, IntRect::enclosing(bufferRect(seen.rect(), box.rect())));
  }

  // Unscaled and unsqueezed, Q's pixels are the stage's: no second resampling.
  // Enlarged, only the camera rectangle is drawn. Squeezed by a flip in
  // progress, the picture is narrower than its rectangle: transparent beside it.
  PlacedImage placed{std::move(picture), box.x, box.y};
  if (af != 1) {
    placed = scaledInto(placed.pixels, mapped(fromQ, box.rect()));
  } else if (u != 1) {
    const Rect onStage = mapped(fromQ, box.rect());
    const IntRect target = IntRect::enclosing(onStage).intersected(shown);
    if (target.isEmpty()) return result;
    const bool aligned = target.rect() == onStage;  // whole pixels, nothing cut off: a plain resize
    PixelBuffer enlarged = aligned ? scratch(target.width, target.height, PixelFormat::bgra32Premultiplied)
                                   : warpInto(placed.pixels, then(AxisMap{1, double(box.x), 1, double(box.y)}, fromQ),
                                              target, PixelFormat::bgra32Premultiplied);
    if (enlarged.isNull()) return result;
    if (aligned) {
      cv::Mat dst = matView(enlarged);
      cv::resize(matView(placed.pixels), dst, dst.size(), 0, 0, cv::INTER_LINEAR);
    }
    placed = {std::move(enlarged), target.x, target.y};
  }
  result.image = clipToRoundedRect(std::move(placed), rc, frame.cameraRadius);
  return result;
}

}  // namespace qv
