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

PlacedImage placedRegion(const PixelBuffer& frame, const Rect& region, const Rect& target, Reduction reduction) {
  const IntRect box = IntRect::enclosing(target);
  if (frame.isNull() || box.isEmpty() || region.isEmpty() || !std::isfinite(region.width + region.height)) return {};
  const Rect extent{0, 0, double(frame.width()), double(frame.height())};
  const Rect from = bufferRect(region, extent);
  // Only the pixels the region touches are read, through a view: the captured
  // frame is never copied. OpenCV's resize and warp treat a view's edges as the
  // picture's edges, so edge pixels repeat exactly as for a cut-out copy.
  const IntRect take = IntRect::enclosing(from).intersected({0, 0, frame.width(), frame.height()});
  if (take.isEmpty()) return {};
  const cv::Mat view = matView(frame)(cv::Rect(take.x, take.y, take.width, take.height));
  PixelBuffer reduced;
  Rect s{from.x - take.x, from.y - take.y, from.width, from.height};
  const Rect to = bufferRect(target, box.rect());
  double sx = to.width / s.width, sy = to.height / s.height;
  cv::Mat source = view;
  if (reduction == Reduction::halved && sx < 0.5 && sy < 0.5) {
    // Whole halvings keep each level's pixel edges on the source's (rows and
    // columns are only left out at the far ends): the region scales with them.
    const int n = halvingsAbove(take.width, take.height, Size{take.width * sx, take.height * sy});
    reduced = halvedTimes(view, frame.format(), n);
    if (reduced.isNull()) return {};
    source = matView(std::as_const(reduced));
    const double f = std::ldexp(1.0, -n);
    s = {s.x * f, s.y * f, s.width * f, s.height * f};
    sx = to.width / s.width;
    sy = to.height / s.height;
  } else if (sx < 0.5 || sy < 0.5) {
    const int w = std::max(1, int(std::ceil(take.width * std::min(sx, 1.0))));
    const int h = std::max(1, int(std::ceil(take.height * std::min(sy, 1.0))));
    const double fx = double(w) / take.width, fy = double(h) / take.height;
    reduced = resizedFrom(view, frame.format(), w, h);
    if (reduced.isNull()) return {};
    source = matView(std::as_const(reduced));
    s = {s.x * fx, s.y * fy, s.width * fx, s.height * fy};
    sx = to.width / s.width;
    sy = to.height / s.height;
  }
  PixelBuffer out = PixelBuffer::make(box.width, box.height, frame.format(), PixelBuffer::Contents::undefined);
  if (out.isNull()) return {};
  // Pixel centres: x' + 0.5 = (x + 0.5 - s.x) sx + to.x.
  cv::Mat dst = matView(out);
  if (reduction == Reduction::halved) {
    // The same mapping, read back from the output: the separable scaler costs a
    // fraction of a general warp, and the preview's picture may differ by a level.
    const BilinearScaler::Axis x{s.x - 0.5 + (0.5 - to.x) / sx, 1 / sx}, y{s.y - 0.5 + (0.5 - to.y) / sy, 1 / sy};
    BilinearScaler().scale(source, dst, x, y, BilinearScaler::Edge::clamp);
    return {std::move(out), box.x, box.y};
  }
  const cv::Matx23d transform(sx, 0, (0.5 - s.x) * sx + to.x - 0.5, 0, sy, (0.5 - s.y) * sy + to.y - 0.5);
  cv::warpAffine(source, dst, cv::Mat(transform), dst.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
  return {std::move(out), box.x, box.y};
}

namespace {

// The blurs' working pictures, kept by the thread from one tick to the next:
// stage-sized buffers made anew each tick cost their page faults every time.
// They are the size of the screen's picture on the stage (the compositor's
// threads only blur that).
struct BlurScratch {
  cv::Mat work, next;
};

BlurScratch& blurScratch() {
  thread_local BlurScratch scratch;
  return scratch;
}

// The axes of a scaling by `k` about `c` (buffer coordinates): each pixel p reads c + (p - c) k.
std::pair<BilinearScaler::Axis, BilinearScaler::Axis> scalingAbout(double k, Point c) {
  return {{c.x * (1 - k) + 0.5 * k - 0.5, k}, {c.y * (1 - k) + 0.5 * k - 0.5, k}};
}

}  // namespace

void zoomBlur(PlacedImage& picture, double amount, Point centre) {
  if (picture.isEmpty() || !(amount > 0)) return;
  const PixelBuffer& src = picture.pixels;
  Point c = bufferPoint(centre, picture.extent().rect());
  // The samples run from the pixel itself to `amount` percent of the way to the
  // centre in steps of one ratio. All are scalings about the one centre, so each
  // pass averages the picture so far with itself scaled by the ratio to the power
  // of the samples it holds: 32 samples take five passes, not 32, which a 1080p
  // tick has no time for while the zoom moves.
  const int wanted = std::clamp(int(std::ceil(amount)) + 2, 4, 32);
  const int passes = int(std::ceil(std::log2(double(wanted))));
  const double step = std::pow(1 - std::min(amount, 100.0) / 100.0, 1.0 / double((1 << passes) - 1));
  // A streak of a few percent hides the finest detail: it is drawn at half size.
  const bool halved = amount >= 10 && src.width() >= 64 && src.height() >= 64;
  PixelBuffer out = PixelBuffer::make(src.width(), src.height(), src.format(), PixelBuffer::Contents::undefined);
  if (out.isNull()) return;
  cv::Mat dst = matView(out);
  BlurScratch& s = blurScratch();
  cv::Mat from = matView(src);
  if (halved) {
    cv::resize(from, s.work, cv::Size((src.width() + 1) / 2, (src.height() + 1) / 2), 0, 0, cv::INTER_AREA);
    c = {c.x * s.work.cols / src.width(), c.y * s.work.rows / src.height()};
    from = s.work;
  }
  double k = step;
  for (int i = 0; i < passes; ++i, k *= k) {
    // The last full-size pass writes the result itself.
    cv::Mat& to = !halved && i == passes - 1 ? dst : (from.data == s.next.data ? s.work : s.next);
    const auto [x, y] = scalingAbout(k, c);
    meanWithScaled(from, to, x, y, BilinearScaler::Edge::clamp);
    from = to;
  }
  if (halved) cv::resize(from, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
  picture.pixels = out;
}

void motionBlur(PlacedImage& picture, double radius, double angle) {
  if (picture.isEmpty() || !(radius > 0)) return;
  const PixelBuffer& src = picture.pixels;
  // Image space is y up, the buffer y down: the line's y component flips.
  const double dx = std::cos(angle), dy = -std::sin(angle);
  // Evenly spaced samples along the line, from -radius to +radius, averaged in
  // doubling passes as the zoom blur's are: each pass averages the picture so far
  // with itself moved by the span it holds. A kernel as long as the line costs a
  // 1080p tick far more than its frame time.
  const int passes = std::clamp(int(std::ceil(std::log2(4 * std::ceil(radius) + 1))), 2, 6);
  const double step = 2 * radius / double((1 << passes) - 1);
  PixelBuffer out = PixelBuffer::make(src.width(), src.height(), src.format(), PixelBuffer::Contents::undefined);
  if (out.isNull()) return;
  cv::Mat dst = matView(out);
  BlurScratch& s = blurScratch();
  // A shift is a scaling by one: the two-pass scaler, not a general warp.
  const auto shift = [&](double t) { return std::pair{BilinearScaler::Axis{t * dx, 1}, BilinearScaler::Axis{t * dy, 1}}; };
  const auto [x0, y0] = shift(-radius);
  scaledInBands(matView(src), s.work, x0, y0, BilinearScaler::Edge::clamp);
  cv::Mat from = s.work;
  double span = step;
  for (int i = 0; i < passes; ++i, span *= 2) {
    cv::Mat& to = i == passes - 1 ? dst : (from.data == s.next.data ? s.work : s.next);
    const auto [x, y] = shift(span);
    meanWithScaled(from, to, x, y, BilinearScaler::Edge::clamp);
    from = to;
  }
  picture.pixels = out;
}

}  // namespace qv
