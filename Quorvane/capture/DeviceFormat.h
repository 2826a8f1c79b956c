#pragma once
// One capture format as a camera driver offers it: a pixel encoding at one size
// with the frame-rate ranges it supports. Built from the driver's enumeration
// (V4l2FormatTable) or by a file-backed camera. Plain values; any thread.

#include <cstdint>
#include <vector>

namespace qv {

// Time per frame as a fraction of a second: value / timescale seconds.
struct FrameDuration {
  int64_t value = 0;
  int64_t timescale = 0;

  double seconds() const { return timescale > 0 ? static_cast<double>(value) / timescale : 0; }
  double rate() const { return value > 0 ? static_cast<double>(timescale) / value : 0; }

  friend bool operator==(const FrameDuration&, const FrameDuration&) = default;
};

struct FrameRateRange {
  double minimum = 0;               // frames per second
  double maximum = 0;               // frames per second
  FrameDuration minFrameDuration;   // the duration of one frame at `maximum`

  friend bool operator==(const FrameRateRange&, const FrameRateRange&) = default;
};

struct DeviceFormat {
  uint32_t pixelFormat = 0;  // FOURCC of the driver's encoding ("MJPG", "YUYV", …)
  int width = 0;
  int height = 0;
  std::vector<FrameRateRange> frameRateRanges;

  friend bool operator==(const DeviceFormat&, const DeviceFormat&) = default;
};

constexpr uint32_t fourCC(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) | static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

}  // namespace qv
