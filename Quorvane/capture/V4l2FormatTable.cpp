/*
 * Turns a driver's raw format answers into the formats the camera offers. Unusable entries drop
 * out at the level where they occur: a whole pixel format, one size or one interval. Size ranges
 * are expanded earlier, during enumeration, so the conversion sees concrete sizes. No state is
 * kept between calls.
 */
#include "capture/V4l2FormatTable.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <array>
#include <optional>

namespace qv {

bool isDecodablePixelFormat(uint32_t pixelFormat) {
  static constexpr std::array decodable{V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_JPEG,   V4L2_PIX_FMT_YUYV,
                                        V4L2_PIX_FMT_UYVY,  V4L2_PIX_FMT_NV12,   V4L2_PIX_FMT_YUV420,
                                        V4L2_PIX_FMT_RGB24, V4L2_PIX_FMT_BGR24};
  return std::find(decodable.begin(), decodable.end(), pixelFormat) != decodable.end();
}

namespace {

// Both parts are tested because either one ends up as a divisor, in the rate or in its inverse.
bool usable(const V4l2Fraction& f) { return f.numerator > 0 && f.denominator > 0; }

// Rate of a frame interval: frames per second = denominator / numerator.
double rateOf(const V4l2Fraction& interval) { return static_cast<double>(interval.denominator) / interval.numerator; }

// Interval and rate run in opposite directions: a span from 1/60 s to 1/5 s becomes 5 to 60 frames
// per second, and the shortest interval is kept as an exact fraction beside the rounded rates.
std::optional<FrameRateRange> rangeOf(const V4l2FrameInterval& interval) {
  if (interval.kind == V4l2FrameInterval::Kind::discrete) {
    if (!usable(interval.minimum)) return std::nullopt;
    const double rate = rateOf(interval.minimum);
    return FrameRateRange{rate, rate, {interval.minimum.numerator, interval.minimum.denominator}};
  }
  if (!usable(interval.minimum) || !usable(interval.maximum)) return std::nullopt;
  const double fastest = rateOf(interval.minimum);
  const double slowest = rateOf(interval.maximum);
  if (slowest > fastest) return std::nullopt;
  return FrameRateRange{slowest, fastest, {interval.minimum.numerator, interval.minimum.denominator}};
}

}  // namespace

std::vector<DeviceFormat> deviceFormats(const V4l2FormatTable& table) {
  std::vector<DeviceFormat> formats;
  for (const auto& entry : table) {
    // Emulated formats are ones libv4l2 converts from another format in the list.
    if (!isDecodablePixelFormat(entry.pixelFormat) || (entry.flags & V4L2_FMT_FLAG_EMULATED)) continue;
    for (const auto& size : entry.sizes) {
      // The upper bound also keeps the casts to int below within range.
      if (size.width == 0 || size.height == 0 || size.width > 16384 || size.height > 16384) continue;
      DeviceFormat format{entry.pixelFormat, static_cast<int>(size.width), static_cast<int>(size.height), {}};
      for (const auto& interval : size.intervals) {
        if (auto range = rangeOf(interval)) format.frameRateRanges.push_back(*range);
      }
      // A size without a usable interval is still listed, with no rate ranges.
      formats.push_back(std::move(format));
    }
  }
  return formats;
}

std::vector<V4l2FrameSize> expandedFrameSizes(uint32_t minWidth, uint32_t maxWidth, uint32_t stepWidth,
                                              uint32_t minHeight, uint32_t maxHeight, uint32_t stepHeight) {
  static constexpr std::array<std::pair<uint32_t, uint32_t>, 10> common{{{320, 240},
                                                                         {640, 360},
                                                                         {640, 480},
                                                                         {800, 600},
                                                                         {1024, 576},
                                                                         {1280, 720},
                                                                         {1280, 960},
                                                                         {1920, 1080},
                                                                         {2560, 1440},
                                                                         {3840, 2160}}};
  auto fits = [](uint32_t v, uint32_t lo, uint32_t hi, uint32_t step) {
    // Steps count from the minimum, not from zero: with a minimum of 160 and a step of 16, 640
    // fits because 480 divides evenly. A step of 0 or 1 accepts every value in the range.
    return v >= lo && v <= hi && (step <= 1 || (v - lo) % step == 0);
  };
  std::vector<V4l2FrameSize> sizes;
  for (const auto& [w, h] : common) {
    if (fits(w, minWidth, maxWidth, stepWidth) && fits(h, minHeight, maxHeight, stepHeight)) sizes.push_back({w, h, {}});
  }
  // Neither width nor height shrinks along the common list, so a listed maximum can only be the
  // last entry. For 320x240 to 1600x1200 in steps of 1, the last common fit is 1280x960 and
  // 1600x1200 is added.
  const bool maxListed = !sizes.empty() && sizes.back().width == maxWidth && sizes.back().height == maxHeight;
  if (!maxListed && maxWidth > 0 && maxHeight > 0) sizes.push_back({maxWidth, maxHeight, {}});
  return sizes;
}

}  // namespace qv
