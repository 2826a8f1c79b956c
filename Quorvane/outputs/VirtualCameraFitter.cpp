#include "outputs/VirtualCameraFitter.h"

#include "imaging/Imaging.h"
#include "imaging/PlacedImage.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The background is reduced by this factor before its blur: sigma / 4, so the
// reduced blur stays near sigma 4, as the imaging layer's wide blur does.
constexpr int reduction = 9;

double toLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double toSrgb(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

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

void VirtualCameraFitter::render(const PixelBuffer& frame, const VirtualCameraPlacement& p, PixelBuffer& out) {
  const cv::Mat src = matView(frame);
  cv::Mat dst = matView(out);
  renderBackground(src, p, dst);
  renderForeground(src, p, out);
}

void VirtualCameraFitter::renderBackground(const cv::Mat& src, const VirtualCameraPlacement& p, cv::Mat& dst) {
  // The covering copy, reduced: blurred and darkened there, then enlarged
  // straight into the picture. Beyond its edges its edge pixels repeat.
  const double coverW = src.cols * p.coverScale, coverH = src.rows * p.coverScale;
  const cv::Size reduced(std::max(1, int(std::lround(coverW / reduction))),
                         std::max(1, int(std::lround(coverH / reduction))));
  cv::resize(src, small_, reduced, 0, 0, cv::INTER_AREA);
  const double sigma = std::sqrt(backgroundSigma * backgroundSigma - reduction * reduction / 4.0) / reduction;
  cv::GaussianBlur(small_, small_, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
  cv::LUT(small_, lut_, small_);
  // A picture pixel centre x lies at x - origin on the cover, at
  // (x - origin + 0.5) * k - 0.5 on the reduced copy.
  const double kx = reduced.width / coverW, ky = reduced.height / coverH;
  const cv::Matx23d toSmall(kx, 0, (0.5 - p.coverOrigin.x) * kx - 0.5, 0, ky, (0.5 - p.coverOrigin.y) * ky - 0.5);
  cv::warpAffine(small_, dst, cv::Mat(toSmall), dst.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                 cv::BORDER_REPLICATE);
}

void VirtualCameraFitter::renderForeground(const cv::Mat& src, const VirtualCameraPlacement& p, PixelBuffer& out) {
  const Rect& fg = p.foreground;
  const IntRect box = IntRect::enclosing(fg).intersected({0, 0, out.width(), out.height()});
  if (box.isEmpty()) return;
  if (foreground_.isNull() || foreground_.width() != box.width || foreground_.height() != box.height)
    foreground_ = PixelBuffer::make(box.width, box.height, PixelFormat::bgra32Premultiplied,
                                    PixelBuffer::Contents::undefined);
  if (foreground_.isNull()) return;
  cv::Mat scaled = matView(foreground_);
  if (box.rect() == fg) {
    const bool averaging = box.width * 2 <= src.cols && box.height * 2 <= src.rows;
    cv::resize(src, scaled, scaled.size(), 0, 0, averaging ? cv::INTER_AREA : cv::INTER_LINEAR);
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
