#pragma once
// What a V4L2 driver answers to the format enumeration (VIDIOC_ENUM_FMT, then
// VIDIOC_ENUM_FRAMESIZES per format and VIDIOC_ENUM_FRAMEINTERVALS per size), kept
// as plain records, and the one conversion from those answers to device formats.
// Live devices and recorded tables of real webcams go through the same
// conversion. Plain values and pure functions; any thread.

#include "capture/DeviceFormat.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qv {

struct V4l2Fraction {
  uint32_t numerator = 0;
  uint32_t denominator = 0;
  friend bool operator==(const V4l2Fraction&, const V4l2Fraction&) = default;
};

// One VIDIOC_ENUM_FRAMEINTERVALS answer: a discrete interval, or a continuous or
// stepwise span from `minimum` (shortest frame time) to `maximum`.
struct V4l2FrameInterval {
  enum class Kind { discrete, continuous, stepwise };
  Kind kind = Kind::discrete;
  V4l2Fraction minimum;  // the discrete interval itself for Kind::discrete
  V4l2Fraction maximum;
  friend bool operator==(const V4l2FrameInterval&, const V4l2FrameInterval&) = default;
};

struct V4l2FrameSize {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<V4l2FrameInterval> intervals;
  friend bool operator==(const V4l2FrameSize&, const V4l2FrameSize&) = default;
};

struct V4l2FormatEntry {
  uint32_t pixelFormat = 0;  // FOURCC
  uint32_t flags = 0;        // V4L2_FMT_FLAG_*
  QString description;
  std::vector<V4l2FrameSize> sizes;  // stepwise size ranges already expanded
  friend bool operator==(const V4l2FormatEntry&, const V4l2FormatEntry&) = default;
};

using V4l2FormatTable = std::vector<V4l2FormatEntry>;

// True for encodings the camera backend decodes (Motion-JPEG and the common raw
// layouts); others (H.264 streams, vendor formats) are not offered.
bool isDecodablePixelFormat(uint32_t pixelFormat);

// Device formats in the driver's order: one per decodable, non-emulated format
// and size, with one frame-rate range per interval answer. Unusable answers (a
// zero fraction, a zero size) are left out.
std::vector<DeviceFormat> deviceFormats(const V4l2FormatTable& table);

// The sizes listed for a stepwise or continuous size range: the common sizes that
// lie in it and fit its steps, and the largest size.
std::vector<V4l2FrameSize> expandedFrameSizes(uint32_t minWidth, uint32_t maxWidth, uint32_t stepWidth,
                                              uint32_t minHeight, uint32_t maxHeight, uint32_t stepHeight);

}  // namespace qv
