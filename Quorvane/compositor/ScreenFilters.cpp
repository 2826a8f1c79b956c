#include "compositor/ScreenFilters.h"

#include "compositor/PictureControls.h"

#include "compositor/ImageFunctions.h"
#include "imaging/BilinearScaler.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"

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

void zoomBlur(PlacedImage& picture, double amount, Point centre) {
  if (picture.isEmpty() || !(amount > 0)) return;
  const Point c = bufferPoint(centre, picture.extent().rect());
  const int samples = std::clamp(int(std::ceil(amount)) + 2, 4, 32);
  const PixelBuffer& src = picture.pixels;
  // Cleared in place: Mat::zeros goes through a lazily made global of OpenCV's
  // that compose workers drawing side by side would race to read.
  cv::Mat sum(src.height(), src.width(), CV_32FC4, cv::Scalar::all(0));
  for (int i = 0; i < samples; ++i) {
    // Sample k maps each pixel p to c + (p - c) (1 - f): a reduction about c.
    const double f = amount / 100.0 * i / (samples - 1);
    const double k = 1 - f;
    const cv::Matx23d inverse(k, 0, c.x * (1 - k) + 0.5 * k - 0.5, 0, k, c.y * (1 - k) + 0.5 * k - 0.5);
    cv::Mat sample;
    cv::warpAffine(matView(src), sample, cv::Mat(inverse), matView(src).size(),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    cv::accumulate(sample, sum);
  }
  PixelBuffer out = PixelBuffer::make(src.width(), src.height(), src.format(), PixelBuffer::Contents::undefined);
  if (out.isNull()) return;
  cv::Mat dst = matView(out);
  sum.convertTo(dst, CV_8UC4, 1.0 / samples);
  picture.pixels = out;
}

void motionBlur(PlacedImage& picture, double radius, double angle) {
  if (picture.isEmpty() || !(radius > 0)) return;
  const int half = int(std::ceil(radius));
  const int side = 2 * half + 1;
  cv::Mat kernel(side, side, CV_32F, cv::Scalar::all(0));
  // Image space is y up, the buffer y down: the line's y component flips.
  const double dx = std::cos(angle), dy = -std::sin(angle);
  const int steps = 4 * half + 1;
  for (int i = 0; i < steps; ++i) {
    const double t = -radius + 2 * radius * i / (steps - 1);
    const double x = half + t * dx, y = half + t * dy;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto add = [&](int xx, int yy, double w) {
      if (xx >= 0 && yy >= 0 && xx < side && yy < side) kernel.at<float>(yy, xx) += float(w);
    };
    add(x0, y0, (1 - fx) * (1 - fy));
    add(x0 + 1, y0, fx * (1 - fy));
    add(x0, y0 + 1, (1 - fx) * fy);
    add(x0 + 1, y0 + 1, fx * fy);
  }
  kernel /= cv::sum(kernel)[0];
  PixelBuffer out = PixelBuffer::make(picture.pixels.width(), picture.pixels.height(), picture.pixels.format(),
                                      PixelBuffer::Contents::undefined);
  if (out.isNull()) return;
  cv::Mat dst = matView(out);
  cv::filter2D(matView(picture.pixels), dst, -1, kernel, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
  picture.pixels = out;
}

}  // namespace qv
