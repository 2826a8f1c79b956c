#include "compositor/ScreenFilters.h"

#include "compositor/PictureControls.h"

#include "compositor/ImageFunctions.h"
#include "imaging/BilinearScaler.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "imaging/MeanPasses.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qv {

void applyColorControls(PixelBuffer& picture, double brightness, double contrast, double saturation) {
  // The camera's picture controls without white balance: one formula for both layers.
  PictureControls{brightness, contrast, saturation, 0}.apply(picture);
}

namespace {

// A new buffer of `width` x `height` holding `source` resampled as `resized` does:
// area averaging for a reduction to half or less, bilinear otherwise.
PixelBuffer resizedFrom(const cv::Mat& source, PixelFormat format, int width, int height) {
  PixelBuffer out = PixelBuffer::make(width, height, format, PixelBuffer::Contents::undefined);
  if (out.isNull()) return {};
  const bool averaging = width * 2 <= source.cols && height * 2 <= source.rows;
  cv::Mat dst = matView(out);
  cv::resize(source, dst, dst.size(), 0, 0, averaging ? cv::INTER_AREA : cv::INTER_LINEAR);
  return out;
}

}  // namespace

namespace {

// The region's pixels ready for the last, bilinear step: `source` is a view
// of the frame or of `reduced`, `s` the region in it, `to` the target in the
// output box, `sx` and `sy` the scales left to make.
struct ReducedRegion {
  PixelBuffer reduced;
  cv::Mat source;
  Rect s, to;
  double sx = 1, sy = 1;
  IntRect box;
};

std::optional<ReducedRegion> reducedRegion(const PixelBuffer& frame, const Rect& region, const Rect& target,
                                           Reduction reduction) {
  const IntRect box = IntRect::enclosing(target);
  if (frame.isNull() || box.isEmpty() || region.isEmpty() || !std::isfinite(region.width + region.height))
    return std::nullopt;
  const Rect extent{0, 0, double(frame.width()), double(frame.height())};
  const Rect from = bufferRect(region, extent);
  // Only the pixels the region touches are read, through a view: the captured
  // frame is never copied. OpenCV's resize and warp treat a view's edges as the
  // picture's edges, so edge pixels repeat exactly as for a cut-out copy.
  const IntRect take = IntRect::enclosing(from).intersected({0, 0, frame.width(), frame.height()});
  if (take.isEmpty()) return std::nullopt;
  const cv::Mat view = matView(frame)(cv::Rect(take.x, take.y, take.width, take.height));
  ReducedRegion r;
  r.box = box;
  r.s = {from.x - take.x, from.y - take.y, from.width, from.height};
  r.to = bufferRect(target, box.rect());
  r.sx = r.to.width / r.s.width;
  r.sy = r.to.height / r.s.height;
  r.source = view;
  if (reduction == Reduction::halved && r.sx < 0.5 && r.sy < 0.5) {
    // Whole halvings keep each level's pixel edges on the source's (rows and
    // columns are only left out at the far ends): the region scales with them.
    const int n = halvingsAbove(take.width, take.height, Size{take.width * r.sx, take.height * r.sy});
    r.reduced = halvedTimes(view, frame.format(), n);
    if (r.reduced.isNull()) return std::nullopt;
    const double f = std::ldexp(1.0, -n);
    r.s = {r.s.x * f, r.s.y * f, r.s.width * f, r.s.height * f};
  } else if (r.sx < 0.5 || r.sy < 0.5) {
    const int w = std::max(1, int(std::ceil(take.width * std::min(r.sx, 1.0))));
    const int h = std::max(1, int(std::ceil(take.height * std::min(r.sy, 1.0))));
    const double fx = double(w) / take.width, fy = double(h) / take.height;
    r.reduced = resizedFrom(view, frame.format(), w, h);
    if (r.reduced.isNull()) return std::nullopt;
    r.s = {r.s.x * fx, r.s.y * fy, r.s.width * fx, r.s.height * fy};
  } else {
    return r;
  }
  r.source = matView(std::as_const(r.reduced));
  r.sx = r.to.width / r.s.width;
  r.sy = r.to.height / r.s.height;
  return r;
}

}  // namespace

std::optional<RegionScaling> regionScaling(const PixelBuffer& frame, const Rect& region, const Rect& target) {
  auto r = reducedRegion(frame, region, target, Reduction::halved);
  if (!r) return std::nullopt;
  // Pixel centres: x' + 0.5 = (x + 0.5 - s.x) sx + to.x, read back from the output.
  const Rect& s = r->s;
  const Rect& to = r->to;
  const BilinearScaler::Axis x{s.x - 0.5 + (0.5 - to.x) / r->sx, 1 / r->sx};
  const BilinearScaler::Axis y{s.y - 0.5 + (0.5 - to.y) / r->sy, 1 / r->sy};
  return RegionScaling{std::move(r->reduced), r->source, x, y, r->box};
}

PlacedImage placedRegion(const PixelBuffer& frame, const Rect& region, const Rect& target, Reduction reduction) {
  if (reduction == Reduction::halved) {
    // The separable scaler costs a fraction of a general warp, and the
    // preview's picture may differ by a level.
    const auto scaling = regionScaling(frame, region, target);
    if (!scaling) return {};
    PixelBuffer out = PixelBuffer::make(scaling->box.width, scaling->box.height, frame.format(),
                                        PixelBuffer::Contents::undefined);
    if (out.isNull()) return {};
    cv::Mat dst = matView(out);
    BilinearScaler().scale(scaling->source, dst, scaling->x, scaling->y, BilinearScaler::Edge::clamp);
    return {std::move(out), scaling->box.x, scaling->box.y};
  }
  const auto r = reducedRegion(frame, region, target, reduction);
  if (!r) return {};
  PixelBuffer out = PixelBuffer::make(r->box.width, r->box.height, frame.format(), PixelBuffer::Contents::undefined);
  if (out.isNull()) return {};
  cv::Mat dst = matView(out);
  const Rect& s = r->s;
  const Rect& to = r->to;
  const double sx = r->sx, sy = r->sy;
  const cv::Matx23d transform(sx, 0, (0.5 - s.x) * sx + to.x - 0.5, 0, sy, (0.5 - s.y) * sy + to.y - 0.5);
  cv::warpAffine(r->source, dst, cv::Mat(transform), dst.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
  return {std::move(out), r->box.x, r->box.y};
}

namespace {

// The blurs' working pictures, kept by the thread from one tick to the next:
// stage-sized buffers made anew each tick cost their page faults every time.
// They are the size of the screen's picture on the stage, or half of it (the
// compositor's threads only blur that). `done` holds one blur's result while
// the other runs.
struct BlurScratch {
  cv::Mat work, next, done;
};

BlurScratch& blurScratch() {
  thread_local BlurScratch scratch;
  return scratch;
}

// Where a pass reading `from` writes, when it isn't the last.
cv::Mat& passTarget(BlurScratch& s, const cv::Mat& from) { return from.data == s.next.data ? s.work : s.next; }

// The axes of a scaling by `k` about `c` (buffer coordinates): each pixel p reads c + (p - c) k.
std::pair<BilinearScaler::Axis, BilinearScaler::Axis> scalingAbout(double k, Point c) {
  return {{c.x * (1 - k) + 0.5 * k - 0.5, k}, {c.y * (1 - k) + 0.5 * k - 0.5, k}};
}

// The samples run from the pixel itself to `amount` percent of the way to the
// centre `c` in steps of one ratio. All are scalings about the one centre, so
// each pass averages the picture so far with itself scaled by the ratio to the
// power of the samples it holds: 32 samples take five passes, not 32, which a
// 1080p tick has no time for while the zoom moves. The last pass writes `last`.
void zoomPasses(cv::Mat from, cv::Mat& last, double amount, Point c, BlurScratch& s) {
  const int wanted = std::clamp(int(std::ceil(amount)) + 2, 4, 32);
  const int passes = int(std::ceil(std::log2(double(wanted))));
  const double step = std::pow(1 - std::min(amount, 100.0) / 100.0, 1.0 / double((1 << passes) - 1));
  double k = step;
  for (int i = 0; i < passes; ++i, k *= k) {
    cv::Mat& to = i == passes - 1 ? last : passTarget(s, from);
    const auto [x, y] = scalingAbout(k, c);
    meanWithScaled(from, to, x, y, BilinearScaler::Edge::clamp);
    from = to;
  }
}

// Evenly spaced samples along the line (`along`: its step per pixel of `radius`,
// buffer coordinates), from -radius to +radius, averaged in doubling passes as the
// zoom's are: each pass averages the picture so far with itself moved by the
// span it holds. A kernel as long as the line costs a 1080p tick far more than
// its frame time. The last pass writes `last`.
void panPasses(cv::Mat from, cv::Mat& last, double radius, Point along, BlurScratch& s) {
  const int passes = std::clamp(int(std::ceil(std::log2(4 * std::ceil(radius) + 1))), 2, 6);
  const double step = 2 * radius / double((1 << passes) - 1);
  // A shift is a scaling by one: the two-pass scaler, not a general warp.
  const auto shift = [&](double t) {
    return std::pair{BilinearScaler::Axis{t * along.x, 1}, BilinearScaler::Axis{t * along.y, 1}};
  };
  cv::Mat& shifted = passTarget(s, from);
  const auto [x0, y0] = shift(-radius);
  scaledInBands(from, shifted, x0, y0, BilinearScaler::Edge::clamp);
  from = shifted;
  double span = step;
  for (int i = 0; i < passes; ++i, span *= 2) {
    cv::Mat& to = i == passes - 1 ? last : passTarget(s, from);
    const auto [x, y] = shift(span);
    meanWithScaled(from, to, x, y, BilinearScaler::Edge::clamp);
    from = to;
  }
}

}  // namespace

void zoomBlur(PlacedImage& picture, double amount, Point centre) { zoomAndMotionBlur(picture, amount, centre, 0, 0); }

void motionBlur(PlacedImage& picture, double radius, double angle) {
  zoomAndMotionBlur(picture, 0, {}, radius, angle);
}

void zoomAndMotionBlur(PlacedImage& picture, double amount, Point centre, double radius, double angle) {
  const bool zoom = amount > 0, pan = radius > 0;
  if (picture.isEmpty() || !(zoom || pan)) return;
  const PixelBuffer& src = picture.pixels;
  // A streak of a few percent, or of sixteen pixels, hides the finest detail:
  // both blurs are then drawn at half size, between one reduction and one
  // enlargement.
  const bool halved = (amount >= 10 || radius >= 8) && src.width() >= 64 && src.height() >= 64;
  PixelBuffer out = PixelBuffer::make(src.width(), src.height(), src.format(), PixelBuffer::Contents::undefined);
  if (out.isNull()) return;
  cv::Mat dst = matView(out);
  BlurScratch& s = blurScratch();
  cv::Mat from = matView(src);
  double fx = 1, fy = 1;
  if (halved) {
    cv::resize(from, s.work, cv::Size((src.width() + 1) / 2, (src.height() + 1) / 2), 0, 0, cv::INTER_AREA);
    fx = double(s.work.cols) / src.width();
    fy = double(s.work.rows) / src.height();
    from = s.work;
  }
  if (zoom) {
    const Point c = bufferPoint(centre, picture.extent().rect());
    cv::Mat& last = halved || pan ? s.done : dst;
    zoomPasses(from, last, amount, {c.x * fx, c.y * fy}, s);
    from = last;
  }
  if (pan) {
    // Image space is y up, the buffer y down: the line's y component flips.
    const double scale = std::max(fx, fy);
    const Point along{std::cos(angle) * fx / scale, -std::sin(angle) * fy / scale};
    cv::Mat& last = halved ? s.done : dst;
    panPasses(from, last, radius * scale, along, s);
    from = last;
  }
  if (halved) cv::resize(from, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
  picture.pixels = out;
}

}  // namespace qv
