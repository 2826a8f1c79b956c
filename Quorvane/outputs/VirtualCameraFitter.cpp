#include "outputs/VirtualCameraFitter.h"

#include "imaging/Imaging.h"
#include "imaging/PlacedImage.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Picture pixels per background pixel on each side, and the background's
// border beyond the picture (about 3.5 sigma), so the blur near the picture's
// edges sees what lies beyond them.
constexpr int cell = 8;
constexpr int border = 16;

double toLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double toSrgb(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

int downTo(int v) { return v / cell * cell; }
int upTo(int v) { return (v + cell - 1) / cell * cell; }

// Whether every pixel of a BGRA picture is opaque.
bool isOpaque(const cv::Mat& picture) {
  for (int y = 0; y < picture.rows; ++y) {
    const uint32_t* row = picture.ptr<uint32_t>(y);
    uint32_t all = 0xFFFFFFFFu;
    for (int x = 0, n = picture.cols; x < n; ++x) all &= row[x];
    if ((all >> 24) != 0xFF) return false;
  }
  return true;
}

// The whole pixels `r` covers completely.
IntRect coveredPixels(const Rect& r) {
  const int x0 = int(std::ceil(r.minX() - 1e-9)), y0 = int(std::ceil(r.minY() - 1e-9));
  const int x1 = int(std::floor(r.maxX() + 1e-9)), y1 = int(std::floor(r.maxY() + 1e-9));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

uint8_t VirtualCameraFitter::darkened(uint8_t value) {
  const double gain = std::exp2(backgroundExposure);
  return uint8_t(std::lround(std::clamp(toSrgb(toLinear(value / 255.0) * gain), 0.0, 1.0) * 255));
}

VirtualCameraFitter::VirtualCameraFitter() : lut_(1, 256, CV_8UC4) {
  for (int i = 0; i < 256; ++i) {
    const uint8_t d = darkened(uint8_t(i));
    lut_.at<cv::Vec4b>(0, i) = {d, d, d, uint8_t(i)};  // alpha unchanged
  }
}

void VirtualCameraFitter::render(const PixelBuffer& frame, const VirtualCameraPlacement& p, cv::Mat& out) {
  const cv::Mat src = matView(frame);
  // Told from the first halving where there is one: a see-through part shows
  // there (an alpha of 253 or 254 alone may average away, too faint to matter).
  const bool opaque = isOpaque(makeBackground(src, p));
  // Behind a frame with see-through pixels the background shows everywhere.
  const IntRect covered = opaque ? coveredPixels(p.foreground).intersected({0, 0, out.cols, out.rows}) : IntRect{};
  drawBackground(out, covered);
  drawForeground(src, p, opaque, out);
}

cv::Mat VirtualCameraFitter::makeBackground(const cv::Mat& src, const VirtualCameraPlacement& p) {
  // The frame halved (exact 2 x 2 averages) while a pixel stays within one
  // background pixel, then resampled onto the background grid: picture x of
  // background pixel i's centre is (i + 0.5 - border) * cell.
  cv::Mat reduced = src;
  cv::Mat firstStep = src;
  int factor = 1;
  for (cv::Mat& half : halves_) {
    if (factor * 2 * p.coverScale > cell || reduced.cols < 4 || reduced.rows < 4) break;
    const cv::Mat even = reduced(cv::Rect(0, 0, reduced.cols & ~1, reduced.rows & ~1));
    cv::resize(even, half, cv::Size(even.cols / 2, even.rows / 2), 0, 0, cv::INTER_AREA);
    reduced = half;
    if (factor == 1) firstStep = half;
    factor *= 2;
  }
  const double k = cell / (p.coverScale * factor);
  const cv::Matx23d toReduced(k, 0, (0.5 - border) * k - p.coverOrigin.x / (p.coverScale * factor) - 0.5, 0, k,
                              (0.5 - border) * k - p.coverOrigin.y / (p.coverScale * factor) - 0.5);
  const cv::Size size(1920 / cell + 2 * border, 1080 / cell + 2 * border);
  cv::warpAffine(reduced, background_, cv::Mat(toReduced), size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                 cv::BORDER_REPLICATE);
  // What is left of sigma after the reduction's and the enlargement's own
  // smoothing (box cell²/12 and tent cell²/6 in variance).
  const double sigma = std::sqrt(backgroundSigma * backgroundSigma - cell * cell / 4.0) / cell;
  cv::GaussianBlur(background_, background_, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
  cv::LUT(background_, lut_, background_);
  return firstStep;
}

void VirtualCameraFitter::drawBackground(cv::Mat& out, const IntRect& covered) {
  // Bands on whole background pixels, so each is an exact 8x enlargement; they
  // reach into the covered area by less than a background pixel.
  const auto band = [&](int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    const cv::Rect from(border + x0 / cell, border + y0 / cell, (x1 - x0) / cell, (y1 - y0) / cell);
    cv::Mat to = out(cv::Rect(x0, y0, x1 - x0, y1 - y0));
    cv::resize(background_(from), to, to.size(), 0, 0, cv::INTER_LINEAR);
  };
  if (covered.isEmpty()) {
    band(0, 0, out.cols, out.rows);
    return;
  }
  const int top = upTo(covered.y), bottom = std::max(top, downTo(covered.maxY()));
  band(0, 0, out.cols, top);
  band(0, bottom, out.cols, out.rows);
  band(0, top, upTo(covered.x), bottom);
  band(std::max(upTo(covered.x), downTo(covered.maxX())), top, out.cols, bottom);
}

void VirtualCameraFitter::drawForeground(const cv::Mat& src, const VirtualCameraPlacement& p, bool opaque,
                                         cv::Mat& out) {
  const Rect& fg = p.foreground;
  const IntRect box = IntRect::enclosing(fg).intersected({0, 0, out.cols, out.rows});
  if (box.isEmpty()) return;
  const bool whole = box.rect() == fg;
  const bool averaging = box.width * 2 <= src.cols && box.height * 2 <= src.rows;
  const int filter = averaging ? cv::INTER_AREA : cv::INTER_LINEAR;
  if (whole && opaque) {
    // Nothing shows through: scaled straight into its place.
    cv::Mat to = out(cv::Rect(box.x, box.y, box.width, box.height));
    cv::resize(src, to, to.size(), 0, 0, filter);
    return;
  }
  if (foreground_.isNull() || foreground_.width() != box.width || foreground_.height() != box.height)
    foreground_ = PixelBuffer::make(box.width, box.height, PixelFormat::bgra32Premultiplied,
                                    PixelBuffer::Contents::undefined);
  if (foreground_.isNull()) return;
  cv::Mat scaled = matView(foreground_);
  if (whole) {
    cv::resize(src, scaled, scaled.size(), 0, 0, filter);
  } else {
    // Edges between pixels: sampled against transparency, so the edge
    // pixels are partly covered.
    const double kx = src.cols / fg.width, ky = src.rows / fg.height;
    const cv::Matx23d toSrc(kx, 0, (box.x + 0.5 - fg.x) * kx - 0.5, 0, ky, (box.y + 0.5 - fg.y) * ky - 0.5);
    cv::warpAffine(src, scaled, cv::Mat(toSrc), scaled.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_CONSTANT, cv::Scalar::all(0));
  }
  sourceOver(out, foreground_, box.x, box.y);
}

}  // namespace qv
